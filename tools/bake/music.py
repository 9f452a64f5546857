"""Arranges the scores of assets/music and bakes the clips that scenes/music.xml lists. See docs/sound.md."""

import functools
import math
import re
from fractions import Fraction
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

import studio
from oven import ASSETS, BakeError, Recipe
from studio import INSTRUMENTS, RATE

LOUDNESS = -28  # RMS in decibels at stage 0
STAGE_STEP = 1
HALL = ("highpass", 45, "reverb", 62, 55, 90, 100, 18, -2)
DRUM_CHANNEL = 10

NOTE_NAMES = ("=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B")
CHORD = re.compile(r'"([A-G])([#b]?)(m?)"')
# Strokes of the hand drums, as General MIDI notes: deep, open, tap, jingle, shaker, knock, bell.
STROKES = {"D": 64, "O": 63, "T": 62, "J": 54, "S": 82, "K": 77, "B": 81}


class Player(NamedTuple):
    stages: str
    parts: str
    instrument: str
    decibels: str
    line: str  # the name of a written voice, or a figure


class Score:
    def __init__(self, path):
        head, *parts = re.split(r"^P:", path.read_text(), flags=re.M)
        self.fields = dict(re.findall(r"^([A-Z]):(.*)", head, re.M))
        self.players = [Player(*line.split(maxsplit=4)) for line in re.findall(r"^%%play (.*)", head, re.M)]
        self.parts = {part[0]: self._voices(part) for part in parts}

    @staticmethod
    def _voices(part):
        pieces = re.split(r"^V:(\w+)", re.sub(r"%.*", "", part), flags=re.M)[1:]
        return {name: bars_of(music) for name, music in zip(pieces[::2], pieces[1::2])}

    @property
    def bpm(self):
        return int(self.fields["Q"].removeprefix("1/4="))

    def beats(self, part):
        return 4 * Fraction(self.fields["M"]) * len(self.parts[part]["tune"])

    def arrange(self, part, stage):
        """Plain ABC with one voice for each player of that part and stage."""
        voices = self.parts[part]
        lines = ["X:1", *(f"{field}:{self.fields[field]}" for field in "MLQK")]
        players = [player for player in self.players if part in player.parts and stage in player.stages]
        for number, player in enumerate(players, 1):
            instrument = INSTRUMENTS[player.instrument]
            written = re.fullmatch(r"(tune|second)([,']*)", player.line)
            if written:
                bars = [CHORD.sub("", bar) for bar in voices[written[1]]]
            else:
                bars = accompany(bars_of(player.line), chords_of(voices["tune"]), instrument)
            # MIDI volume goes with the square of the control.
            volume = round(64 * 10 ** ((instrument.trim + float(player.decibels)) / 40))
            channel = DRUM_CHANNEL if instrument.program is None else number + (number >= DRUM_CHANNEL)
            lines += [
                f"V:{number}",
                f"%%MIDI channel {channel}",
                f"%%MIDI program {instrument.program or 0}",
                f"%%MIDI control 7 {min(volume, 127)}",
                f"%%MIDI control 10 {instrument.seat}",
                f"%%MIDI transpose {12 * octaves(written[2]) if written else 0}",
                "%%MIDI beat 86 80 74 2" if written else "%%MIDI beat 84 72 62 2",
                "|".join(bars) + "|",
            ]
        return "\n".join(lines) + "\n"


def bars_of(music):
    return [" ".join(bar.split()) for bar in music.split("|") if bar.strip()]


def octaves(marks):
    return marks.count("'") - marks.count(",")


def chords_of(bars):
    """For each bar, the pitch class of its chord's root and the size of its third."""
    chords = []
    for bar in bars:
        symbol = CHORD.match(bar)
        if not symbol:
            raise BakeError(f"the bar {bar} does not begin with a chord")
        root = NOTE_NAMES.index("=" + symbol[1]) + {"#": 1, "b": -1, "": 0}[symbol[2]]
        chords.append((root, 3 if symbol[3] else 4))
    return chords


def chord_tones(root, third, lowest):
    """R, T, F stand on the root. U, V, W are the inversion just above `lowest`, so they move by small steps."""
    bass, *others = (lowest + (root + interval - lowest) % 12 for interval in (0, third, 7))
    return dict(zip("RTFUVW", [bass, bass + third, bass + 7, *sorted([bass, *others])]))


def spell(tones, symbol):
    octave, pitch = divmod(tones[symbol[1]] + 12 * octaves(symbol[2]) - 60, 12)
    name = NOTE_NAMES[pitch]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def accompany(figure, chords, instrument):
    """Repeats the bars of a figure under the chords."""
    bars = []
    for number, chord in enumerate(chords):
        tones = STROKES if instrument.program is None else chord_tones(*chord, instrument.lowest)
        bars.append(re.sub(r"([A-Z])([,']*)", functools.partial(spell, tones), figure[number % len(figure)]))
    return bars


def record(abc, seconds, tail, loudness, target):
    music, length = round(seconds * RATE), round((seconds + tail) * RATE)
    cut = ("trim", 0, f"{length}s", "fade", "h", "64s", f"{length}s", tail * 0.6)
    samples = studio.read(studio.perform(abc, target.parent), "pad", 0, seconds + tail, *HALL, *cut)
    probes = samples[: 2 * music : 37]
    rms = math.hypot(*probes) / math.sqrt(len(probes))
    if rms == 0:
        raise BakeError(f"nothing was played; is {studio.SOUNDFONT} installed?")
    studio.encode(samples, 2, studio.amplitude(loudness) / rms, target)


def recipes():
    tools = [Path(file).read_bytes() for file in (__file__, studio.__file__)]
    scores = {path.stem: Score(path) for path in (ASSETS / "music").glob("*.abc")}
    found = []
    for music_set in ElementTree.parse(ASSETS / "scenes" / "music.xml").iter("set"):
        for clip in music_set.get("clips").split():
            name, _, (part, stage) = clip.rpartition("_")
            score = scores.get(name)
            if not score or part not in score.parts or score.bpm != int(music_set.get("bpm")):
                raise BakeError(f"no score has the part and the tempo of the clip {clip}")
            beat = 60 / score.bpm
            tail = 2 * int(music_set.get("beats")) * beat
            take = (score.arrange(part, stage), score.beats(part) * beat, tail, LOUDNESS + STAGE_STEP * int(stage))
            found.append(Recipe(f"audio/{clip}.ogg", [*tools, *take], functools.partial(record, *take)))
    return found
