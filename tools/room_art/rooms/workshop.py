"""The weaving workshop: a carpet half made, and the wool for the rest of it."""

from parts.carpets import carpet, garden_carpet, medallion_carpet, tribal_carpet
from parts.decay import cobweb, dust_sheet, rubble, ruined, worn
from parts.garlands import swag
from parts.motifs import boteh, flower, fruit, leaf, pomegranate, shadow, tassel
from parts.patterns import (basket_weave, bricks, checks, cobbles, draped, honeycomb, kilim, paisley, planks, sprigs,
                            star_tiles, trellis, zigzag)
from parts.plants import tree
from parts.scenery import garden_view
from parts.seating import turned_leg
from parts.shell import FLOOR_SWATCH, MIDDLE, Interior, beamed_ceiling, floor, shabby_floor
from parts.vessels import JAR, basket, painted, plate, vessel
from parts.windows import DIAMOND_GLASS, window
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (CLAY, COPPER, CREAM, EMERALD, FLAME, GOLD, INK, LAPIS, LEAF, NAVY, OAK, ORANGE, PLUM, ROSE,
                          RUBY, SAFFRON, SAND, SILVER, SKY, STONE, TURQUOISE, WALNUT, WHITE, WINE, ball, dark, light,
                          lit, turned)
from vector.reshape import clip
from vector.shapes import arch, circle, ellipse, lathe, line, pair, ring, round_arch, row, slab, spaced, star, symmetric

DYES = (RUBY, SAFFRON, LAPIS, EMERALD, ROSE, TURQUOISE, ORANGE, PLUM)


@drawing
def _yarn_ball(colour):
    yield fruit(28, colour)
    yield (line(f"M-22 {y} Q0 {y - 14} 22 {y}", light(colour, 0.4), 2.5).at(0, 0, turn=-30) for y in (-8, 4, 15))


@drawing
def _frame(wood, crown=None):
    yield crown and crown.at(0, -630)
    yield pair(slab(34, -640, 640, turned(wood), 6).at(226, 0), slab(90, -24, 24, lit(wood), 6).at(226, 0),
               fruit(22, wood).at(226, -652))
    yield (slab(520, y, 38, lit(wood), 16) for y in (-616, -96))


@drawing
def _loom(weave, woven, frame):
    yield shadow(270, 40)
    yield slab(400, -590, 510, INK).faint(0.3)
    yield row(line("M0 -590 L0 -80", CREAM, 3), 390, 40)
    yield clip(weave.at(0, -330, 0.8), slab(420, -80 - woven, woven))
    yield slab(440, -96 - woven, 10, lit(SAND), 4)
    yield frame
    yield (group(line("M0 -30 L0 0", colour, 3), _yarn_ball(colour).at(0, 14, 0.7)).at(x, -560)
           for colour, x in zip(DYES, spaced(-150, 150, 5)))


def _looms():
    picture = group(garden_view(380, 520).at(0, 260), tree(pomegranate(20)).at(0, 240, 0.7))
    gable = draped(star_tiles(WALNUT, OAK).scaled(0.5), arch(440, 80)).at(0, 20)
    return [_loom(medallion_carpet(RUBY, NAVY, 500, 620), 370, _frame(OAK)),
            _loom(garden_carpet(LAPIS, WINE, 500, 620), 340, _frame(WALNUT, gable)),
            _loom(tribal_carpet(ORANGE, NAVY, 500, 620), 310,
                  _frame(TURQUOISE, row(arch(40, 44, lit(GOLD)), 360, 8, 18))),
            _loom(carpet(checks(SKY, SKY), EMERALD, flower(18, CREAM), picture, 500, 620), 400,
                  _frame(CREAM, plate(52, RUBY)))]


def _skein(colour):
    tones = (dark(colour, 0.25), colour, light(colour, 0.25), colour)
    loops = [lathe([(1, 0), (12 - i * 2, 30), (27 - i * 5, 104), (2, 146 - i * 5)]).outline(tone, 6)
             for i, tone in enumerate(tones)]
    return group(loops, slab(32, 28, 9, CREAM, 4))


def _braid(colour):
    return group([ellipse(0, 0, 24, 15, lit(colour)).at(0, y, turn=-35) for y in range(18, 130, 20)],
                 tassel(colour).at(0, 124))


def _yarns():
    def along_rod(make):
        return group(slab(940, -8, 16, lit(WALNUT), 7),
                     [make(DYES[i % 8]).at(x, 0) for i, x in enumerate(spaced(-420, 420, 13))])

    def cone(colour):
        return group(slab(10, -2, 20, SAND), draped(zigzag(colour, light(colour), colour).scaled(0.3),
                                                    symmetric("M0 14 L14 14 L29 116")))

    balls = [group(line(f"M0 0 L0 {drop}", colour, 3), _yarn_ball(colour).at(0, drop + 20))
             for colour, drop in zip(DYES, (16, 54) * 4)]
    return [along_rod(_skein), along_rod(_braid), swag(balls, 470, 40, 12, WALNUT), along_rod(cone)]


@drawing
def _spinning_wheel(spoke, count, wood, wool):
    yield shadow(140)
    yield pair(line("M90 -70 L116 0", wood, 15))
    yield line("M-30 -296 L106 -160 L-10 -104", CREAM, 2.5)
    yield group(ring(spoke, 0, count), circle(0, 0, 100).outline(dark(wood), 21), circle(0, 0, 100).outline(wood, 15),
                fruit(17, GOLD)).at(-30, -196)
    yield line("M-66 -80 L-30 -196 L6 -80", dark(wood, 0.15), 12)
    yield (slab(12, -220, 140, turned(wood), 5).at(106, 0), ellipse(106, -170, 24, 40, ball(wool)))
    yield slab(270, -88, 24, lit(wood), 8)


def _wheels():
    return [_spinning_wheel(turned_leg(96, CREAM).stretched(0.6, 1), 10, WALNUT, RUBY),
            _spinning_wheel(leaf(96, lit(SAFFRON), 0.22), 8, TURQUOISE, ROSE),
            _spinning_wheel(circle(0, -54, 40).outline(GOLD, 6), 6, LAPIS, LEAF),
            _spinning_wheel(boteh(76, CREAM, LAPIS).at(0, -54), 6, RUBY, SAFFRON)]


@drawing
def _vats(vat, dyes):
    for dye, (x, y) in zip(dyes, ((10, -90), (-70, 0), (74, 24))):
        top = vat.box.top
        yield group(shadow(70), vat, ellipse(0, top + 5, vat.box.width * 0.4, 14, ball(dye)).edged(CREAM, 5),
                    line(f"M10 {top + 4} L40 {top - 60}", OAK, 8)).at(x, y)


def _dye_works():
    barrel = group(draped(planks(OAK).scaled(0.4), lathe([(52, 0), (66, -60), (58, -124)])),
                   [slab(126, y, 10, lit(SILVER), 4) for y in (-34, -98)])
    kinds = (painted(((36, 0), (66, -50), (64, -100), (52, -130)), TURQUOISE), barrel,
             vessel(((50, 0), (70, -30), (60, -84), (68, -100)), COPPER, row(star(10, FLAME), 80, 3)),
             draped(star_tiles(LAPIS, TURQUOISE).scaled(0.45), symmetric("M0 -116 L68 -116 L54 0")))
    return [_vats(vat, DYES[i:i + 3]) for i, vat in enumerate(kinds)]


def _finished_rugs():
    cloths = [kilim(RUBY, NAVY, SAFFRON), paisley(LAPIS, CREAM), zigzag(SAFFRON, WINE, CREAM), trellis(EMERALD, GOLD)]
    upright = [group(draped(cloth.scaled(0.45), slab(64, -230, 230, radius=12)),
                     ellipse(0, -226, 30, 11, dark(cloth.ground)).edged(CREAM, 4)) for cloth in cloths]
    folded = [draped(cloth.scaled(0.45), slab(300 - i * 24, -44, 44, radius=20)).at(0, -i * 40)
              for i, cloth in enumerate(cloths)]
    trestle = group(pair(line("M130 -190 L156 0", WALNUT, 15)), slab(330, -204, 18, lit(WALNUT), 8),
                    medallion_carpet(LAPIS, RUBY, 480, 360).at(0, -118, 0.5))
    return [group(shadow(160), kind) for kind in (
        group(folded), group([roll.at(x, -14, turn=x / 4) for roll, x in zip(upright, (-60, 60, -20, 24))],
                             basket().stretched(1.6, 1.3)),
        trestle, group(roll.at(x, y, 1.1, 90)
                       for roll, (x, y) in zip(upright, ((-150, -36), (-100, -100), (-136, -164)))))]


def build():
    interior = Interior(beamed_ceiling(OAK), pair(window(round_arch(110, 230), DIAMOND_GLASS, 140, 1).at(372, 780)))
    walls = [interior.wall(bricks(CREAM, 130, 54), kilim(CLAY, WINE, TURQUOISE), CLAY),
             interior.wall(planks(SAND), zigzag(LAPIS, SAFFRON, CREAM), LAPIS),
             interior.wall(kilim("#a9dcd6", "#7fc6c0", CREAM).scaled(1.3), bricks(CLAY), WINE),
             interior.wall(sprigs("#fbd98a", flower(15, WHITE)), basket_weave(EMERALD, SAFFRON), EMERALD)]
    floors = [planks(OAK), basket_weave(SAND, RUBY), honeycomb(CLAY, CREAM), cobbles(STONE)]
    old_loom = group(ruined(_frame(OAK), 2), worn(row(line("M0 -580 Q30 -400 -6 -260", CREAM, 3), 260, 6)),
                     cobweb().at(-196, -584))
    return Room("کارگاه قالی‌بافی", interior.shabby(shabby_floor(planks(STONE))), [
        Item("loom", "دار قالی", 4, 4, (540, 850), _looms(), old_loom, (540, 1190)),
        Item("wall", "دیوار", 4, 2, (860, 900), walls, swatch=(290, 720, 280)),
        Item("floor", "کف‌پوش", 4, 1, (370, 1260), [floor(boards) for boards in floors], swatch=FLOOR_SWATCH),
        Item("yarn", "کلاف‌ها", 5, 3, (540, 370), _yarns(), worn(swag([_yarn_ball(ROSE)], 470, 40, 3, WALNUT)),
             (MIDDLE, 310),
             (410, 270, 260)),
        Item("wheel", "چرخ نخ‌ریسی", 5, 5, (200, 1200), _wheels(), dust_sheet(240, 220), (200, 1390)),
        Item("vats", "خمره‌های رنگ", 5, 6, (880, 1230), _dye_works(), group(ruined(vessel(JAR, CLAY), -10), rubble()),
             (890, 1360)),
        Item("rugs", "قالی‌های آماده", 5, 7, (560, 1400), _finished_rugs(), None, (560, 1510)),
    ])
