#!/usr/bin/env python3
"""Turns assets/ into the files that the game loads: bake.py OUTPUT_FOLDER."""

import fcntl
import sys
from pathlib import Path

import art
import fonts
import music
import sounds
from oven import ASSETS, BakeError, Copy, Oven


def data_files():
    """Content, strings, scene data and settings are used as they are."""
    paths = [path for path in ASSETS.iterdir() if path.is_file()]
    for folder in ("content", "strings", "scenes"):
        paths += (ASSETS / folder).rglob("*.*")
    return [Copy(str(path.relative_to(ASSETS)), path.read_bytes()) for path in paths if path.suffix != ".md"]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    output = Path(sys.argv[1])
    output.mkdir(parents=True, exist_ok=True)
    with open(output / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            Oven(output).bake(data_files() + art.recipes() + fonts.recipes() + music.recipes() + sounds.recipes())
        except BakeError as error:
            sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
