"""Trees, bushes and pot plants."""

from parts.decay import crack, dead_tree, worn
from parts.motifs import flower, fruit, leaf, scatter, shadow
from parts.vessels import PLANTER, vessel
from vector.art import drawing, group
from vector.paint import (CLAY, CREAM, EMERALD, LEAF, LIME, OAK, ORANGE, PLUM, RUBY, WALNUT, dark, fade, light, lit,
                          mix, turned)
from vector.shapes import ellipse, fan, lathe, line, pair, scallop, slab, spaced, symmetric


@drawing
def foliage(rx, ry, colour=LEAF, crop=None, crop_count=9):
    """A leafy crown around its origin, perhaps with fruit or blossom."""
    tuft = min(rx, ry) * 0.44
    yield ellipse(0, ry * 0.06, rx * 0.88, ry * 0.88, dark(colour, 0.35))
    for x, y in reversed(scatter(17, rx - tuft * 0.7, ry - tuft * 0.7)):
        tone = light(colour, 0.16) if y < -ry * 0.25 else dark(colour, 0.14) if y > ry * 0.25 else colour
        yield scallop(tuft, fade(light(tone, 0.2), dark(tone, 0.28)), 9, 1.18).edged(dark(tone), 1.5).at(x, y)
    yield (leaf(tuft * 0.42, light(colour, 0.38)).at(x, y, turn=x * 7) for x, y in scatter(22, rx * 0.85, ry * 0.85))
    if crop:
        yield (crop.at(-x, y) for x, y in scatter(crop_count, rx * 0.86, ry * 0.82))


@drawing
def tree(crop=None, colour=LEAF, rx=170, ry=150):
    yield symmetric("M0 -200 L44 -290 L58 -280 Q14 -200 15 -120 Q14 -30 30 0", turned(WALNUT))
    yield foliage(rx, ry, colour, crop, 13).at(0, -230 - ry * 0.8)


@drawing
def cypress(height=480, colour=EMERALD):
    body = group(slab(20, -50, 50, turned(WALNUT)),
                 lathe([(14, -30), (58, -90), (62, -200), (36, -350), (0, -480)], turned(colour)),
                 [leaf(44, light(colour, 0.25), 0.2).at(x * (1 - (150 - y) / 520), y - 205, turn=x / 3)
                  for x, y in scatter(18, 56, 160)])
    yield body.at(0, 0, height / 480)


@drawing
def frond(length, colour=LEAF):
    """A palm leaf that arches to the right."""
    yield line(f"M0 0 Q0 {-length * 0.8} {length * 0.4} {-length}", dark(colour), 4)
    for t in spaced(0.3, 1, 9):
        leaflets = fan(leaf(length * (0.36 - t * 0.16), fade(light(colour, 0.2), dark(colour, 0.15)), 0.16), 48, 2)
        yield leaflets.at(0.4 * length * t * t, -length * (1.6 * t - 0.6 * t * t), turn=t * t * 62)


@drawing
def palm_crown(length, colour=LEAF, spread=(44, 18, -6)):
    yield (pair(frond(length * (1 - angle / 220), dark(colour, max(0, angle) / 260)).at(0, 0, turn=angle))
           for angle in spread)


@drawing
def date_palm():
    yield (symmetric("M0 -40 L25 -46 L17 0", turned(OAK)).at(0, -i * 38, 1 - i * 0.02) for i in range(10))
    yield palm_crown(190, LEAF, (80, 50, 22, -6)).at(0, -380)
    yield pair(fruit(8, ORANGE).at(22 + x, y - 356) for x, y in scatter(9, 14, 24))


@drawing
def willow():
    strand = group(leaf(36, LIME if i % 2 else LEAF, 0.2).at(0, i * 24, turn=165 + i % 2 * 30) for i in range(9))
    yield tree(None, mix(LEAF, LIME, 0.4), 160, 110)
    yield (strand.at(x, abs(x) * 0.35 - 380 + i % 2 * 40) for i, x in enumerate(spaced(-156, 156, 12)))


@drawing
def bouquet(head, count=7, height=130, spread=34):
    """Stems that fan out from the origin."""
    yield fan(leaf(height * 0.72, lit(LEAF), 0.16), spread + 14, 6)
    for i, angle in enumerate(spaced(-spread, spread, count)):
        reach = height * (0.78 if i % 2 else 1)
        yield group(line(f"M0 0 L0 {-reach}", EMERALD, 3.5), head.at(0, -reach)).at(0, 0, turn=angle)


def hyacinth(colour=PLUM):
    return group(flower(8, light(colour, 0.15 + i % 3 * 0.14), CREAM, 5).at(x, y)
                 for i, (x, y) in enumerate(scatter(14, 13, 32)))


@drawing
def standard_tree(crop):
    """A small clipped tree for a pot."""
    yield line("M0 0 Q-8 -60 0 -130", WALNUT, 11)
    yield foliage(104, 98, LEAF, crop).at(0, -170)


def geranium(colour=RUBY):
    head = group(flower(10, colour, light(colour), 5).at(x, y) for x, y in scatter(5, 12, 11))
    return foliage(72, 58, LEAF, head, 6).at(0, -42)


@drawing
def potted(plant, pot):
    yield shadow(pot.box.width * 0.5)
    yield plant.at(0, pot.box.top + 10)
    yield pot


def dead_plant():
    return worn(potted(dead_tree().at(0, 0, 0.55), vessel(PLANTER, CLAY, crack().at(0, 0, 0.45))))


@drawing
def vine(span, crop=None, colour=LEAF):
    """A leafy runner from -span/2 to span/2."""
    spots = spaced(-span / 2, span / 2, round(span / 36))
    tones = (dark(colour, 0.15), colour, light(colour, 0.2))
    yield (fan(leaf(44, tones[i % 3]), 70, 3).at(x, i % 3 * 9 - 9, turn=i * 130) for i, x in enumerate(spots))
    if crop:
        yield (crop.at(x, 4 + i % 2 * 16) for i, x in enumerate(spots[1::2]))


def grapes():
    return group(fruit(8, PLUM).at(x * 13, y * 12) for y in (3, 2, 1, 0) for x in spaced(-1.5 + y / 2, 1.5 - y / 2, 4))
