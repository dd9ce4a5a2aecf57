#!/usr/bin/env python3
"""Synthesizes art/sounds/*.wav (all of them, or those named as arguments) and prints what a listener would check."""

import math
import struct
import sys
import wave
from pathlib import Path

from effects import EFFECTS
from music import MUSIC
from synth import RATE, faded, high_pass, in_room, samples, scaled

FOLDER = Path(__file__).resolve().parents[2] / "art" / "sounds"
MUSIC_LOUDNESS = -26
HIGHEST_PEAK = 0.8


def decibels(level):
    return 20 * math.log10(level)


def power(sound):
    return math.sqrt(sum(sample * sample for sample in sound) / len(sound))


def loudest_moment(sound):
    window = samples(0.1)
    return max(power(sound[start : start + window]) for start in range(0, len(sound), window // 4))


def levelled(sound, measured, wanted_decibels):
    return scaled(sound, min(10 ** (wanted_decibels / 20) / measured, HIGHEST_PEAK / max(map(abs, sound))))


def make_effect(name):
    loudness, recipe = EFFECTS[name]
    sound = high_pass(in_room(recipe(), 0.25, 0.5), 35)
    sound = levelled(sound, loudest_moment(sound), loudness)
    last_audible = max(i for i, sample in enumerate(sound) if abs(sample) > 0.002)
    return faded(sound[:last_audible], 0.0005, 0.03)


def make_music(name):
    loop = MUSIC[name]()
    return levelled(loop, power(loop), MUSIC_LOUDNESS)


def save(name, sound):
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, len(sound), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))


def report(name, sound):
    print(f"{name:28} {len(sound) / RATE:5.2f} s  peak {decibels(max(map(abs, sound))):5.1f} dB  "
          f"loudest {decibels(loudest_moment(sound)):5.1f} dB  offset {sum(sound) / len(sound):+.5f}  "
          f"seam {abs(sound[0] - sound[-1]):.4f}")


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[1:] or [*EFFECTS, *MUSIC]:
        sound = make_music(name) if name in MUSIC else make_effect(name)
        save(name, sound)
        report(name, sound)
