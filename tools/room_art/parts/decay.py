"""How things look after years of neglect."""

from parts.motifs import leaf, shadow
from parts.patterns import bricks
from vector.art import drawing, group
from vector.paint import CLAY, CREAM, DUST, INK, LIME, OAK, ball, channels, dark, fade, light, lit, mix
from vector.reshape import recolour, without_halos
from vector.shapes import circle, fan, line, pair, path, polar, polygon, rect, row, slab, spaced


def _dusty(colour):
    grey = f"{round(sum(channels(colour)) / 3):02x}"
    return mix(mix(colour, "#" + grey * 3, 0.42), DUST, 0.3)


def worn(*parts):
    return recolour(group(parts), _dusty)


@drawing
def crack():
    yield line("M0 -70 L14 -38 L-6 -12 L12 22 L2 44 L16 72", dark(DUST, 0.4), 3)
    yield line("M-6 -12 L-34 2 L-42 28", dark(DUST, 0.5), 2.5)


@drawing
def patch():
    yield slab(64, -26, 52, light(DUST, 0.35), 5).at(0, 0, turn=-10)
    yield row(line("M0 -7 L0 7", INK, 2), 44, 4, -25).at(0, 0, turn=-10)
    yield row(line("M0 -7 L0 7", INK, 2), 44, 4, 25).at(0, 0, turn=-10)


@drawing
def cobweb():
    """Hangs in a top left corner."""
    angles = spaced(90, 180, 5)
    yield (line("M0 0 L0 -190", CREAM, 2).at(0, 0, turn=angle) for angle in angles)
    for reach in (55, 105, 160):
        sags = " ".join("Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*polar(reach * 0.86, angle - 11), *polar(reach, angle))
                        for angle in angles[1:])
        yield line(f"M{reach} 0 {sags}", CREAM, 2)


@drawing
def bare_bricks():
    hole = polygon([(-110, -20), (-70, -62), (30, -70), (104, -30), (112, 24), (40, 66), (-76, 52)])
    yield hole.outline(light(DUST, 0.6), 12)
    yield bricks(mix(CLAY, DUST, 0.6), 62, 28).inside(hole)


@drawing
def rubble():
    stone = polygon([(-20, 0), (-14, -15), (6, -20), (22, -6), (16, 4)], lit(light(DUST, 0.2)))
    yield (stone.at(x, y, size, x) for x, y, size in ((-50, 0, 0.7), (0, 8, 1.2), (44, -6, 0.6), (70, 16, 0.8)))


@drawing
def weeds():
    yield fan(leaf(62, mix(LIME, DUST, 0.65), 0.1), 55, 6)


@drawing
def board(length):
    yield slab(length, -20, 40, lit(mix(OAK, DUST, 0.6)), 3)
    yield pair(circle(length / 2 - 18, 0, 4, INK))


@drawing
def crate(width=200, height=140):
    wood = mix(OAK, DUST, 0.6)
    yield shadow(width / 2)
    yield slab(width, -height, height, lit(dark(wood, 0.2)))
    yield (slab(width, -height * i / 3, height / 3 - 6, lit(wood)) for i in (1, 2, 3))
    yield pair(rect(width / 2 - 22, -height, 22, height, lit(light(wood, 0.1))))


@drawing
def dust_sheet(width, height):
    """Something forgotten under a cloth."""
    cloth = light(DUST, 0.45)
    heap = group(path("M-100 0 Q-88 -40 -84 -78 Q-70 -104 -30 -94 Q10 -84 44 -100 Q82 -100 86 -62 Q88 -30 100 0 "
                      "Q70 10 44 2 Q10 12 -20 2 Q-60 12 -100 0", fade(cloth, dark(cloth, 0.2))),
                 [path(f"M{x} -80 Q{x * 1.2} -30 {x * 1.3 - 6} 2 L{x * 1.3 + 6} 2", dark(cloth, 0.25))
                  for x in (-52, -8, 48)])
    yield shadow(width / 2)
    yield heap.stretched(width / 200, height / 100)
    yield patch().at(width * 0.14, -height * 0.45)


@drawing
def bare_bulb(cord=330):
    yield line(f"M0 {-cord} Q14 {-cord / 2} 0 40", dark(DUST, 0.6), 4)
    yield circle(0, 84, 26, ball(light(DUST, 0.6)))
    yield slab(24, 34, 30, lit(dark(DUST)), 4)


@drawing
def dead_tree():
    bark = dark(DUST, 0.3)
    yield line("M0 0 Q-10 -90 6 -170", bark, 18)
    yield (line(bough, bark, 9) for bough in ("M6 -170 Q-4 -230 -40 -280", "M4 -150 Q60 -180 76 -250",
                                             "M-2 -100 Q-60 -130 -84 -200"))
    yield (line(twig, bark, 5) for twig in ("M-12 -230 L22 -290", "M52 -196 L104 -204", "M-58 -150 L-48 -210"))


@drawing
def ruined(art, tilt=0):
    """A piece of furniture as it was found: grey, cracked and leaning."""
    box = art.box
    yield worn(without_halos(art)).at(0, 0, turn=tilt)
    yield crack().at(box.width * 0.1, box.top * 0.4, min(1, -box.top / 330))
