"""Instruments for watching the sky, each on its stand."""

from parts.motifs import flower, fruit, halo, shadow
from vector.art import drawing, group
from vector.paint import (CREAM, FLAME, GOLD, LAPIS, LIME, NAVY, RUBY, SAFFRON, SAND, SKY, WALNUT, ball, dark, lit,
                          turned)
from vector.reshape import clip
from vector.shapes import circle, diamond, ellipse, lathe, line, pair, path, polygon, rect, ring, star


@drawing
def tripod(height, wood=WALNUT):
    yield shadow(90)
    yield line(f"M0 {-height} L0 -22", dark(wood), 12)
    yield pair(line(f"M0 {-height} L72 0", wood, 14), fruit(10, GOLD).at(72, 0))
    yield fruit(17, GOLD).at(0, -height)


@drawing
def pedestal(height, wood=WALNUT):
    yield shadow(70)
    yield lathe([(62, 0), (50, -16), (14, -34), (24, -height * 0.55), (11, -height * 0.85), (26, -height)],
                turned(wood))


@drawing
def telescope(body=GOLD, bands=WALNUT):
    tube = group(rect(x, -r, 96, 2 * r, lit(body), 4) for x, r in ((50, 14), (-40, 22), (-130, 30)))
    rings = [rect(x, -r, 14, 2 * r, lit(bands), 4) for x, r in ((140, 18), (48, 25), (-44, 33), (-138, 36))]
    yield tripod(190)
    yield group(tube, rings).at(0, -220, turn=28)


@drawing
def astrolabe(face=NAVY):
    yield pedestal(130)
    yield group(flower(26, lit(GOLD), face, 5).at(0, -108), circle(0, 0, 98, ball(GOLD)),
                ring(line("M0 0 L0 10", WALNUT, 3), 93, 36), circle(0, 0, 78, face), star(74).outline(GOLD, 3),
                circle(0, -18, 46).outline(GOLD, 7), diamond(9, 94, lit(CREAM)).at(0, 0, turn=50),
                fruit(10, RUBY)).at(0, -224)


@drawing
def armillary():
    yield pedestal(130, LAPIS)
    yield group(halo(90), fruit(28, SAFFRON),
                [ellipse(0, 0, 98, ry).outline(colour, width).at(0, 0, turn=turn)
                 for ry, turn in ((98, 0), (30, 24), (30, -40), (44, 90))
                 for colour, width in ((dark(GOLD), 11), (GOLD, 7))],
                diamond(6, 130, lit(GOLD)).at(0, 0, turn=24)).at(0, -228)


@drawing
def globe(sea, markings):
    sphere = circle(0, 0, 86)
    yield pedestal(120)
    yield group(sphere.filled(ball(sea)), clip(markings, sphere),
                line("M0 -102 C136 -102 136 102 0 102", GOLD, 11), fruit(9, GOLD).at(0, -102)).at(0, -222, turn=18)


def continents():
    return group(path("M-80 -40 Q-50 -84 -10 -62 Q10 -40 -22 -24 Q-10 20 -36 56 Q-60 20 -56 -10", lit(LIME)),
                 path("M14 -40 Q50 -70 86 -30 Q80 20 52 12 Q50 50 26 44 Q30 0 8 -8", lit(SAND)))


def constellations():
    stars = ((-58, -10), (-30, -48), (6, -26), (44, -44), (56, 6), (14, 26), (-20, 56))
    return group(polygon(stars).outline(SKY, 2), [star(13, FLAME, 5, 0.45).at(x, y) for x, y in stars])
