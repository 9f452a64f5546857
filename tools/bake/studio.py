"""What music and effects share: the instruments, playing ABC on them, and writing Ogg."""

from array import array
from pathlib import Path
from typing import NamedTuple

from oven import BakeError, run

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RAW = ("-t", "f32", "-r", RATE)


class Instrument(NamedTuple):
    program: int | None  # General MIDI; none for the drum kit
    trim: float  # decibels that make it as loud as the others
    seat: int  # 0 is far left, 127 far right
    lowest: int = 48  # the MIDI note from which its accompaniment is built upwards


INSTRUMENTS = {
    "harp": Instrument(46, 0, 46, 45),
    "lyre": Instrument(24, -1, 78, 52),
    "dulcimer": Instrument(15, 5, 84, 55),
    "chimes": Instrument(8, 0, 88, 67),
    "pots": Instrument(12, 2, 80, 52),
    "flute": Instrument(73, -5, 58, 67),
    "pipes": Instrument(75, -4, 58, 64),
    "ocarina": Instrument(79, -8, 68, 64),
    "oboe": Instrument(68, -6, 72, 62),
    "reed": Instrument(69, 2, 72, 55),
    "bassoon": Instrument(70, -4, 74, 41),
    "horn": Instrument(60, -5, 52, 50),
    "choir": Instrument(53, -1, 64, 55),
    "strings": Instrument(49, -1, 60, 52),
    "bows": Instrument(48, -1, 54, 48),
    "cello": Instrument(42, -3, 76, 38),
    "pluck": Instrument(45, 7, 68, 36),
    "drum": Instrument(116, 4, 64, 43),
    "hands": Instrument(None, 5, 64),
}


def perform(abc, folder):
    """Plays an ABC tune without any reverb and returns the WAV file, which is put in `folder`."""
    score, midi, wave, setup = (folder / name for name in ("score.abc", "score.mid", "dry.wav", "setup"))
    score.write_text(abc)
    remarks = run("abc2midi", score, "-o", midi).decode()
    if "Error" in remarks or "Warning" in remarks:
        raise BakeError(remarks)
    # Loaded this way, only the samples that are played get unpacked, which saves most of the time.
    setup.write_text(f"load {SOUNDFONT} 0\n")
    settings = ("synth.dynamic-sample-loading=1", "synth.default-soundfont=", "player.reset-synth=0")
    options = [word for setting in settings for word in ("-o", setting)]
    run("fluidsynth", "-niq", "-R0", "-C0", "-g1", "-r", RATE, "-O", "float", *options, "-f", setup, "-F", wave, midi)
    return wave


def read(wave, *effects):
    """The samples of a file after sox's effects, interleaved."""
    return array("f", run("sox", "-R", wave, *RAW, "-", *effects))


def process(samples, *effects):
    """Mono samples after sox's effects, interleaved."""
    return array("f", run("sox", "-R", *RAW, "-c1", "-", *RAW, "-", *effects, stdin=array("f", samples).tobytes()))


def encode(samples, channels, gain, target):
    wave = target.with_suffix(".wav")
    run("sox", "-RD", *RAW, "-c", channels, "-", "-b16", wave, "vol", f"{gain:f}", stdin=array("f", samples).tobytes())
    run("oggenc", "--quiet", "--quality=4", "--serial=1", "-o", target, wave)


def amplitude(decibels):
    return 10 ** (decibels / 20)
