"""Pottery, copperware and what is served in them."""

from parts.motifs import flower, halo, leaf, rosette
from parts.patterns import basket_weave, draped
from vector.art import drawing, group
from vector.paint import (COPPER, CREAM, FLAME, GOLD, OAK, ORANGE, RUBY, SAFFRON, TURQUOISE, WHITE, WINE, ball, dark,
                          fade, light, lit, turned)
from vector.shapes import circle, diamond, ellipse, lathe, line, pair, path, round_arch, row, slab, symmetric

URN = ((24, 0), (22, -10), (50, -52), (48, -88), (20, -116), (20, -134), (32, -146))
JAR = ((32, 0), (54, -34), (56, -72), (34, -102), (38, -116))
BOTTLE = ((22, 0), (42, -26), (36, -62), (12, -88), (9, -140), (18, -158))
PLANTER = ((36, 0), (50, -40), (56, -78), (62, -92))
BOWL = ((28, 0), (30, -8), (64, -28), (78, -58))
GOBLET = ((38, 0), (12, -16), (14, -34), (52, -62), (58, -100), (66, -112))


@drawing
def vessel(profile, colour, ornament=None):
    """A turned pot with a rim and, on its belly, an ornament."""
    lip, top = profile[-1]
    belly = max(profile[1:-1], key=lambda point: point[0])[1]
    yield lathe(profile, turned(colour))
    yield slab(lip * 2 + 6, top - 4, 9, turned(light(colour, 0.2)), 4)
    yield ornament and ornament.at(0, max(belly, top * 0.55))


def painted(profile, colour, ink=CREAM):
    return vessel(profile, colour, group(pair(leaf(22, ink).at(12, 3, turn=75)), flower(15, ink, SAFFRON, 8)))


@drawing
def ewer(colour=COPPER):
    yield line("M-12 -124 C-72 -136 -70 -60 -36 -50", dark(colour, 0.2), 7)
    yield path("M34 -30 C70 -44 52 -100 78 -122 L68 -126 C40 -106 52 -64 30 -56", lit(colour))
    yield vessel(BOTTLE, colour, diamond(14, 18, light(colour, 0.5)))


@drawing
def teapot(colour=WHITE):
    yield line("M-28 -46 C-64 -54 -60 -12 -30 -16", dark(colour, 0.2), 6)
    yield path("M28 -14 Q52 -18 60 -52 L50 -52 Q44 -34 28 -36", lit(colour))
    yield circle(0, -66, 6, ball(GOLD))
    yield lathe([(20, 0), (37, -22), (32, -48), (8, -62)], ball(colour))
    yield flower(13, RUBY if colour == WHITE else CREAM).at(0, -28)


@drawing
def tea_glass():
    yield ellipse(0, -2, 24, 6, lit(WHITE))
    yield lathe([(9, -3), (13, -14), (9, -28), (14, -44)], fade(CREAM, ORANGE, WINE)).edged(GOLD, 1.5)


@drawing
def fruit_bowl(piece, colour=TURQUOISE):
    yield (piece.at(x, y) for x, y in ((0, -104), (-24, -84), (24, -84), (-46, -64), (46, -64), (0, -66)))
    yield vessel(BOWL, colour, row(diamond(7, 9, CREAM), 72, 5))


@drawing
def plate(radius, colour, ink=CREAM):
    """Seen from the front, as on a wall."""
    yield circle(0, 0, radius, ball(ink))
    yield rosette(radius * 0.86, colour, ink)


@drawing
def cauldron(colour=COPPER):
    yield pair(ellipse(58, -52, 14, 9).outline(dark(colour), 5))
    yield circle(0, -98, 8, ball(GOLD))
    yield round_arch(96, 24, turned(colour)).at(0, -70)
    yield vessel(((44, 0), (60, -22), (50, -60), (52, -70)), colour)


@drawing
def steam():
    yield (line("M0 0 C-18 -24 18 -40 0 -68", WHITE, 8).at(x, y).faint(0.45) for x, y in ((-14, 0), (14, -14)))


@drawing
def candle(height=60):
    yield halo(44).at(0, -height - 14)
    yield slab(13, -height, height, turned(CREAM), 3)
    yield leaf(28, fade(FLAME, ORANGE)).at(0, -height)


@drawing
def tulip_lamp(colour=RUBY):
    """A candlestick with a glass shade."""
    yield halo(90).at(0, -140)
    yield lathe([(30, 0), (9, -16), (7, -44), (15, -60), (6, -76), (10, -100)], turned(GOLD))
    yield lathe([(10, -98), (28, -120), (22, -156), (33, -184)], turned(colour))
    yield leaf(40, FLAME).at(0, -112)


@drawing
def basket(contents=None, colour=OAK):
    yield contents
    yield draped(basket_weave(colour, colour).scaled(0.3), symmetric("M0 -70 L74 -70 Q70 -10 52 0"))
    yield slab(158, -78, 15, lit(colour), 7)


@drawing
def tea_service():
    yield teapot().at(0, 0)
    yield pair(tea_glass().at(82, 8))
