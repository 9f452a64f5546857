"""Plays many runs of each kind, and writes what became of them into balance.md and balance.svg."""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from plot import survival_plot

# Coarse frames change no rule and play faster, but they stretch the animations, which counts against the clock.
COARSE_FPS, REAL_FPS = 10, 30
MEASURED_PART = re.compile(r"(?<=<!-- measured -->\n).*(?=<!-- end of measured -->)", re.DOTALL)


@dataclass
class Series:
    """The runs of one kind."""

    run_type: str
    mode: str
    profile: str
    policy: str = "skilled"
    runs: list = field(default_factory=list)

    @property
    def label(self):
        return f"{self.mode}, {self.profile}" + ("" if self.policy == "skilled" else f", {self.policy}")

    @property
    def losses(self):
        return [run for run in self.runs if run["outcome"] == "lost"]

    @property
    def won(self):
        """In per cent, like the other shares."""
        return 100 * sum(run["outcome"] == "won" for run in self.runs) / len(self.runs)

    @property
    def median_floor(self):
        return statistics.median_low(run["floor"] for run in self.runs)

    def lost_by(self, cause):
        return 100 * sum(run["cause"] == cause for run in self.losses) / max(len(self.losses), 1)

    def deadliest_floor(self):
        """Its name, and its share of the losses."""
        floors = Counter(run["floorName"] for run in self.losses)
        name, count = floors.most_common(1)[0] if floors else ("-", 0)
        return name, 100 * count / max(len(self.losses), 1)

    def survival(self):
        """The share of runs that got past no floor, past the first, and so on to the last."""
        last = max(run["floor"] for run in self.runs)
        passed = [last if run["outcome"] == "won" else run["floor"] - 1 for run in self.runs]
        return [100 * sum(count >= floor for count in passed) / len(passed) for floor in range(last + 1)]


def all_series():
    return {
        "easy": Series("Tolvar", "Easy", "fresh"),
        "normal": Series("Tolvar", "Normal", "fresh"),
        "veteran": Series("Tolvar", "Normal", "veteran"),
        "nightmare": Series("Tolvar", "Nightmare", "veteran"),
        "random": Series("Tolvar", "Normal", "fresh", "random"),
        "descent": Series("Descent", "Normal", "veteran"),
        "hard descent": Series("Descent", "Nightmare", "veteran"),
        "hades": Series("Hades", "Normal", "veteran"),
        "fresh hades": Series("Hades", "Normal", "fresh"),
        "chronos": Series("Chronos", "Normal", "veteran"),
    }


def targets(series):
    """Rows of a target, what was measured, and whether that meets it."""

    def won_between(name, text, low, high):
        return f"{text} is won in {low} to {high}%", f"{series[name].won:.1f}%", low <= series[name].won <= high

    normal, veteran, nightmare, random = (series[name] for name in ("normal", "veteran", "nightmare", "random"))
    worst = max((one for one in series.values() if one.policy == "skilled"), key=lambda one: one.deadliest_floor()[1])
    floor, share = worst.deadliest_floor()
    health, cards = normal.lost_by("health"), normal.lost_by("cards")
    return [
        won_between("easy", "`Tolvar`, Easy, fresh", 40, 80),
        won_between("normal", "`Tolvar`, Normal, fresh", 5, 30),
        ("Its median run passes floor 7", f"floor {normal.median_floor}", normal.median_floor > 7),
        ("Health and cards each end a fifth of its losses or more", f"{health:.0f}% and {cards:.0f}%",
         min(health, cards) >= 20),
        ("A veteran wins Normal at least 10 points more often", f"{veteran.won:.1f}%", veteran.won >= normal.won + 10),
        ("A veteran wins Nightmare, but less often", f"{nightmare.won:.1f}%", 0 < nightmare.won < veteran.won),
        won_between("descent", "`Descent`, veteran", 5, 60),
        won_between("hades", "`Hades`, veteran", 5, 60),
        won_between("chronos", "`Chronos`, veteran, at two seconds a move", 5, 60),
        ("No floor ends more than a third of the skilled player's losses",
         f"{share:.0f}% at most (floor {floor} of `{worst.run_type}`, {worst.label})", share <= 100 / 3),
        ("Random moves win under 1% of Normal runs", f"{random.won:.1f}%", random.won < 1),
    ]


def table(head, rows):
    lines = [head, ["---"] * len(head), *rows]
    return "".join("| " + " | ".join(map(str, cells)) + " |\n" for cells in lines)


def result_row(one):
    turns = statistics.median_low(run["turns"] for run in one.runs)
    causes = [f"{one.lost_by(cause):.0f}%" for cause in ("health", "cards", "time")]
    deadliest = "{} ({:.0f}%)".format(*one.deadliest_floor())
    return [f"`{one.run_type}`", one.label, f"{one.won:.1f}%", one.median_floor, turns, *causes, deadliest]


def report(series, seeds):
    head = ["run", "player", "won", "median floor", "median turns", "lost by health", "cards", "time",
            "deadliest floor"]
    verdicts = [(text, measured, "met" if met else "**not met**") for text, measured, met in targets(series)]
    return (f"{len(seeds)} runs of each kind, on the seeds {seeds[0]} to {seeds[-1]}.\n\n"
            + table(head, map(result_row, series.values())) + "\n"
            + table(["target", "measured", ""], verdicts))


def play(program, one, seed):
    fps = REAL_FPS if one.run_type == "Chronos" else COARSE_FPS
    command = [program, "--seed", str(seed), "--run-type", one.run_type, "--mode", one.mode,
               "--profile", one.profile, "--policy", one.policy, "--fps", str(fps)]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stderr}")
    return json.loads(result.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("autoplay", help="the program vessa-autoplay")
    parser.add_argument("docs", type=Path, help="the folder of balance.md")
    parser.add_argument("--runs", type=int, default=200, help="of each kind")
    parser.add_argument("--seed", type=int, default=1000, help="of the first run")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at once")
    options = parser.parse_args()

    series = all_series()
    seeds = range(options.seed, options.seed + options.runs)
    with ThreadPoolExecutor(options.jobs) as pool:
        for one in series.values():
            one.runs = list(pool.map(lambda seed, one=one: play(options.autoplay, one, seed), seeds))
            print(f"{one.run_type}, {one.label}: {one.won:.1f}% won", flush=True)

    page = options.docs / "balance.md"
    page.write_text(MEASURED_PART.sub(lambda _: report(series, seeds), page.read_text()))
    panels = {"Tolvar": [], "The other runs": []}
    for one in series.values():
        if one.run_type == "Tolvar":
            panels["Tolvar"].append((one.label, one.survival()))
        else:
            panels["The other runs"].append((f"{one.run_type}, {one.label}", one.survival()))
    (options.docs / "balance.svg").write_text(survival_plot(panels))

    missed = [text for text, _, met in targets(series) if not met]
    if missed:
        sys.exit("Not met:\n  " + "\n  ".join(missed))


if __name__ == "__main__":
    main()
