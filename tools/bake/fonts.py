"""Cuts the fonts down to the characters that the game can show."""

import functools
from pathlib import Path

from oven import ASSETS, PROJECT, Recipe, run

NOTO = Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto")

# name: (file, face in that file)
FONTS = {
    "latin": (NOTO / "NotoSerif-Regular.ttf", 0),
    "latin-bold": (NOTO / "NotoSerif-Bold.ttf", 0),
    "jp": (NOTO_CJK / "NotoSansCJK-Regular.ttc", 0),
    "jp-bold": (NOTO_CJK / "NotoSerifCJK-Bold.ttc", 0),
    "cn": (NOTO_CJK / "NotoSansCJK-Regular.ttc", 2),
    "cn-bold": (NOTO_CJK / "NotoSerifCJK-Bold.ttc", 2),
}

# Whatever can be typed on a Latin or Cyrillic keyboard, and common punctuation.
ALWAYS = [*range(0x20, 0x7F), *range(0xA0, 0x180), *range(0x400, 0x460), *range(0x2010, 0x2030), 0xFFFD]


def characters_in_use():
    used = set(map(chr, ALWAYS))
    for folder, pattern in ((ASSETS, "*.tsv"), (ASSETS, "*.xml"), (PROJECT / "src", "*.cpp"), (PROJECT / "src", "*.h")):
        for path in folder.rglob(pattern):
            used.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(character for character in used if character >= " "))


def subset(source, face, characters, target):
    text = target.with_suffix(".txt")
    text.write_text(characters, encoding="utf-8")
    run("hb-subset", f"--face-index={face}", f"--text-file={text}", f"--output-file={target}", source)


def recipes():
    characters = characters_in_use()
    return [
        Recipe(f"fonts/{name}.ttf", [source, face, characters], functools.partial(subset, source, face, characters))
        for name, (source, face) in FONTS.items()
    ]
