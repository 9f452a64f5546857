"""Closes a run at the start of each of its turns in turn and continues it from its save.

A player may quit at any turn, and the game must then go on from what the save holds. Each turn of the run is
continued twice: once to play the next turn, which brings the run to where it is closed next, and once in a
copy of its saves, to play a few turns further. Any error or stall fails, and so does a run that keeps going
past MOST_TURNS.
"""

import shutil
import tempfile
from pathlib import Path

from kills import POLICIES, TURNS_PLAYED_ON
from runs import Failure, Result, command_for, execute

# Far more than any run lasts when it is left alone.
MOST_TURNS = 1000


def step(command, turn, target):
    """The command that goes on from the start of `turn` to that of `target`.

    Each goes on with numbers of its own, as a player who comes back does: one seed for every step would
    repeat the same first choice at every turn, and a random player who ends each turn untouched never
    gets anywhere.
    """
    seed = command.index("--seed") + 1
    words = command[:seed] + [str(int(command[seed]) * 1009 + turn)] + command[seed + 1 :]
    return words + ["--max-turns", str(target)]


def play_to(command, folder):
    """Plays the saved run of the folder as the command says; returns its report."""
    reports, _ = execute(command + ["--data-dir", str(folder)])
    return reports[-1]


def replace(folder, source):
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(source, folder)


def continue_turn_by_turn(program, seeds):
    (seed,) = seeds
    command = command_for(program, seed, POLICIES)
    continued = 0
    tried = command + ["--max-turns", "1"]
    with tempfile.TemporaryDirectory(prefix="vessa-soak-") as root:
        run, before, ahead = (Path(root, name) for name in ("run", "before", "ahead"))
        run.mkdir()
        replace(before, run)
        try:
            report = play_to(tried, run)
            while report["outcome"] == "stopped":
                turn = report["turns"]
                if turn >= MOST_TURNS:
                    raise Failure(f"the run is still going at turn {turn}")
                replace(before, run)
                replace(ahead, run)
                tried = step(command, turn, turn + TURNS_PLAYED_ON)
                play_to(tried, ahead)
                tried = step(command, turn, turn + 1)
                report = play_to(tried, run)
                if report["outcome"] == "stopped" and report["turns"] <= turn:
                    raise Failure(f"the run continued at turn {turn} stopped there again")
                continued += 1
        except Failure as failure:
            # Only its saves repeat a continued run, since it does not draw the numbers of one left alone.
            kept = tempfile.mkdtemp(prefix=f"vessa-soak-{seed}-")
            shutil.copytree(before, kept, dirs_exist_ok=True)
            return Result(tried + ["--data-dir", "F"], [], f"F: a copy of {kept}\n{failure}")
    return Result(command, ["turns continued"] * continued + [report["outcome"]])
