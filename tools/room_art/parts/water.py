"""Pools and fountains."""

from parts.decay import crack, rubble, weeds, worn
from parts.motifs import fish, leaf, shadow
from parts.vessels import GOBLET, vessel
from vector.art import drawing, group
from vector.paint import AQUA, DUST, LEAF, ROSE, STONE, TURQUOISE, WHITE, dark, fade, light, lit
from vector.reshape import warp
from vector.shapes import circle, ellipse, fan, line, pair

WATER = fade("#1596c4", "#3fd0dc", "#9af0e6")


@drawing
def pool(outline, rim=STONE, side=TURQUOISE, floating=None, depth=36):
    """`outline` is the pool seen from above, around its origin."""
    flat = 0.42
    outline = warp(outline, lambda point: (point[0] * (1 + point[1] / 2000), point[1]))  # narrower at the back
    yield shadow(outline.box.width / 2, outline.box.height * flat * 0.62).at(0, 14)
    yield (outline.filled(side if y % 12 else light(side, 0.2)).edged(dark(side, 0.12), 1).stretched(1, flat).at(0, -y)
           for y in range(0, depth, 4))
    surface = group(outline.filled(lit(light(rim, 0.3))), outline.filled(dark(side, 0.35)).at(0, 0, 0.86),
                    outline.filled(WATER).at(0, 14, 0.82),
                    [circle(0, 14, radius).outline(WHITE, 3).faint(0.45) for radius in (64, 104, 140)])
    yield surface.stretched(1, flat).at(0, -depth)
    yield floating and floating.at(0, -depth)


@drawing
def jet(height, reach):
    """Water that rises from the origin and falls back around it."""
    for share in (1, 0.55):
        arc = f"M0 0 C{reach * share * 0.2} {-height * 1.3} {reach * share} {-height * 1.3} {reach * share} 30"
        yield pair(line(arc, AQUA, 8).faint(0.7), line(arc, WHITE, 3))
    yield pair(circle(reach + x, 26 + y, 4, WHITE) for x, y in ((12, -8), (-10, 6), (20, 8)))


@drawing
def spout(colour=STONE, height=90):
    yield vessel(GOBLET, colour).at(0, 0, 0.55)
    yield jet(height, 70).at(0, -62)


@drawing
def goldfish():
    yield (fish().stretched(side, 0.7).at(x, y) for x, y, side in ((-120, 14, 1), (110, 34, -1), (130, -14, 1)))


@drawing
def lily():
    yield ellipse(0, 2, 38, 13, lit(LEAF))
    yield fan(leaf(34, lit(ROSE)), 66, 5)


@drawing
def dry_pool(outline):
    yield worn(shadow(outline.box.width / 2, 110), [outline.filled(lit(STONE)).stretched(1, 0.42).at(0, -y)
                                                    for y in (0, 12, 24)],
               outline.filled(fade(dark(DUST, 0.5), DUST)).stretched(0.85, 0.35).at(0, -24))
    yield crack().at(30, -20, 1.2, 75)
    yield rubble().at(-90, -10)
    yield weeds().at(140, 0)
