"""Kills the autoplayer at a random moment, starts it again and finds out what the run has lost.

A seed repeats exactly, so a run that is left alone shows what the killed one did and was about to do. The
continued run has to begin in a state of that run, no earlier than the start of the turn that was cut short.
"""

import random
import re
import subprocess
import tempfile
import time
from collections import namedtuple

from runs import Failure, Result, command_for, execute

# A monkey would throw runs away by itself, and so hide one that was lost.
POLICIES = ("skilled", "skilled", "random")
LONGEST_DELAY = 0.01
TURNS_PLAYED_ON = 3

Entry = namedtuple("Entry", "kind text")


def entries_of(trace):
    return [Entry(*entry) for entry in re.findall(r"^\[(\w+)\] ?(.*?)(?=^\[|\Z)", trace, re.M | re.S)]


def is_state(entry):
    return entry.kind in ("turn", "move")


def turn_of(entry):
    return int(re.search(r"turn (\d+)", entry.text)[1])


def kill_after(command, entry_count, delay):
    """Returns the trace of a process that was killed `delay` seconds after so many entries."""
    with subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True) as process:
        trace = ""
        while entry_count > 0 and (line := process.stderr.readline()):
            trace += line
            entry_count -= line.startswith("[")
        time.sleep(delay)
        process.kill()
        trace += process.stderr.read()
    return trace


def judge(whole, killed, continued):
    """Each is a list of entries. Names what became of the run, or raises."""
    if killed[:-1] != whole[: len(killed) - 1] and killed:
        raise Failure("the seed did not repeat")
    turn_starts = [i for i, entry in enumerate(killed) if entry.kind == "turn"]
    if not turn_starts:
        return "killed before the first turn"
    cut_short = whole[turn_starts[-1]]
    # A save may have been written that the trace had not come to yet.
    ahead = next((i for i in range(len(killed), len(whole)) if whole[i].kind == "turn"), None)
    allowed = whole[turn_starts[-1] : None if ahead is None else ahead + 1]

    first = next(filter(is_state, continued), None)
    if first and any(is_state(entry) and entry.text == first.text for entry in allowed):
        return "went on where it was"
    # Her death is saved at once, so the game goes on with the rescue or the end of the run.
    rescue_screens = ("popup-tolvarHelp\n", "revive\n", "game-over\n")
    if any(entry.kind == "fall" for entry in allowed) and any(e.text in rescue_screens for e in continued):
        return "went on from her fall"
    if any(entry.text == "rewards\n" for entry in allowed) and (not first or turn_of(first) == 0):
        return "killed after the run"
    raise Failure(f"killed in\n{cut_short.text}but went on from\n{first.text if first else 'nowhere'}")


def kill_and_continue(program, seeds):
    (seed,) = seeds
    dice = random.Random(~seed)
    command = command_for(program, seed, POLICIES) + ["--trace"]
    try:
        whole = entries_of(execute(command)[1])
        with tempfile.TemporaryDirectory(prefix="vessa-soak-") as folder:
            stored = command + ["--data-dir", folder]
            killed = entries_of(kill_after(stored, dice.randrange(len(whole)), dice.uniform(0, LONGEST_DELAY)))
            last_turn = max(map(turn_of, filter(is_state, killed)), default=0)
            _, trace = execute(stored + ["--max-turns", str(last_turn + TURNS_PLAYED_ON)])
        return Result(command, [judge(whole, killed, entries_of(trace))])
    except Failure as failure:
        return Result(command, [], str(failure))
