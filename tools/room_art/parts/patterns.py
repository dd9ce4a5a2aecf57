"""Repeating surfaces: tiles, papers, cloths, paving and stained glass."""

import math
from dataclasses import dataclass

from parts.motifs import boteh, flower, leaf, sprig
from vector.art import Art, drawing, group
from vector.paint import (CREAM, FLAME, GOLD, INK, LAPIS, LEAF, RUBY, SAFFRON, TURQUOISE, WALNUT, WHITE, dark, fade,
                          light, mix, veil)
from vector.reshape import clip
from vector.shapes import arch, circle, diamond, pair, path, polygon, rect, regular, ring, row, scallop, slab, star


@dataclass(frozen=True)
class Pattern:
    ground: str
    cell: Art
    across: float
    down: float
    staggered: bool = False

    def over(self, box):
        """Whole cells that cover `box`, laid out from its middle."""
        columns, rows = math.ceil(box.width / 2 / self.across) + 1, math.ceil(box.height / 2 / self.down)
        course = row(self.cell, 2 * columns * self.across, 2 * columns + 1)
        x, y = (box.left + box.right) / 2, (box.top + box.bottom) / 2
        return group(course.at(x + (self.across / 2 if self.staggered and i % 2 else 0), y + i * self.down)
                     for i in range(-rows, rows + 1))

    def inside(self, outline):
        """Cut to a convex shape."""
        return group(outline.filled(self.ground), clip(self.over(outline.box), outline))

    def scaled(self, scale):
        return Pattern(self.ground, self.cell.at(0, 0, scale), self.across * scale, self.down * scale, self.staggered)


@drawing
def draped(pattern, outline):
    """A patterned shape with the shading and edge of a solid thing."""
    yield pattern.inside(outline)
    yield outline.filled(veil(INK, 0, 0.24)).edged(dark(pattern.ground, 0.55), 3)


def star_tiles(ground, colour, heart=SAFFRON):
    cell = group(star(48, colour).edged(light(ground, 0.7), 2.5), star(26, light(ground, 0.85)), star(14, heart),
                 diamond(11, 11, heart).at(48, 48))
    return Pattern(ground, cell, 96, 96)


def flower_tiles(ground, petals, heart=SAFFRON):
    cell = group(slab(92, -46, 92).outline(dark(ground, 0.14), 2), ring(leaf(26, TURQUOISE), 22, 4).at(0, 0, turn=45),
                 flower(25, petals, heart, 8), diamond(9, 9, petals).at(-46, -46))
    return Pattern(ground, cell, 92, 92)


def bricks(colour, width=96, height=38):
    tones = (colour, light(colour, 0.14), dark(colour, 0.07))
    cell = group(rect(width * (i - 1.5) + 2, 2 - height / 2, width - 4, height - 4, tone)
                 for i, tone in enumerate(tones))
    return Pattern(light(colour, 0.5), cell, width * 3, height, True)


def basket_weave(colour, inset):
    def block(tone):
        return group(rect(-32, y, 64, 20, tone) for y in (-32, -10, 12))

    cell = group(block(colour).at(-34, 0), block(dark(colour, 0.1)).at(34, 0, turn=90),
                 diamond(10, 10, inset).at(-68, -34))
    return Pattern(light(colour, 0.55), cell, 136, 68, True)


def paisley(ground, colour, heart=SAFFRON):
    return Pattern(ground, group(boteh(62, colour, heart), diamond(6, 9, colour).at(52, 0)), 104, 86, True)


def sprigs(ground, head, stem=LEAF):
    return Pattern(ground, sprig(head, stem).at(0, -8), 124, 96, True)


def stripes(ground, colour, thread=GOLD):
    cell = group(slab(36, -101, 202, colour), pair(rect(23, -101, 3, 202, thread)),
                 [diamond(7, 12, ground).at(0, y) for y in (-50, 50)])
    return Pattern(ground, cell, 90, 200)


def trellis(ground, colour, heart=None):
    return Pattern(ground, group(diamond(48, 64).outline(colour, 4), flower(13, heart or colour, ground, 4)), 96, 128)


def zigzag(ground, first, second):
    def band(colour):
        return polygon([(-31, -16), (0, 4), (31, -16), (31, -2), (0, 18), (-31, -2)], colour)

    return Pattern(ground, group(band(first).at(0, -18), band(second).at(0, 10)), 60, 64)


def kilim(ground, first, second):
    cell = group(diamond(40, 36, first), diamond(27, 24, CREAM), diamond(15, 13, second),
                 diamond(7, 12, CREAM).at(46, 0))
    return Pattern(ground, cell, 92, 52, True)


def checks(ground, colour):
    return Pattern(ground, diamond(52, 52, colour), 104, 104)


def honeycomb(colour, heart):
    cell = group(regular(6, 46, colour), scallop(14, heart, 6))
    return Pattern(light(colour, 0.6), cell, 84, 73, True)


def fish_scales(colour, rim=CREAM):
    cell = group(circle(0, 0, 40, fade(light(colour), dark(colour, 0.25))).edged(rim, 3), circle(0, -20, 5, rim))
    return Pattern(colour, cell, 80, 40, True)


def planks(colour):
    tones = (colour, light(colour, 0.1), dark(colour, 0.08))
    cell = group(rect(i * 60 - 88, -149, 57, 298, tone) for i, tone in enumerate(tones))
    return Pattern(dark(colour, 0.28), cell, 180, 300)


def flagstones(colour, inset):
    cell = group(regular(8, 62, colour, 22.5), diamond(31, 31, inset).at(60, 60))
    return Pattern(dark(colour, 0.2), cell, 120, 120)


def cobbles(colour):
    cell = group(slab(56, -21, 42, colour, 18).at(-30, 0), slab(54, -22, 44, light(colour), 20).at(30, 0))
    return Pattern(dark(colour, 0.2), cell, 120, 48, True)


def arcade(ground, panel, emblem):
    """Blind arches with an emblem in each."""
    cell = group(arch(104, 176, panel).edged(light(ground, 0.6), 5).at(0, 88), emblem.at(0, 14))
    return Pattern(ground, cell, 134, 210)


def mirror_facets(tint):
    facet = group(path("M0 0 L0 -50 L15 -35", WHITE), path("M0 0 L0 -50 L-15 -35", mix(tint, LAPIS, 0.22)))
    return Pattern(tint, group(ring(facet, 0, 8), diamond(13, 13, GOLD).at(-50, -50)), 100, 100)


def leaded(shape, across, down, staggered=False, colours=(RUBY, SAFFRON, LAPIS, LEAF), ground=FLAME):
    """Stained glass: panes of one shape in changing colours."""
    panes = [group(shape.filled(fade(light(colour, 0.35), colour)).edged(WALNUT, 3.5),
                   shape.filled(light(colour, 0.75)).at(0, 0, 0.3)) for colour in colours]
    cell = group(panes[(i + 2 * j) % len(panes)].at((i - 1.5 + staggered * j / 2) * across, (j - 0.5) * down)
                 for j in range(2) for i in range(4))
    return Pattern(ground, cell, across * 4, down * 2)
