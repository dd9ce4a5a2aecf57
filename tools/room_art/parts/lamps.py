"""Hanging lights. Their origin is the top of the lamp; the chain rises from there."""

from parts.motifs import halo, leaf, sparkle
from parts.patterns import kilim
from parts.vessels import painted
from vector.art import drawing, group
from vector.paint import (AQUA, FLAME, GOLD, LAPIS, RUBY, SAFFRON, SKY, TURQUOISE, WHITE, ball, dark, fade, glow, light,
                          lit, turned)
from vector.shapes import circle, diamond, ellipse, lathe, line, pair, ring, round_arch, row, slab, star, symmetric


@drawing
def chain(length):
    yield line(f"M0 {-length} L0 6", dark(GOLD, 0.35), 5)
    yield (ellipse(0, 0, 5, 9, lit(GOLD)).at(0, -y) for y in range(8, length, 26))
    yield lathe([(30, 0), (22, 12), (6, 20)], turned(GOLD)).at(0, -length - 4)


def hung(lamp, length=260, scale=1):
    return group(halo(170 * scale).at(0, 80 * scale), chain(length), lamp.at(0, 0, scale))


def _drop():
    return diamond(7, 14, fade(WHITE, AQUA)).edged(SKY, 1)


@drawing
def chandelier(light_source, arms=((70, 96), (140, 76))):
    for reach, y in arms:
        yield pair(line(f"M0 110 C{reach * 0.4} {y + 70} {reach} {y + 70} {reach} {y}", dark(GOLD, 0.15), 7),
                   light_source.at(reach, y), ellipse(reach, y, 20, 6, lit(GOLD)), _drop().at(reach * 0.8, y + 66))
    yield lathe([(5, 0), (16, 26), (7, 56), (26, 104), (10, 136), (2, 156)], turned(GOLD))
    yield _drop().at(0, 172, 1.3)


@drawing
def crystal_tiers(tiers=3):
    yield pair(line(f"M0 0 Q{x * 0.3} 46 {x} 60", GOLD, 3) for x in (50, 125))
    for tier in reversed(range(tiers)):
        span, y = 250 - tier * 190 / tiers, 60 + tier * 36
        yield row(_drop().at(0, 0, 1.35), span - 12, round(span / 21), y + 26)
        yield slab(span + 10, y - 4, 13, turned(GOLD), 6)
    yield (sparkle(16).at(x, y) for x, y in ((-84, 92), (50, 128), (104, 80)))


@drawing
def lantern(glass=SAFFRON, metal=GOLD):
    yield symmetric("M0 50 L50 50 L38 140 L0 140", fade(FLAME, glass)).edged(dark(metal), 4)
    yield pair(line("M19 50 L15 140", dark(metal), 4))
    yield leaf(44, WHITE).at(0, 122)
    yield symmetric("M0 -4 C8 20 44 16 56 54", turned(metal))
    yield symmetric("M0 176 Q10 152 44 146 L44 138", turned(metal))


@drawing
def mosaic_globe(colour=TURQUOISE):
    globe = circle(0, 76, 58)
    yield kilim(colour, SAFFRON, RUBY).scaled(0.5).inside(globe)
    yield globe.filled(glow(FLAME, 0.85)).edged(dark(GOLD), 3)
    yield lathe([(5, 0), (14, 14), (32, 28)], turned(GOLD))
    yield lathe([(28, 126), (10, 140), (2, 160)], turned(GOLD))


@drawing
def star_lantern(colour=SAFFRON):
    yield star(74, ball(colour), 8, 0.56).edged(dark(GOLD), 4).at(0, 72)
    yield ring(leaf(40, FLAME, 0.2), 18, 8).at(0, 72)
    yield circle(0, 72, 13, WHITE)


@drawing
def glass_shade(glass):
    shade = round_arch(230, 100)
    yield circle(0, 112, 28, ball(FLAME))
    yield group(glass.scaled(0.62).inside(shade), shade.outline(dark(GOLD), 5)).at(0, 108)
    yield row(_drop(), 216, 11, 124)


@drawing
def bell_shade(colour):
    yield circle(0, 104, 26, ball(FLAME))
    yield lathe([(12, 0), (22, 26), (66, 56), (92, 102)], turned(colour))
    yield row(circle(0, 0, 5, light(colour, 0.8)), 140, 8, 88)


@drawing
def oil_lamp(colour=LAPIS):
    """A glass vase lamp on three chains."""
    yield (line(f"M0 0 L{x} 110", GOLD, 3) for x in (-52, 0, 52))
    yield painted(((26, 0), (20, -12), (54, -40), (48, -66), (26, -80), (44, -118)), colour, FLAME).at(0, 170)


def cluster(lamps, reach=130, length=260, scale=0.75, rise=0):
    """Three lamps, the middle one lowest. Under a vault the outer chains are shorter by `rise`."""
    spots = ((-reach, -44), (reach, -44), (0, 20))
    return group(hung(lamp, length + y - (rise if x else 0), scale).at(x, y) for lamp, (x, y) in zip(lamps, spots))
