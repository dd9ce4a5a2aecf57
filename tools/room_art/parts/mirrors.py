"""Looking glasses. Their origin is the foot of the frame."""

from parts.decay import crack, worn
from parts.motifs import fruit, leaf, rose, sprig
from parts.patterns import draped
from parts.vessels import plate
from parts.windows import framed
from vector.art import drawing, group
from vector.paint import GOLD, OAK, RUBY, WALNUT, WHITE, fade, lit
from vector.shapes import arch, circle, ellipse, fan, pair, rect, ring, slab


@drawing
def mirror(outline, frame=GOLD):
    box = outline.box
    gleams = [slab(width, -400, 800, WHITE).faint(0.55).at(x, box.top / 2, turn=32)
              for x, width in ((-30, 34), (16, 11))]
    yield framed(outline, group(outline.filled(fade("#e6f8ff", "#a5d3ec")), gleams), frame, 18)


def oval_mirror(frame=GOLD):
    crest = fan(leaf(52, lit(frame)), 72, 7)
    return group(crest.at(0, -236), crest.at(0, -6, 0.6, 180), mirror(ellipse(0, -122, 88, 118), frame))


def tiled_mirror(tiles):
    return group(draped(tiles.scaled(0.4), arch(226, 290)), mirror(arch(146, 208)).at(0, -34))


def sun_mirror(frame=GOLD):
    rays = group(ring(leaf(62, lit(frame), 0.3), 78, 16), ring(fruit(8, RUBY), 112, 16).at(0, 0, turn=11.25))
    return group(rays.at(0, -138), mirror(circle(0, -138, 80), frame))


def shuttered_mirror(colour):
    shutter = group(rect(82, -214, 66, 214, lit(colour), 6), [sprig(rose(15)).at(115, y, 0.9) for y in (-166, -70)])
    return group(pair(shutter), plate(40, colour).at(0, -226), mirror(slab(150, -214, 208), WALNUT))


def cracked_mirror():
    return group(worn(mirror(slab(140, -190, 190), OAK)), crack().at(0, -96, 1.1)).at(0, 0, turn=6)
