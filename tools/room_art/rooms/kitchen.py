"""The kitchen: a hearth, a dresser and shelves of preserves."""

from parts.decay import bare_bulb, board, crate, ruined, worn
from parts.lamps import bell_shade, glass_shade, hung, lantern, star_lantern
from parts.motifs import fruit, leaf, pomegranate, scatter, shadow, tulip
from parts.patterns import (basket_weave, bricks, checks, draped, flagstones, flower_tiles, honeycomb, kilim, paisley,
                            sprigs, star_tiles, stripes, trellis, zigzag)
from parts.seating import pouffe, turned_leg
from parts.shell import FLOOR_SWATCH, WALL_SWATCH, Interior, beamed_ceiling, floor, frieze, niche, shabby_floor
from parts.tables import clothed_table, inlaid_table, pedestal_table, tray_table
from parts.vessels import JAR, basket, cauldron, ewer, fruit_bowl, painted, plate, steam, tea_service, teapot
from parts.windows import FLOWER_GLASS, HONEYCOMB_GLASS, curtain_rod, framed, window
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (AQUA, CLAY, COPPER, CREAM, DUST, EMERALD, FLAME, GOLD, INK, LAPIS, LEAF, LIME, NAVY, OAK,
                          ORANGE, RUBY, SAFFRON, SAND, SILVER, SKY, STONE, TURQUOISE, WALNUT, WHITE, WINE, ball, dark,
                          fade, light, lit, turned)
from vector.shapes import (arch, circle, ellipse, fan, line, pair, path, polar, rect, round_arch, row, slab, spaced,
                           star, symmetric)


@drawing
def _fire_door(outline):
    yield outline.filled(fade(INK, WINE, ORANGE)).edged(dark(GOLD, 0.2), 7)
    yield fan(leaf(62, fade(SAFFRON, ORANGE)), 30, 3).at(0, -6)
    yield fan(leaf(36, FLAME), 20, 2).at(0, -6)


@drawing
def _hood(surface, trim):
    yield draped(surface, slab(150, -1020, 400))
    yield draped(surface, symmetric("M0 -640 L80 -640 L170 -490"))
    yield frieze(364, trim).at(0, -480)


@drawing
def _hearth(surface, trim, opening):
    yield shadow(180)
    yield _hood(surface, trim)
    yield draped(surface, slab(330, -240, 240))
    yield _fire_door(opening).at(0, -24)
    yield slab(364, -262, 28, lit(CREAM), 8)
    yield (cauldron().at(-66, -262), teapot(trim).at(86, -262), steam().at(-66, -370))


@drawing
def _range(colour):
    yield shadow(180)
    yield slab(56, -1020, 780, turned(COPPER))
    yield (slab(70, y, 16, turned(GOLD), 4) for y in (-820, -600, -400))
    yield pair(turned_leg(50, GOLD).at(134, 0))
    yield slab(330, -250, 210, lit(colour), 22)
    yield row(fruit(11, GOLD), 240, 5, -220)
    yield pair(_fire_door(slab(116, -104, 104, radius=14)).at(74, -72))
    yield slab(354, -268, 24, lit(NAVY), 10)
    yield (cauldron(SILVER).at(-96, -268), teapot().at(100, -268), steam().at(-96, -376))


@drawing
def _clay_oven():
    yield shadow(180)
    yield slab(100, -1020, 640, turned(CLAY))
    yield (frieze(112, TURQUOISE).at(0, y) for y in (-760, -540))
    yield round_arch(330, 310, ball(light(CLAY, 0.15))).at(0, -130)
    yield (star(15, TURQUOISE).at(*polar(124, angle)).at(0, -256) for angle in spaced(-100, 100, 9))
    yield _fire_door(round_arch(160, 150)).at(0, -160)
    yield draped(bricks(CLAY, 70, 32), slab(350, -136, 136))
    yield slab(370, -156, 24, lit(CREAM), 8)


def _cold_stove():
    flue = line("M0 -200 L0 -420 L44 -500", dark(DUST, 0.4), 46)
    iron = group(pair(turned_leg(50, DUST).at(96, 0)), slab(250, -220, 180, lit(DUST), 14),
                 round_arch(130, 110, INK).at(0, -66), slab(274, -236, 22, lit(dark(DUST)), 8))
    return group(shadow(140), flue, ruined(iron, -3), worn(cauldron()).at(-70, -232, 0.7, -8))


def _preserves(colour):
    return group(slab(50, -66, 66, turned(colour), 13), [circle(x, y - 30, 6, light(colour, 0.45))
                                                         for x, y in scatter(5, 16, 22)],
                 slab(44, -78, 16, lit(CREAM), 5))


def _crockery():
    return [row(plate(33, LAPIS), 150, 3, -34),
            group(_preserves(colour).at(x, 0) for colour, x in ((RUBY, -70), (SAFFRON, 0), (LEAF, 70))),
            group(teapot(TURQUOISE).at(-40, 0), painted(JAR, LAPIS).at(64, 0, 0.6))]


@drawing
def _dresser(crown, wood, doors):
    """`crown` is the outline of the open upper part."""
    shelves = [group(things, slab(290, 0, 10, lit(wood))).at(0, -14 - 104 * i) for i, things in enumerate(_crockery())]
    yield shadow(160)
    yield pair(turned_leg(34, wood).at(124, 0))
    yield framed(crown, group(slab(300, -420, 420, fade(dark(wood, 0.55), dark(wood, 0.2))), shelves), wood).at(0, -244)
    yield slab(300, -230, 200, lit(wood), 6)
    yield pair(draped(doors, rect(8, -208, 124, 158, radius=8)), fruit(8, GOLD).at(22, -130))
    yield slab(324, -248, 22, lit(light(wood, 0.2)), 7)


def _dressers():
    return [_dresser(arch(270, 400), TURQUOISE, flower_tiles(CREAM, RUBY).scaled(0.66)),
            _dresser(slab(270, -330, 330), WALNUT, star_tiles(WALNUT, OAK).scaled(0.6)),
            _dresser(round_arch(270, 390), CREAM, trellis(SKY, WHITE, LAPIS).scaled(0.55)),
            _dresser(symmetric("M0 -390 L136 -320 L136 0"), RUBY, sprigs(CREAM, tulip(36)).scaled(0.66))]


@drawing
def _shelf(things, wood=WALNUT):
    yield pair(path("M70 10 L86 10 L86 52 Q72 40 70 10", lit(wood)))
    yield things
    yield slab(236, 0, 16, lit(wood), 5)


@drawing
def _rack(things):
    yield curtain_rod(230)
    for thing, x in zip(things, (-80, 0, 80)):
        yield group(line("M0 0 L0 30", dark(GOLD), 4), thing).at(x, 0)


def _shelves():
    plates, jars, pots = _crockery()
    pans = [group(slab(11, 20, 70, turned(WALNUT), 5), fruit(size, COPPER).at(0, 80 + size),
                  circle(0, 80 + size, size * 0.7).outline(light(COPPER), 3)) for size in (30, 42, 34)]
    strings = [group(piece.at(i % 2 * 16 - 8, 40 + i * 26) for i in range(6))
               for piece in (leaf(44, lit(RUBY), 0.22).at(0, -14, turn=170), fruit(16, CREAM), pomegranate(16))]
    return [group(_shelf(jars), _shelf(pots).at(0, -140)), _rack(pans).at(0, -190),
            niche(200, 250, LAPIS, group(ewer().at(-36, 0), painted(JAR, TURQUOISE).at(56, 0, 0.6))).at(0, 30),
            group(_shelf(plates, OAK).at(0, -190), _rack(strings).at(0, -160))]


def _tables():
    rice = group(ellipse(0, -4, 84, 20, lit(LAPIS)), round_arch(124, 52, ball(WHITE)).at(0, -6),
                 round_arch(66, 22, SAFFRON).at(0, -38), steam().at(0, -66))
    bread = group(ellipse(0, 0, 26, 62, ball(SAFFRON)).at(x, -76, turn=x) for x in (-34, 34, 0))
    tops = [clothed_table(rice, checks(CREAM, RUBY)), pedestal_table(basket(bread).at(0, 0, 0.8), WALNUT, AQUA),
            tray_table(fruit_bowl(fruit(22, LIME), LAPIS).at(0, 0, 0.9), COPPER), inlaid_table(tea_service(), LAPIS)]
    seats = [kilim(TURQUOISE, RUBY, NAVY), stripes(RUBY, SAFFRON), paisley(LAPIS, CREAM), zigzag(SAFFRON, RUBY, CREAM)]
    return [group(top, pair(pouffe(cloth).at(240, 26, 0.85))) for top, cloth in zip(tops, seats)]


def build():
    interior = Interior(beamed_ceiling(), window(arch(150, 210), HONEYCOMB_GLASS, 110, 2).at(10, 810))
    walls = [interior.wall(flower_tiles(CREAM, "#7fa8e0", CREAM), bricks(TURQUOISE), LAPIS),
             interior.wall(bricks("#bfe6d4"), zigzag(CREAM, EMERALD, SAFFRON), EMERALD),
             interior.wall(sprigs("#ffe9a8", fruit(13)), star_tiles(TURQUOISE, LAPIS), CLAY),
             interior.wall(honeycomb("#fbe3cd", "#f0ac88"), checks(CREAM, RUBY).scaled(0.6), RUBY)]
    floors = [checks(CREAM, "#5fb9b2"), honeycomb(CLAY, SAND), flagstones(CREAM, LAPIS), basket_weave(OAK, CREAM)]
    stoves = [_hearth(star_tiles(LAPIS, TURQUOISE).scaled(0.6), TURQUOISE, arch(160, 170)), _range(RUBY), _clay_oven(),
              _hearth(bricks(CLAY, 70, 32), EMERALD, round_arch(210, 150))]
    lamps = [hung(bell_shade(COPPER), 190), hung(glass_shade(FLOWER_GLASS), 190, 0.85),
             hung(lantern(ORANGE, TURQUOISE), 190, 0.8), hung(star_lantern(), 190, 0.9)]
    old_dresser = group(crate(260, 180), crate(190, 130).at(10, -182, turn=-3))
    return Room("آشپزخانه", interior.shabby(shabby_floor(checks(STONE, SAND))), [
        Item("stove", "اجاق", 2, 4, (270, 1020), stoves, _cold_stove(), (270, 1150),
             swatch=(20, 660, 500)),
        Item("cabinet", "گنجه", 2, 5, (820, 1020), _dressers(), old_dresser, (830, 1160, 0.88)),
        Item("wall", "کاشی دیوار", 3, 2, (550, 900), walls, swatch=WALL_SWATCH),
        Item("floor", "کف‌پوش", 3, 1, (220, 1290), [floor(tiles) for tiles in floors], swatch=FLOOR_SWATCH),
        Item("shelf", "طاقچه", 3, 3, (820, 450), _shelves(), board(220).at(0, -60, turn=14), (820, 520, 0.9)),
        Item("table", "میز غذا", 3, 7, (540, 1320), _tables(), crate(240), (540, 1450, 1.15), (330, 1110, 420)),
        Item("lamp", "چراغ", 3, 6, (550, 400), lamps, bare_bulb(190), (550, 310), (420, 250, 260)),
    ], rate_us_at=2)
