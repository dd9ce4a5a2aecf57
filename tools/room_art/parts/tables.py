"""Low tables, each with something standing on it."""

from parts.motifs import rosette, shadow, tassel
from parts.patterns import draped
from parts.seating import turned_leg
from vector.art import Group, drawing, group
from vector.paint import CREAM, GOLD, OAK, TURQUOISE, WALNUT, ball, dark, light, lit, turned
from vector.shapes import (arch, circle, diamond, ellipse, lathe, line, pair, regular, ring, row, scallop, slab, star,
                           symmetric)

TOP = -130


@drawing
def _round_top(radius, colour, inlay):
    yield ellipse(0, TOP + 14, radius, radius * 0.27, lit(dark(colour, 0.2)))
    yield ellipse(0, TOP, radius, radius * 0.27, lit(light(colour, 0.1)))
    yield ring(diamond(8, 12, inlay), radius * 0.84, 24).stretched(1, 0.27).at(0, TOP)


@drawing
def pedestal_table(things, wood=WALNUT, top=CREAM):
    yield shadow(130)
    yield pair(line("M6 -44 C50 -64 56 -6 92 -6", dark(wood, 0.1), 17))
    yield lathe([(10, -14), (26, -44), (13, -72), (24, -112)], turned(wood))
    yield _round_top(160, top, TURQUOISE)
    yield things.at(0, TOP + 8)


@drawing
def inlaid_table(things, wood=WALNUT, inlay=TURQUOISE):
    """Eight-sided, with an arch in each side."""
    side = group(slab(116, -112, 122, lit(wood)), arch(74, 76, dark(wood, 0.65)).edged(GOLD, 3).at(0, 9),
                 row(star(11, CREAM), 80, 4, -86))
    yield shadow(140)
    yield pair(Group((side,), (0.66, -0.2, 0, 1, 96, -12)))
    yield side
    yield group(regular(8, 160, lit(wood), 22.5).at(0, 40), regular(8, 160, lit(OAK), 22.5),
                rosette(128, inlay, CREAM)).stretched(1, 0.27).at(0, TOP - 10)
    yield things.at(0, TOP)


@drawing
def tray_table(things, metal=GOLD):
    yield shadow(130)
    yield pair(line("M-86 -112 L92 -4", dark(WALNUT), 19), line("M-86 -112 L92 -4", WALNUT, 14))
    yield circle(0, -60, 10, ball(metal))
    yield group(scallop(160, lit(dark(metal, 0.2)), 20, 1.1).at(0, 30), scallop(160, lit(metal), 20, 1.1),
                rosette(124, dark(metal, 0.12), light(metal, 0.5), metal)).stretched(1, 0.27).at(0, TOP + 4)
    yield things.at(0, TOP + 10)


@drawing
def clothed_table(things, cloth, wood=WALNUT, width=330):
    half = width / 2
    yield shadow(half)
    yield pair(turned_leg(80, dark(wood)).at(half - 56, -24), turned_leg(96, wood).at(half - 22, 6))
    yield symmetric(f"M0 -164 L{half - 28} -164 L{half} -104", lit(light(wood, 0.15)))
    yield slab(width, -104, 24, lit(wood), 4)
    yield draped(cloth.scaled(0.45), symmetric(f"M0 -165 L{half - 70} -165 L{half - 50} -104 L{half - 54} -78 L0 -36"))
    yield tassel().at(0, -38, 0.8)
    yield things.at(0, TOP + 4)
