"""Sky, mountains and the town beyond the walls. All of it is centred on x = 0."""

from parts.motifs import halo, scatter, sparkle
from parts.plants import cypress
from parts.shell import frieze
from vector.art import drawing
from vector.paint import FLAME, GOLD, LAPIS, LEAF, LIME, SKY, TURQUOISE, WHITE, ball, dark, fade, glow, light
from vector.shapes import arch, circle, diamond, ellipse, line, path, rect, round_arch, row, slab, spaced, symmetric


@drawing
def cloud():
    yield path("M-110 0 C-124 -34 -84 -52 -60 -40 C-54 -92 24 -96 38 -50 C74 -70 124 -40 110 0", fade(WHITE, "#e3f1fb"))


@drawing
def day_sky(horizon):
    yield slab(1080, -300, horizon + 300, fade("#3d9fe6", SKY, "#fff0cf"))
    yield circle(280, 170, 330, glow(WHITE, 0.7))
    yield (cloud().at(x, y, size) for x, y, size in ((-340, 190, 1.1), (330, 330, 0.8), (120, -60, 1.3)))


@drawing
def mountain():
    yield path("M-540 0 L-540 -70 L-380 -130 L-270 -90 L-30 -300 L24 -304 L250 -100 L400 -150 L540 -80 L540 0",
               fade("#8592cf", "#c9d6e8"))
    yield path("M-30 -300 L24 -304 L128 -210 L70 -228 L44 -186 L0 -230 L-50 -184 L-66 -226 L-138 -206", WHITE)


ONION = "M0 -170 C22 -132 104 -122 100 -52 Q98 -18 80 0"


@drawing
def dome(colour=TURQUOISE):
    yield line("M0 -166 L0 -204", GOLD, 5)
    yield circle(0, -186, 8, ball(GOLD))
    yield symmetric(ONION, ball(colour))
    yield (row(diamond(9, 14, light(colour, 0.75)), span, count, y)
           for span, count, y in ((150, 6, -46), (112, 5, -86)))
    yield frieze(172, LAPIS).at(0, 4, 1)


@drawing
def town(wall, lights):
    """Flat roofs and domes, standing on y = 0."""
    for i, x in enumerate(spaced(-490, 490, 9)):
        height = 70 + i * 47 % 70
        yield round_arch(84, 42, light(wall, 0.1)).at(x, 1 - height) if i % 3 == 0 else None
        yield rect(x - 64, -height, 128, height, fade(light(wall, 0.06 * (i % 3)), dark(wall, 0.2)))
        yield row(arch(16, 28, lights), 56, 2 + i % 2, 50 - height).at(x, 0)


@drawing
def garden_view(width, height):
    """What a window shows; its origin is at the sill."""
    yield slab(width, -height, height, fade("#5db8f0", "#bfe8f7", "#fff2cf"))
    yield cloud().at(-width * 0.2, -height * 0.66, 0.45)
    yield mountain().at(0, -height * 0.12, width / 900)
    yield ellipse(0, 0, width * 0.8, height * 0.2, fade(LIME, LEAF))
    yield (cypress(height * tall).at(width * x, 0) for x, tall in ((-0.36, 0.56), (-0.25, 0.42), (0.37, 0.5)))


@drawing
def crescent(radius):
    yield halo(radius * 3, 0.35)
    yield path("M20 -96 C-120 -90 -120 90 20 96 Q60 94 84 56 C-40 90 -70 -50 20 -96", FLAME).at(0, 0, radius / 100)


@drawing
def starry_sky(width, height):
    yield slab(width, -height, height, fade("#111a4d", "#2f3a8f", "#7a56a8", "#f0a08a"))
    yield (sparkle(10).at(x, y - height * 0.58, 0.45 + i * 7 % 5 * 0.2)
           for i, (x, y) in enumerate(scatter(round(width / 13), width * 0.6, height * 0.44)))
