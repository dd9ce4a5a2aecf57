"""Instruments and a room to play them in. A sound is a list of samples between -1 and 1."""

import math
import random
from functools import cache
from operator import add

RATE = 22050
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# "p" is the koron of Persian music, a little more than a quarter tone flat.
ACCIDENTALS = {"": 0, "#": 1, "b": -1, "p": -0.55}


def hertz(note):
    """The pitch of a note such as "A4", "F#5" or "Ep4"."""
    semitone = SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def samples(seconds):
    return round(seconds * RATE)


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def mix_into(track, sound, at=0.0, gain=1.0):
    start = samples(at)
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], scaled(sound, gain))


def mix(*layers):
    """Layers are (sound, start in seconds, gain)."""
    track = []
    for layer in layers:
        mix_into(track, *layer)
    return track


def faded(sound, attack, release):
    rise, fall, last = max(1, samples(attack)), max(1, samples(release)), len(sound) - 1
    return [sample * min(1, i / rise, (last - i) / fall) for i, sample in enumerate(sound)]


def low_pass(sound, cutoff):
    share, level, result = 1 - math.exp(-TAU * cutoff / RATE), 0.0, []
    for sample in sound:
        level += share * (sample - level)
        result.append(level)
    return result


def high_pass(sound, cutoff):
    return [sample - low for sample, low in zip(sound, low_pass(sound, cutoff))]


def ring(partials, seconds, attack=0.002):
    """Something struck: partials are (frequency, strength, seconds to fall to a third)."""
    sound = [0.0] * samples(seconds)
    for frequency, strength, decay in partials:
        if frequency < RATE * 0.45:
            turn, loss = TAU * frequency / RATE, -1 / (decay * RATE)
            for i in range(min(len(sound), samples(decay * 8))):
                sound[i] += strength * math.exp(loss * i) * math.sin(turn * i)
    return faded(sound, attack, seconds / 4)


def glide(start, end, seconds, decay=math.inf, wobble=0.0, wobble_rate=0.0):
    """A round tone that slides between two pitches."""
    phase, sound = 0.0, []
    for i in range(samples(seconds)):
        time = i / RATE
        pitch = start * (end / start) ** (time / seconds) * (1 + wobble * math.sin(TAU * wobble_rate * time))
        phase += TAU * pitch / RATE
        sound.append((math.sin(phase) + 0.15 * math.sin(2 * phase)) * math.exp(-time / decay))
    return faded(sound, 0.003, seconds / 3)


def air(start, end, seconds, swell=0.5):
    """Noise through a moving band: loudest after the share `swell` of its length."""
    noise, count = random.Random(int(start + end)), samples(seconds)
    low = band = 0.0
    sound = []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.6 * band)
        place = i / count
        sound.append(band * (place / swell if place < swell else (1 - place) / (1 - swell)) ** 2)
    return low_pass(sound, 4000)


@cache
def santur(note):
    """A felted hammer on a course of strings that are never quite in tune with each other."""
    pitch = hertz(note)
    sustain = 0.75 * (440 / pitch) ** 0.4
    partials = [
        (pitch * detune * n * math.sqrt(1 + 0.00012 * n * n), share * math.sin(n * 0.42) / n**1.7, sustain / n**0.6)
        for detune, share in ((1, 1), (1.0018, 0.5))
        for n in range(1, 11)
    ]
    return ring(partials + [(190, 0.06, 0.012)], 2.6)


@cache
def setar(note):
    """One thin string plucked near the bridge over a small, nasal bowl."""
    pitch = hertz(note)

    def bowl(frequency):
        return 1 + 1.2 * math.exp(-(((frequency - 900) / 350) ** 2))

    return ring([(pitch * n, math.sin(n * 0.55) * bowl(pitch * n) / n**1.5 / 1.4, 0.6 / n**0.5)
                 for n in range(1, 14)], 1.8, 0.003)


@cache
def oud(note):
    pitch = hertz(note)
    return ring([(pitch * n, 0.6 / n**1.4, 0.7 / n**0.8) for n in range(1, 8)], 2.2, 0.006)


@cache
def bell(note):
    pitch = hertz(note)
    return ring([(pitch, 0.6, 0.28), (pitch * 2, 0.15, 0.16), (pitch * 3.01, 0.08, 0.07)], 1.0)


@cache
def wood(note):
    pitch = hertz(note)
    return ring([(pitch, 0.7, 0.045), (pitch * 2.4, 0.2, 0.018), (pitch * 4.1, 0.1, 0.008)], 0.22, 0.001)


@cache
def ney(note, seconds):
    """A breathy reed flute whose vibrato grows as the note is held."""
    pitch, phase, sound = hertz(note), 0.0, []
    for i in range(samples(seconds)):
        time = i / RATE
        phase += TAU * pitch * (1 + 0.005 * min(1, time) * math.sin(TAU * 4.8 * time)) / RATE
        sound.append(0.3 * math.sin(phase) + 0.07 * math.sin(2 * phase) + 0.04 * math.sin(3 * phase))
    mix_into(sound, air(pitch * 2, pitch * 2, seconds, 0.15), 0, 0.04)
    return faded(sound, 0.09, min(0.25, seconds / 2))


@cache
def tombak(stroke):
    """The goblet drum: "T" is the deep centre stroke, "b" the rim and "r" a light finger."""
    if stroke == "T":
        return mix((glide(118, 84, 0.4, 0.1), 0, 0.8), (ring([(210, 0.3, 0.04), (335, 0.15, 0.025)], 0.2), 0, 1))
    rim = mix((ring([(520, 0.3, 0.025), (830, 0.2, 0.018), (1370, 0.1, 0.01)], 0.15, 0.001), 0, 1),
              (air(2400, 1500, 0.04, 0.05), 0, 0.2))
    return scaled(rim, 1 if stroke == "b" else 0.4)


@cache
def daf(stroke):
    """The frame drum: "D" is the deep open stroke, "k" a slap near the frame; both shake the rings inside it."""
    chance = random.Random(7)
    shake = ring([(chance.uniform(3000, 7800), 0.05, chance.uniform(0.03, 0.09)) for _ in range(7)], 0.25, 0.001)
    rings = mix(*((shake, at, gain) for at, gain in ((0, 1), (0.013, 0.6), (0.029, 0.35))))
    if stroke == "D":
        return mix((glide(92, 66, 0.6, 0.15), 0, 0.9), (ring([(150, 0.25, 0.05), (245, 0.1, 0.03)], 0.3), 0, 1),
                   (rings, 0.004, 0.4))
    slap = ring([(440, 0.25, 0.02), (710, 0.2, 0.015), (1180, 0.1, 0.01)], 0.15, 0.001)
    return mix((slap, 0, 1), (rings, 0.002, 1))


def in_room(sound, wet, tail):
    """Adds the echo of a tiled room, which dies away over `tail` seconds."""
    dry = sound + [0.0] * samples(tail)
    source, echo = low_pass(dry, 2800), [0.0] * len(dry)
    for delay in (557, 641, 743, 811, 929, 1031):
        line, feedback = source[:], 0.001 ** (delay / RATE / tail)
        for i in range(delay + 1, len(line)):
            line[i] += feedback * (0.7 * line[i - delay] + 0.3 * line[i - delay - 1])
        echo[delay:] = map(add, echo[delay:], line)
    for delay in (223, 113, 41):
        before = echo[:]
        for i in range(delay, len(echo)):
            echo[i] = before[i - delay] + 0.6 * (echo[i - delay] - before[i])
    return list(map(add, dry, scaled(echo, wet / 6)))
