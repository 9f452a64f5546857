"""The sources that effects are layered from. Each returns mono samples at no particular level."""

import math
from itertools import accumulate

from studio import RATE

TURN = 2 * math.pi / RATE

# How a struck thing rings: (frequency, strength, share of the length) for each of its modes.
MATERIALS = {
    "clay": ((1, 1, 1), (1.59, 0.7, 0.7), (2.46, 0.55, 0.5), (3.71, 0.35, 0.35), (5.2, 0.2, 0.2)),
    "wood": ((1, 1, 1), (1.83, 0.45, 0.6), (2.76, 0.5, 0.45), (4.4, 0.25, 0.25)),
    "stone": ((1, 1, 1), (1.31, 0.9, 0.8), (1.77, 0.8, 0.7), (2.53, 0.7, 0.5), (3.9, 0.5, 0.4), (6.1, 0.3, 0.3)),
    "skin": ((1, 1, 1), (1.59, 0.6, 0.6), (2.14, 0.45, 0.45), (2.65, 0.3, 0.35), (3.5, 0.2, 0.25)),
    "bronze": ((1, 1, 1), (1.007, 0.5, 1), (1.51, 0.5, 0.8), (2.09, 0.7, 0.7), (2.94, 0.5, 0.5), (4.17, 0.35, 0.35)),
    "glaze": ((1, 1, 1), (2.005, 0.25, 0.6), (2.76, 0.3, 0.4), (5.4, 0.1, 0.2)),
}

# The three lowest resonances of a man's mouth, in hertz.
VOWELS = {
    "a": (760, 1200, 2600),
    "e": (500, 1800, 2550),
    "i": (300, 2200, 2950),
    "o": (470, 820, 2550),
    "u": (320, 720, 2400),
    "m": (250, 1000, 2200),
}
FORMANT_STRENGTHS = (1, 0.55, 0.2)


def glide(points, count):
    """`count` values that pass through the points at even spaces, moving evenly in pitch."""
    if len(points) == 1:
        return [points[0]] * count
    span = count / (len(points) - 1)
    return [points[(k := int(i / span))] * (points[k + 1] / points[k]) ** (i / span - k) for i in range(count)]


def band_pass(samples, centres, q):
    """A state-variable filter whose centre may move with every sample."""
    band = low = 0.0
    passed = []
    for sample, centre in zip(samples, centres):
        g = math.tan(min(centre, 16000) * TURN / 2)
        out = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        band, low = 2 * out - band, low + 2 * g * out
        passed.append(out)
    return passed


def hiss(count, random):
    return [random.random() - 0.5 for _ in range(count)]


def noise(pitches, q, random):
    """Filtered twice, since one pass leaves a hiss above every rumble."""
    return band_pass(band_pass(hiss(len(pitches), random), pitches, q), pitches, q)


def tone(pitches):
    return [math.sin(phase * TURN) for phase in accumulate(pitches)]


def strike(material, pitch, count, random):
    contact = noise([pitch * 3] * min(count, RATE // 80), 0.7, random)
    force = 1.5 / max(map(abs, contact))
    samples = [sample * force * (1 - i / len(contact)) ** 2 for i, sample in enumerate(contact)]
    samples += [0.0] * (count - len(samples))
    for number, (ratio, strength, share) in enumerate(MATERIALS[material]):
        # No two blows land on the same spot.
        frequency = pitch * ratio * (random.uniform(0.97, 1.03) if number > 1 else 1)
        strength *= random.uniform(0.7, 1.1) * random.choice((-1, 1))
        if frequency < 15000:
            ringing = int(count * share)
            for i in range(ringing):
                samples[i] += strength * math.exp(-6.5 * i / ringing) * math.sin(frequency * TURN * i)
    return samples


def voice(pitches, vowels, size, breath, rough, random):
    """A throat and a mouth. `size` scales the mouth, `breath` is the share of air, `rough` the growl."""
    throat = []
    phase, drift, force = 0.0, 0.0, 1.0
    for i, (pitch, air) in enumerate(zip(pitches, hiss(len(pitches), random))):
        step = pitch * (1 + drift + 0.009 * math.sin(5.5 * TURN * i)) / RATE
        phase += step
        if phase >= 1:
            phase -= 1
            drift = 0.6 * drift + random.uniform(-1, 1) * (0.005 + 0.1 * rough)
            force = 1 - rough * random.random()
        # The folds open slowly and close fast, and air gets through while they are open.
        pulse = math.sin(math.pi * phase**4) - 0.35
        throat.append((1 - breath) * force * pulse + breath * air * (3 - 1.5 * phase * (1 - breath)))
    closed = 0.15 if set(vowels) == {"m"} else 1
    bands = [
        band_pass(throat, glide([VOWELS[vowel][k] / size for vowel in vowels], len(throat)), 4 + 3 * k)
        for k in range(3)
    ]
    first, second, third = FORMANT_STRENGTHS
    return [first * a - closed * (second * b - third * c) for a, b, c in zip(*bands)]


def envelope(count, rise, hold):
    """Rises for `rise` samples, stays for `hold` and dies away over the rest."""
    rise = min(rise, count)
    hold = min(hold, count - rise)
    fall = count - rise - hold
    return (
        [math.sin(math.pi / 2 * i / rise) ** 2 for i in range(rise)]
        + [1.0] * hold
        + [(1 - i / fall) ** 2.5 for i in range(fall)]
    )


def swell(count):
    """Swells of noise that overlap by half add up to an even loudness."""
    return [math.sin(math.pi * i / count) for i in range(count)]


def flutter(samples, rate):
    return [sample * (0.6 + 0.4 * math.cos(rate * TURN * i)) for i, sample in enumerate(samples)]
