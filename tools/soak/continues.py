"""Closes a run at the start of each of its turns in turn and continues it from its save.

A player may quit at any turn, and the game must then go on from what the save holds. Each turn of the run is
continued twice: once to play the next turn, which brings the run to where it is closed next, and once in a
copy of its saves, to play a few turns further. Any error or stall fails.
"""

import shutil
import tempfile
from pathlib import Path

from kills import POLICIES, TURNS_PLAYED_ON
from runs import Failure, Result, command_for, execute

# A run that goes on longer than this is the autoplayer's problem, and other stages catch it.
MOST_TURNS = 1000


def play_to(command, folder, turn):
    """Plays the saved run of the folder until the start of that turn; returns its report."""
    reports, _ = execute(command + ["--data-dir", str(folder), "--max-turns", str(turn)])
    return reports[-1]


def replace(folder, source):
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(source, folder)


def continue_turn_by_turn(program, seeds):
    (seed,) = seeds
    command = command_for(program, seed, POLICIES)
    continued, target = 0, 1
    with tempfile.TemporaryDirectory(prefix="vessa-soak-") as root:
        run, before, ahead = (Path(root, name) for name in ("run", "before", "ahead"))
        run.mkdir()
        replace(before, run)
        try:
            report = play_to(command, run, target)
            while report["outcome"] == "stopped" and report["turns"] < MOST_TURNS:
                turn = report["turns"]
                replace(before, run)
                replace(ahead, run)
                target = turn + TURNS_PLAYED_ON
                play_to(command, ahead, target)
                target = turn + 1
                report = play_to(command, run, target)
                if report["outcome"] == "stopped" and report["turns"] < target:
                    raise Failure(f"the run continued at turn {turn} stopped there again")
                continued += 1
        except Failure as failure:
            # A continued run draws other numbers than one left alone, so only its saves repeat it.
            kept = tempfile.mkdtemp(prefix=f"vessa-soak-{seed}-")
            shutil.copytree(before, kept, dirs_exist_ok=True)
            repeat = command + ["--data-dir", "F", "--max-turns", str(target)]
            return Result(repeat, [], f"F: a copy of {kept}\n{failure}")
    return Result(command, ["turns continued"] * continued + [report["outcome"]])
