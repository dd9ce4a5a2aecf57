"""Sofas, armchairs, daybeds and cushions."""

from parts.motifs import flower, leaf, shadow
from parts.patterns import draped
from parts.vessels import plate
from vector.art import drawing, group
from vector.paint import CREAM, GOLD, INK, LAPIS, SAFFRON, WALNUT, ball, dark, light, lit, turned, veil
from vector.shapes import (arch, circle, diamond, ellipse, fan, lathe, line, pair, rect, round_arch, row, slab, spaced,
                           star, symmetric)


@drawing
def cushion(colour, emblem=None):
    yield symmetric("M0 -92 Q28 -92 52 -100 Q42 -50 52 0 Q28 -6 0 -6", ball(colour))
    yield (emblem or group(diamond(30, 30, CREAM), star(15, colour))).at(0, -49)


@drawing
def bolster(colour, length=150):
    yield slab(length, -56, 56, lit(colour), 26)
    yield pair(rect(length * 0.27, -55, 9, 54, GOLD))
    yield flower(15, CREAM).at(0, -28)


def turned_leg(height, wood=WALNUT):
    return lathe([(7, 0), (11, -height * 0.2), (8, -height * 0.35), (16, -height * 0.75), (12, -height)], turned(wood))


@drawing
def camel_back(width, colour, height=330):
    h = width / 2 - 30
    back = symmetric(f"M0 {-height} C{h * 0.45} {-height} {h * 0.45} {54 - height} {h * 0.8} {50 - height} "
                     f"Q{h} {50 - height} {h} -120", lit(colour))
    button = group(diamond(27, 34).outline(dark(colour, 0.16), 2), circle(0, 0, 5, GOLD))
    yield back.outline(dark(GOLD), 22)
    yield back.edged(GOLD, 14)
    yield row(button, (round(h / 36) - 1) * 54, round(h / 36), (-height - 110) / 2)
    yield fan(leaf(36, lit(GOLD)), 70, 5).at(0, 2 - height)


@drawing
def shell_back(width, colour, height=340):
    for share in (1, 0.75, 0.5, 0.25, 0):
        petal = round_arch(width * 0.19, height - 110 - 80 * share * share, turned(colour))
        yield pair(petal.at(share * width * 0.3, -110, turn=share * 13))


@drawing
def arched_back(width, cloth, panels=3, height=340):
    step = (width - 70) / panels
    for i in sorted(range(panels), key=lambda i: -abs(i * 2 - panels + 1)):
        x = (i - (panels - 1) / 2) * step
        panel = arch(step, height - 110 - (40 if x else 0))
        yield group(draped(cloth, panel), panel.outline(WALNUT, 13)).at(x, -110)


@drawing
def square_back(width, cloth, height=290):
    yield draped(cloth, slab(width - 70, -height, height - 100, radius=36))


@drawing
def sofa(back, width, colour, cushions=(), wood=WALNUT):
    half, places = width / 2, max(1, round(width / 200))
    place = (width - 120) / places
    yield shadow(half, 44)
    yield pair(turned_leg(52, wood).at(half - 50, 0))
    yield back
    yield slab(width - 60, -104, 52, lit(dark(colour, 0.1)), 10)
    yield (rect(60 - half + i * place, -150, place, 58, lit(light(colour, 0.12)), 22) for i in range(places))
    yield (pillow.at(side * (half - 125), -136, 1, side * 11) for side, pillow in zip((-1, 1), cushions))
    yield pair(rect(half - 68, -180, 56, 130, turned(colour), 16), circle(half - 36, -178, 37, ball(colour)),
               flower(14, GOLD, dark(GOLD), 8).at(half - 36, -178))
    yield slab(width - 24, -62, 20, lit(wood), 8)
    yield row(circle(0, 0, 3.5, GOLD), width - 60, round(width / 26), -52)


@drawing
def spindle_rail(width, wood):
    yield row(turned_leg(110, wood), width - 40, round(width / 38))


@drawing
def lattice_rail(width, wood):
    yield row(group(star(50).outline(wood, 7), star(20, wood)), width - 100, round(width / 96), -55)


@drawing
def arched_rail(width, wood):
    count = round(width / 74)
    yield row(group(arch(width / count, 104).outline(wood, 10), diamond(8, 12, GOLD).at(0, -70)),
              width - width / count, count)


@drawing
def panel_rail(width, wood):
    yield slab(width, -110, 110, lit(wood))
    yield row(plate(40, LAPIS), width - 110, round(width / 100), -55)


@drawing
def daybed(rail, wood, cloth, pillows, width=440):
    """The wooden platform of courtyards and tea houses, spread with a rug."""
    half = width / 2
    post = group(slab(20, -130, 140, turned(wood), 4), circle(0, -140, 15, ball(wood)))
    yield shadow(half, 50).at(0, -10)
    yield pair(turned_leg(70, dark(wood)).at(half - 56, -36), turned_leg(84, wood).at(half - 18, 0))
    back = group(rail(width - 70, wood), slab(width - 60, -122, 16, lit(wood), 6), pair(post.at(half - 32, 0)))
    yield back.at(0, -150)
    yield slab(width, -98, 30, lit(wood), 5)
    yield symmetric(f"M0 -156 L{half - 30} -156 L{half} -98", lit(wood))
    yield draped(cloth.scaled(0.55), symmetric(f"M0 -154 L{half - 52} -154 L{half - 30} -98 L{half - 30} -52"))
    yield slab(width - 60, -98, 46, veil(INK, 0.25, 0))
    yield row(line("M0 0 L0 12", CREAM, 4), width - 66, round(width / 13), -51)
    yield (pillow.at(x, -134, 0.9) for pillow, x in zip(pillows, spaced(110 - half, half - 110, len(pillows))))


@drawing
def pouffe(cloth):
    yield shadow(74)
    yield draped(cloth.scaled(0.45), slab(150, -84, 88, radius=36))
    yield ellipse(0, -70, 66, 20, ball(cloth.ground))
    yield flower(26, CREAM, SAFFRON, 8).stretched(1.3, 0.4).at(0, -71)
