"""Ornaments and small living things, centred on their origin."""

from vector.art import drawing, group
from vector.paint import (FLAME, GOLD, INK, LEAF, ORANGE, ROSE, RUBY, SAFFRON, TURQUOISE, WALNUT, WHITE, ball, dark,
                          fade, glow, light, lit, mix)
from vector.shapes import circle, ellipse, fan, line, path, polar, ring, scallop, star, symmetric


def shadow(half_width, depth=None):
    return ellipse(0, 0, half_width * 1.18, depth or half_width * 0.2, glow(INK, 0.72))


def halo(radius, strength=0.55):
    return circle(0, 0, radius, glow(FLAME, strength))


def leaf(length, fill=LEAF, plump=0.36):
    """Grows upwards from its origin."""
    return symmetric(f"M0 {-length} Q{length * plump * 1.4} {-length * 0.45} 0 0", fill)


@drawing
def flower(radius, petals=ROSE, heart=SAFFRON, count=6):
    yield scallop(radius * 0.9, petals, count)
    yield circle(0, 0, radius * 0.34, heart)


@drawing
def rosette(radius, outer, inner, heart=SAFFRON):
    """The sun medallion of carpets and domes."""
    yield scallop(radius * 0.9, outer, 16, 1.14).edged(heart, radius * 0.035)
    yield ring(leaf(radius * 0.34, inner), radius * 0.5, 16)
    yield star(radius * 0.48, heart)
    yield flower(radius * 0.32, outer, inner, 8)


@drawing
def boteh(size, colour, heart=SAFFRON):
    """The paisley: a cypress bowed by the wind."""
    body = path("M0 50 C-42 50 -44 -4 -12 -26 C0 -34 10 -42 2 -54 C34 -46 38 -12 34 14 C31 36 20 50 0 50", colour)
    yield group(body, body.filled(heart).at(0, 9, 0.6), circle(0, 20, 8, colour)).at(0, 0, size / 100)


@drawing
def pomegranate(radius):
    yield symmetric("M0 -12 L2 -15 L3 -12 L6 -14 L3 -7", dark(RUBY, 0.15)).at(0, 0, radius / 10)
    yield circle(0, 0, radius, ball(RUBY))


def fruit(radius, colour=ORANGE):
    return circle(0, 0, radius, ball(colour))


@drawing
def tulip(size, colour=RUBY):
    yield symmetric("M0 -50 L14 -24 L34 -44 C44 10 26 36 0 36", lit(colour)).at(0, 0, size / 100)


@drawing
def rose(radius, colour=ROSE):
    yield scallop(radius * 0.9, ball(colour), 6)
    yield scallop(radius * 0.5, dark(colour, 0.15), 5)
    yield circle(0, 0, radius * 0.22, light(colour))


@drawing
def sprig(head, stem=LEAF):
    yield line("M0 34 L0 0", stem, 3)
    yield fan(leaf(26, stem), 52, 2).at(0, 32)
    yield head.at(0, -6)


@drawing
def bird(colour=SAFFRON, wing=TURQUOISE):
    """Perches on its origin, looking right."""
    yield line("M0 -12 L0 0 L6 0", WALNUT, 2.5)
    yield path("M26 -48 L38 -43 L26 -39", ORANGE)
    yield path("M-44 -34 L-14 -31 Q2 -34 6 -46 C12 -62 32 -54 28 -38 C26 -6 -10 -2 -24 -20 L-42 -24", ball(colour))
    yield path("M12 -30 Q-2 -38 -22 -27 Q2 -8 12 -30", wing)
    yield circle(20, -46, 2.4, INK)


@drawing
def fish(colour=ORANGE):
    yield path("M-14 0 L-38 -14 Q-30 0 -38 14", light(colour, 0.2))
    yield path("M24 0 C14 -20 -10 -14 -20 0 C-10 14 14 20 24 0", fade(colour, mix(colour, RUBY, 0.7)))
    yield circle(14, -3, 2.2, INK)


def sparkle(radius):
    return star(radius, WHITE, 4, 0.24)


@drawing
def tassel(colour=GOLD):
    yield symmetric("M0 0 L4 10 L9 36 L0 38", lit(colour))
    yield circle(0, 8, 6, ball(colour))


def scatter(count, rx, ry):
    """Points spread evenly but not regularly over an ellipse, like the seeds of a sunflower."""
    points = (polar(((i + 0.5) / count) ** 0.5, i * 137.5) for i in range(count))
    return sorted(((x * rx, y * ry) for x, y in points), key=lambda point: point[1])
