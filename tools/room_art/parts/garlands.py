"""Strings of lights, flags and flowers across the room, centred on x = 0."""

from parts.motifs import flower, halo
from vector.art import drawing, group
from vector.paint import CREAM, GOLD, WALNUT, ball, glow, light, lit
from vector.shapes import circle, ellipse, line, slab, spaced, symmetric


def _sagging(x, reach, sag):
    return sag * (1 - (x / reach) ** 2)


@drawing
def swag(pendants, reach, sag, count, cord=GOLD):
    yield line(f"M{-reach} 0 Q0 {sag * 2} {reach} 0", cord, 4)
    for i, x in enumerate(spaced(-reach, reach, count + 2)[1:-1]):
        yield pendants[i % len(pendants)].at(x, _sagging(x, reach, sag))


@drawing
def bulb(colour):
    yield circle(0, 28, 52, glow(light(colour), 0.7))
    yield ellipse(0, 28, 14, 19, ball(light(colour, 0.4)))
    yield slab(13, 0, 12, lit(WALNUT), 3)


@drawing
def paper_lantern(colour):
    yield halo(76).at(0, 44)
    yield ellipse(0, 44, 36, 34, ball(colour))
    yield ellipse(0, 44, 17, 33, light(colour, 0.45))
    yield (slab(28, y, 9, GOLD, 3) for y in (4, 75))


def pennant(colour):
    return group(symmetric("M0 76 L32 0", lit(colour)), flower(11, CREAM).at(0, 22))
