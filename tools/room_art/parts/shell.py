"""The walls, floor and ceiling that every room stands in, and the perspective that they share."""

from dataclasses import dataclass

from parts.decay import bare_bricks, cobweb, crack, rubble, worn
from parts.patterns import Pattern, bricks
from vector.art import Art, drawing, group
from vector.paint import CREAM, FLAME, GOLD, INK, OAK, SAND, STONE, WALNUT, dark, fade, glow, light, lit, turned, veil
from vector.reshape import clip, warp
from vector.shapes import arch, diamond, ellipse, lathe, line, pair, path, polygon, rect, row, slab, spaced, symmetric

MIDDLE = 540
FLOOR_LINE = 1060
CEILING_LINE = 120
DADO_LINE = 850
HORIZON = 160
EYE_DISTANCE = 2200
WALL_SWATCH = (96, 720, 280)
FLOOR_SWATCH = (380, 1330, 320)


def _project(point):
    scale = EYE_DISTANCE / (EYE_DISTANCE - point[1])
    return MIDDLE + point[0] * scale, HORIZON + (FLOOR_LINE - HORIZON) * scale


def on_floor(plan):
    """Lays down a plan whose x is measured from the room's middle and whose y from the back wall."""
    return warp(plan, _project)


@drawing
def floor(pattern):
    yield on_floor(pattern.inside(polygon([(-545, 0), (545, 0), (240, 1245), (-240, 1245)])))
    yield rect(0, FLOOR_LINE, 1080, 1160, pattern.ground).faint(0.22)
    yield ellipse(MIDDLE, 1420, 540, 340, glow(FLAME, 0.3))
    yield rect(0, FLOOR_LINE, 1080, 130, veil(INK, 0.36, 0))
    yield rect(0, 1560, 1080, 660, veil(INK, 0, 0.45))


@drawing
def shabby_floor(pattern):
    yield worn(floor(pattern))
    yield (crack().stretched(1.6, 0.7).at(x, y, 1.3, 50) for x, y in ((260, 1330), (800, 1560), (420, 1780)))
    yield (rubble().at(x, y) for x, y in ((200, 1520), (850, 1440), (660, 1700)))


@drawing
def frieze(width, colour, ornament=None):
    """A narrow ornamented band, centred on its origin."""
    yield slab(width, -17, 34, lit(colour))
    yield row(ornament or diamond(13, 9, light(colour, 0.75)), width - 44, round(width / 44))
    yield (slab(width, y, 5, GOLD) for y in (-19, 14))


@drawing
def beamed_ceiling(wood=WALNUT):
    yield slab(1080, -300, 422, fade(dark(OAK, 0.4), OAK))
    for x in spaced(-450, 450, 7):
        yield polygon([(x - 24, 120), (x + 24, 120), (x * 1.9 + 46, -300), (x * 1.9 - 46, -300)], turned(wood))


@drawing
def tiled_ceiling(pattern):
    yield pattern.inside(slab(1080, -150, 840)).stretched(1, 0.5).at(0, -225)
    yield slab(1080, -300, 420, veil(INK, 0.5, 0.1))


@drawing
def vaulted(view, pattern, rib):
    """`view` seen through a great arch that is faced with `pattern`."""
    opening = symmetric("M0 130 C200 240 540 270 540 660 L540 2220")
    edge = line("M0 130 C200 240 540 270 540 660", rib, 1)
    yield pattern.inside(slab(1080, -300, 960))
    yield slab(1080, -300, 600, veil(INK, 0.55, 0))
    yield clip(view, opening)
    yield pair(edge.outline(INK, 60).faint(0.18).at(0, 16))
    yield (pair(edge.outline(colour, width)) for colour, width in ((dark(rib), 52), (rib, 44), (light(rib, 0.7), 6)))
    yield pair(column(560, light(rib), rib, 64).at(526, 1200))


@drawing
def _side_wall(upper, dado, trim):
    yield path("M470 120 L540 50 L540 1194 L470 1060", dark(upper, 0.22))
    yield path("M470 850 L540 950 L540 1194 L470 1060", dark(dado, 0.25))
    yield (path(f"M470 {y - 18} L540 {y + drop - 21} L540 {y + drop + 21} L470 {y + 18}", dark(trim, 0.25))
           for y, drop in ((CEILING_LINE + 18, -68), (DADO_LINE, 100)))
    yield path("M470 1036 L540 1166 L540 1194 L470 1060", dark(WALNUT))


@drawing
def _back_wall(upper, dado, trim):
    yield upper.inside(slab(940, CEILING_LINE, DADO_LINE - CEILING_LINE))
    yield slab(940, CEILING_LINE, DADO_LINE - CEILING_LINE, upper.ground).faint(0.3)  # calm, behind the furniture
    yield dado.inside(slab(940, DADO_LINE, FLOOR_LINE - DADO_LINE))
    yield ellipse(0, 620, 470, 430, glow(FLAME, 0.4))
    yield slab(940, CEILING_LINE, 300, veil(INK, 0.3, 0))
    yield slab(940, DADO_LINE, 210, veil(INK, 0, 0.25))
    yield (frieze(940, trim).at(0, y) for y in (CEILING_LINE + 18, DADO_LINE))
    yield slab(940, FLOOR_LINE - 24, 24, lit(WALNUT))


@drawing
def wall_damage():
    yield (bare_bricks().at(x, y, size) for x, y, size in ((290, 390, 0.85), (840, 900, 0.9), (200, 950, 0.7)))
    yield (crack().at(x, y, size) for x, y, size in ((780, 400, 1.3), (110, 760, 0.9), (980, 790, 0.8)))
    yield (ellipse(x, y, 170, 130, glow(WALNUT, 0.25)) for x, y in ((780, 420), (260, 760)))


@dataclass
class Interior:
    """A room's architecture, which stays the same under every wall covering. Its parts are centred on x = 0."""

    ceiling: Art = None
    fixtures: Art = None
    vault: tuple = None  # pattern and rib colour of an arch in place of the ceiling

    def wall(self, upper, dado, trim):
        walls = group(_back_wall(upper, dado, trim), pair(_side_wall(upper.ground, dado.ground, trim)), self.fixtures)
        return (vaulted(walls, *self.vault) if self.vault else group(self.ceiling, walls)).at(MIDDLE, 0)

    @drawing
    def shabby(self, ground):
        plaster = Pattern(SAND, slab(40, -201, 402, dark(SAND, 0.04)), 110, 400)
        yield ground
        yield worn(self.wall(plaster, bricks(STONE, 150, 70), OAK))
        yield wall_damage()
        yield None if self.vault else pair(cobweb().at(-470, 156).faint(0.6)).at(MIDDLE, 0)


@drawing
def niche(width, height, colour, contents=None):
    """An arched recess with a shelf."""
    yield arch(width + 36, height + 36, INK).faint(0.14).at(2, 24)
    yield arch(width + 26, height + 16, lit(CREAM))
    yield arch(width, height, fade(dark(colour, 0.45), colour)).edged(GOLD, 3)
    yield contents
    yield slab(width + 46, -2, 16, lit(CREAM), 5)


@drawing
def column(height, colour, capital=GOLD, width=50):
    yield slab(width, -height, height, turned(colour))
    yield row(line(f"M0 -60 L0 {80 - height}", dark(colour, 0.2), 2), width / 2, 3)
    yield lathe([(width * 0.8, 0), (width * 0.85, -24), (width * 0.55, -56)], turned(capital))
    for tier in range(3):
        span = width * (1.2 + tier * 0.4)
        yield slab(span, 48 - height - tier * 24, 24, turned(capital), 4)
        yield row(arch(12, 16, dark(capital, 0.35)), span - 24, 3 + tier, 70 - height - tier * 24)
