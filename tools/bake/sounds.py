"""Bakes the recipes of assets/sounds. See docs/sound.md.

As a program, sounds.py TARGET reads one recipe from its input and makes the take that TARGET names.
"""

import functools
import math
import re
import sys
from dataclasses import dataclass
from pathlib import Path
from random import Random

import studio
import synth
from oven import ASSETS, BakeError, Recipe, run
from studio import INSTRUMENTS, RATE, amplitude

LOUDNESS = -22  # RMS in decibels of a sound's loudest tenth of a second
CEILING = -11  # leaves room for many effects at once
OVERDRIVE = 5  # how far a sharp attack may be squeezed to stay under the ceiling
TAKE_DETUNE = 0.06


@dataclass
class Sound:
    takes: int = 1
    db: float = 0
    room: float = 12
    loop: float = 0


@dataclass
class Layer:
    at: float = 0
    len: float = 0.2
    db: float = 0
    rise: float = 0.002
    hold: float = 0
    swell: int = 0
    flutter: float = 0
    times: int = 1
    every: float = 0
    over: float = 0
    spread: float = 0
    climb: float = 1
    fade: float = 0
    q: float = 1
    say: str = "a"
    size: float = 1
    breath: float = 0.1
    rough: float = 0
    step: float = 0.1


def settings(kind, words):
    """The dataclass filled from words of the form NAME=VALUE."""
    try:
        pairs = (word.split("=") for word in words)
        return kind(**{name: kind.__annotations__[name](value) for name, value in pairs})
    except (KeyError, ValueError):
        raise BakeError(f"cannot read the settings {' '.join(words)}") from None


def play_notes(instrument, notes, step, folder):
    tune = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {instrument.program}\n{notes}\n"
    return studio.read(studio.perform(tune, folder), "remix", "-", "pad", 0, 5)


def sound_once(source, pitch, layer, detune, random, folder):
    count = round(layer.len * RATE)
    if source in INSTRUMENTS:
        samples = play_notes(INSTRUMENTS[source], pitch, layer.step, folder)
        shape = synth.envelope(count, round(layer.rise * RATE), count // 2)
        return [sample * gain for sample, gain in zip(samples, shape)]

    points = [float(point) * detune for point in pitch.split(">")]
    if source in synth.MATERIALS:
        return synth.strike(source, points[0], count, random)
    pitches = synth.glide(points, count)
    if source == "noise":
        samples = synth.noise(pitches, layer.q, random)
    elif source == "tone":
        samples = synth.tone(pitches)
    elif source == "voice":
        samples = synth.voice(pitches, layer.say, layer.size, layer.breath, layer.rough, random)
    else:
        raise BakeError(f"there is no source called {source}")
    rise, hold = round(layer.rise * RATE), round(layer.hold * RATE)
    shape = synth.swell(count) if layer.swell else synth.envelope(count, rise, hold)
    return [sample * gain for sample, gain in zip(samples, shape)]


def add_layer(mix, line, detune, random, folder):
    source, pitch, *words = line.split()
    layer = settings(Layer, words)
    for repeat in range(layer.times):
        progress = repeat / max(layer.times - 1, 1)
        tuning = detune * layer.climb**progress * 2 ** random.uniform(-layer.spread, layer.spread)
        samples = sound_once(source, pitch, layer, tuning, random, folder)
        if layer.flutter:
            samples = synth.flutter(samples, layer.flutter)
        unevenness = random.uniform(-7, 0) if layer.over and repeat else 0
        gain = amplitude(layer.db + layer.fade * progress + unevenness) / max(map(abs, samples))
        scatter = layer.over * (repeat + random.random()) / layer.times if repeat else 0
        start = round((layer.at + repeat * layer.every + scatter) * RATE)
        mix += [0.0] * (start + len(samples) - len(mix))
        for i, sample in enumerate(samples, start):
            mix[i] += gain * sample


def wrap(samples, length):
    """Lays whatever sounds past the end over the beginning, so that the loop has no seam."""
    looped = [0.0] * length
    for i, sample in enumerate(samples):
        looped[i % length] += sample
    return looped


def trim(samples):
    """Drops the end that is too faint to hear."""
    floor = max(map(abs, samples)) * amplitude(-54)
    count = next(i for i in range(len(samples), 0, -1) if abs(samples[i - 1]) > floor)
    closing = min(count // 4, RATE // 30)
    return [sample * min(1, (count - 1 - i) / closing) for i, sample in enumerate(samples[:count])]


def loudest_rms(samples, window):
    starts = range(0, len(samples), window // 4)
    return max(math.hypot(*samples[start : start + window]) for start in starts) / math.sqrt(window)


def round_peaks(samples, gain):
    knee = amplitude(CEILING) / 2
    louder = (sample * gain for sample in samples)
    return [x if abs(x) < knee else math.copysign(knee * (1 + math.tanh(abs(x) / knee - 1)), x) for x in louder]


def make(recipe, target):
    heading, *layers = recipe.splitlines()
    name, *words = heading.split()
    sound = settings(Sound, words)
    random = Random(target.stem)
    # The takes are spread evenly from a little flat to a little sharp.
    take = int(target.stem.partition(".")[2] or 1) - 1
    detune = 1 + TAKE_DETUNE * (2 * take / (sound.takes - 1) - 1) if sound.takes > 1 else 1

    mix = []
    for line in layers:
        add_layer(mix, line, detune, random, target.parent)
    channels = 2 if name.startswith("ambience_") else 1
    headroom = 0.1 / max(map(abs, mix))
    room = ("reverb", sound.room, 60, min(2 * sound.room, 100), 100 * (channels - 1), 8, sound.room / 8 - 10)
    wet = studio.process([x * headroom for x in mix], "pad", 0, 3, "highpass", 50, "channels", channels, *room)
    samples = wrap(wet, round(sound.loop * RATE) * channels) if sound.loop else trim(wet)

    gain = amplitude(LOUDNESS) / loudest_rms(samples, channels * RATE // 10)
    gain = min(gain, amplitude(CEILING + OVERDRIVE) / max(map(abs, samples)))
    studio.encode(round_peaks(samples, gain), channels, amplitude(sound.db), target)


def make_apart(recipe, target):
    """Python computes on one core at a time, so each take gets a process."""
    run(sys.executable, "-B", __file__, target, stdin=recipe.encode())


def recipes():
    tools = [Path(file).read_bytes() for file in (__file__, synth.__file__, studio.__file__)]
    found = []
    for path in sorted((ASSETS / "sounds").glob("*.txt")):
        text = re.sub(r"#.*", "", path.read_text())
        for recipe in re.findall(r"^\w.*(?:\n +\w.*)+", text, re.M):
            name, *words = recipe.splitlines()[0].split()
            takes = [f"{name}.{take + 1}" for take in range(settings(Sound, words).takes)]
            for clip in [name] if name.startswith(("ambience_", "voice_")) else takes:
                found.append(Recipe(f"audio/{clip}.ogg", [*tools, clip, recipe], functools.partial(make_apart, recipe)))
    return found


if __name__ == "__main__":
    try:
        make(sys.stdin.read(), Path(sys.argv[1]))
    except BakeError as error:
        sys.exit(str(error))
