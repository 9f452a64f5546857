"""Plays runs of every kind until it is fair to say that the game never gets stuck."""

import argparse
import os
import random
import subprocess
import sys
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from continues import continue_turn_by_turn
from kills import kill_and_continue
from runs import play

MEMORY_FOLDER = "/dev/shm"
RUNS_IN_A_ROW = 5
SANITIZED_RUNS_IN_A_ROW = 2
SECONDS_BETWEEN_LOG_LINES = 15


def parse_arguments():
    parser = argparse.ArgumentParser(
        prog="scripts/soak", description=__doc__, formatter_class=argparse.ArgumentDefaultsHelpFormatter
    )
    parser.add_argument("--runs", type=int, default=4800, help="runs in the release build")
    parser.add_argument("--sanitized", type=int, default=200, help="runs under the sanitizers")
    parser.add_argument("--kills", type=int, default=200, help="runs that are killed and continued")
    parser.add_argument(
        "--continued", type=int, default=40, help="runs that are closed and continued at every turn"
    )
    parser.add_argument("--seed", type=int, default=random.randrange(10**9), help="the first; new each time")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="processes at once")
    return parser.parse_args()


def build(preset, jobs):
    folder = Path("build", preset)
    if not (folder / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", preset, "--log-level=WARNING"], check=True)
    subprocess.run(["ninja", "-C", folder, f"-j{jobs}", "vessa-autoplay"], check=True)
    return folder / "bin" / "vessa-autoplay"


class Progress:
    """One line that is redrawn on a terminal, and repeated now and then in a log."""

    def __init__(self, title, total):
        self.title, self.total = title, total
        self.started = self.shown = time.monotonic()
        self.live = sys.stdout.isatty()

    def show(self, done, failed):
        now = time.monotonic()
        if not self.live and done < self.total and now - self.shown < SECONDS_BETWEEN_LOG_LINES:
            return
        self.shown = now
        spent = now - self.started
        timing = f"{spent:.0f} s" if done == self.total else f"{spent / done * (self.total - done):.0f} s left"
        self.print(f"{self.title}: {done}/{self.total}, {failed} failed, {timing}", self.live and done < self.total)

    def print(self, text, passing=False):
        print(("\r\033[K" if self.live else "") + text, end="" if passing else "\n", flush=True)


def soak(title, trial, program, batches, jobs):
    """Gives each batch of seeds to a trial, and returns how many trials failed."""
    progress = Progress(f"{title} from seed {batches[0][0]}", sum(map(len, batches)))
    labels = Counter()
    done = failed = 0
    pool = ThreadPoolExecutor(jobs)
    try:
        trials = {pool.submit(trial, program, seeds): seeds for seeds in batches}
        for finished in as_completed(trials):
            result = finished.result()
            labels.update(result.labels)
            done += len(trials[finished])
            if result.problem:
                failed += 1
                progress.print(f"FAILED: {result.describe()}")
            progress.show(done, failed)
    finally:
        pool.shutdown(cancel_futures=True)
    print("  " + ", ".join(f"{label} {count}" for label, count in sorted(labels.items())), flush=True)
    return failed


def main():
    arguments = parse_arguments()
    # Every turn syncs a save, and on a disk that takes longer than playing it.
    if os.access(MEMORY_FOLDER, os.W_OK):
        os.environ.setdefault("TMPDIR", MEMORY_FOLDER)
    stages = [
        ("runs", play, "release", arguments.runs, RUNS_IN_A_ROW),
        ("kills", kill_and_continue, "release", arguments.kills, 1),
        ("runs continued at every turn", continue_turn_by_turn, "release", arguments.continued, 1),
        ("sanitized runs", play, "soak", arguments.sanitized, SANITIZED_RUNS_IN_A_ROW),
    ]
    seed, failed = arguments.seed, 0
    for title, trial, preset, count, batch_size in stages:
        if count > 0:
            seeds = range(seed, seed + count)
            batches = [seeds[i : i + batch_size] for i in range(0, count, batch_size)]
            failed += soak(title, trial, build(preset, arguments.jobs), batches, arguments.jobs)
            seed += count
    print(f"{failed} failed; the command above each repeats it." if failed else "All clean.")
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (KeyboardInterrupt, subprocess.CalledProcessError):
        sys.exit(1)
