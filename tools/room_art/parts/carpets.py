"""Carpets, seen from above and centred on their origin."""

from parts.decay import patch, rubble, worn
from parts.motifs import boteh, flower, leaf, rosette, sprig, tulip
from parts.patterns import Pattern, kilim, paisley, stripes
from parts.shell import on_floor
from vector.art import drawing, group
from vector.paint import CREAM, LIME, OAK, ROSE, SAFFRON, SAND, WALNUT, dark, light, mix
from vector.reshape import clip
from vector.shapes import circle, diamond, ring, row, scallop, slab, spaced, star


@drawing
def _bordered(width, length, border, ornament):
    yield (row(slab(5, -12, 24, CREAM), width - 10, round(width / 14), y) for y in (-length / 2, length / 2))
    yield slab(width, -length / 2, length, dark(border)).edged(dark(border, 0.5), 3)
    yield slab(width - 20, 10 - length / 2, length - 20, border).edged(SAFFRON, 3)
    yield (row(ornament, width - 72, round(width / 52), y) for y in (36 - length / 2, length / 2 - 36))
    yield (ornament.at(side * (width / 2 - 36), y) for side in (-1, 1)
           for y in spaced(36 - length / 2, length / 2 - 36, round(length / 52))[1:-1])


@drawing
def carpet(field, border, ornament, centre=None, width=620, length=640):
    """`field` is the pattern inside the border, `centre` what lies on top of it."""
    inner = slab(width - 128, 64 - length / 2, length - 128)
    yield _bordered(width, length, border, ornament)
    yield field.inside(inner)
    yield centre and clip(centre, inner)
    yield inner.filled(dark(field.ground, 0.15)).faint(0.25)  # so that furniture stands out against it
    yield inner.outline(CREAM, 6)


def _blossoms(ground, petals):
    cell = group(ring(leaf(15, mix(ground, LIME, 0.6)), 7, 4).at(0, 0, turn=45), flower(10, petals, SAFFRON, 5))
    return Pattern(ground, cell, 66, 46, True)


def medallion_carpet(ground, border, width=620, length=640):
    corners = [rosette(width * 0.17, border, light(ground, 0.45)).at(x * (width / 2 - 64), y * (length / 2 - 64))
               for x in (-1, 1) for y in (-1, 1)]
    centre = group(corners, rosette(min(width, length) * 0.27, border, light(ground, 0.45)))
    return carpet(_blossoms(ground, CREAM), border, flower(18, CREAM, ground), centre, width, length)


def garden_carpet(ground, border, width=620, length=640):
    """Square beds, each with a plant of its own."""
    beds = ((light(ground, 0.16), sprig(tulip(40, ROSE), LIME)), (ground, boteh(58, SAND, border)),
            (dark(ground, 0.2), flower(26, SAFFRON, border, 8)))
    cell = group(group(slab(76, -38, 76, colour), plant.at(0, -3, 0.9)).at(82 * (i - 1), 0)
                 for i, (colour, plant) in enumerate(beds))
    return carpet(Pattern(dark(ground, 0.35), cell, 246, 82, True), border, star(18, SAFFRON), None, width, length)


def tribal_carpet(ground, border, width=620, length=640):
    ornament = group(diamond(21, 21, CREAM), diamond(10, 10, ground))
    return carpet(kilim(ground, border, SAFFRON).scaled(1.4), border, ornament, None, width, length)


def paisley_carpet(ground, border, width=620, length=640):
    ornament = boteh(38, CREAM, ground)
    return carpet(paisley(ground, border, SAFFRON).scaled(0.8), border, ornament, None, width, length)


@drawing
def round_carpet(ground, border, radius=310):
    yield scallop(radius * 0.96, border, 28, 1.08).edged(CREAM, 4)
    yield ring(flower(17, CREAM, ground), radius * 0.85, 28)
    yield circle(0, 0, radius * 0.75, ground).edged(SAFFRON, 6)
    yield ring(boteh(54, CREAM, border), radius * 0.6, 16)
    yield rosette(radius * 0.45, dark(ground, 0.25), light(ground, 0.4))


def laid(plan, depth=510):
    return on_floor(plan.at(0, depth))


@drawing
def threadbare_mat():
    yield worn(laid(carpet(stripes(SAND, OAK), WALNUT, diamond(8, 8, SAND), None, 400, 360).at(0, 0, turn=7), 540))
    yield patch().stretched(1.4, 0.8).at(380, 1420)
    yield rubble().at(850, 1520)
    yield rubble().at(200, 1580)
