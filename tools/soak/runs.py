"""Runs of the autoplayer: how they are chosen from a seed, started and judged."""

import json
import random
import shlex
import subprocess
import tempfile
from dataclasses import dataclass, field

POLICIES = ("skilled", "random", "monkey")
MODES = ("Easy", "Normal", "Nightmare")
RUN_TYPES = ("Tolvar", "Descent", "Hades", "Chronos")
PROFILES = ("fresh", "veteran")
LANGUAGES = ("En", "Fr", "Jp", "Ru", "Cn", "De", "Es", "Pt")
FRAME_RATES = (10, 15, 30)
# The autoplayer's own watchdog counts game time, which stands still in an endless loop.
HANG_SECONDS = 600
QUOTED_LINES = 30


@dataclass
class Result:
    """`labels` are what the summary counts it under; `problem` is empty when all went well."""

    command: list
    labels: list = field(default_factory=list)
    problem: str = ""

    def describe(self):
        return f"{shlex.join(self.command)}\n{self.problem}\n"


def command_for(program, seed, policies=POLICIES):
    dice = random.Random(seed)
    options = {
        "seed": seed,
        "policy": dice.choice(policies),
        "mode": dice.choice(MODES),
        "run-type": dice.choice(RUN_TYPES),
        "profile": dice.choice(PROFILES),
        "language": dice.choice(LANGUAGES),
        "fps": dice.choice(FRAME_RATES),
    }
    return [str(program)] + [word for name, value in options.items() for word in (f"--{name}", str(value))]


def option_of(command, name):
    return command[command.index(f"--{name}") + 1]


class Failure(Exception):
    pass


def execute(command):
    """Returns the runs' reports and what was written to stderr."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=HANG_SECONDS, check=False)
    except subprocess.TimeoutExpired as hang:
        raise Failure(f"still running after {HANG_SECONDS} s") from hang
    if done.returncode != 0:
        lines = done.stderr.splitlines()
        quoted = lines[-QUOTED_LINES:] if "--trace" in command else lines[:QUOTED_LINES]
        reports = [line for line in done.stdout.splitlines() if json.loads(line)["errors"]]
        raise Failure("\n".join([f"exit status {done.returncode}"] + reports + quoted))
    return [json.loads(line) for line in done.stdout.splitlines()], done.stderr


def play(program, seeds):
    """Plays the seeds as one player's runs in a row, so that each inherits the rewards of the last."""
    command = command_for(program, seeds[0]) + ["--runs", str(len(seeds))]
    labels = [option_of(command, name) for name in ("policy", "mode", "run-type", "profile")] * len(seeds)
    with tempfile.TemporaryDirectory(prefix="vessa-soak-") as folder:
        try:
            reports, _ = execute(command + ["--data-dir", folder])
        except Failure as failure:
            return Result(command + ["--data-dir", "NEW_FOLDER"], labels, str(failure))
    return Result(command, labels + [report["outcome"] for report in reports])
