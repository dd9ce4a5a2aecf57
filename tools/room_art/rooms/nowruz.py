"""The dining room, laid for the new year."""

from parts.carpets import garden_carpet, laid, medallion_carpet, paisley_carpet
from parts.decay import crack, worn
from parts.garlands import bulb, paper_lantern, pennant, swag
from parts.instruments import pedestal
from parts.mirrors import cracked_mirror, oval_mirror, shuttered_mirror, sun_mirror, tiled_mirror
from parts.motifs import bird, fish, flower, fruit, leaf, rose, scatter, shadow, sparkle, sprig, tassel, tulip
from parts.patterns import (Pattern, arcade, checks, draped, fish_scales, flower_tiles, honeycomb, mirror_facets,
                            paisley, planks, sprigs, star_tiles, stripes, trellis, zigzag)
from parts.plants import bouquet, foliage, hyacinth, potted
from parts.scenery import garden_view
from parts.seating import turned_leg
from parts.shell import MIDDLE, WALL_SWATCH, Interior, floor, frieze, niche, tiled_ceiling
from parts.vessels import BOTTLE, BOWL, JAR, basket, candle, painted, tulip_lamp, vessel
from parts.windows import (DIAMOND_GLASS, FLOWER_GLASS, STAR_GLASS, boarded_window, curtain_rod, drape, framed,
                           sunburst, valance, window)
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (AQUA, CLAY, CREAM, EMERALD, GOLD, JEWELS, LAPIS, LEAF, LIME, MINT, NAVY, OAK, PLUM, ROSE,
                          RUBY, SAFFRON, SAND, SILVER, SKY, TURQUOISE, WALNUT, WHITE, WINE, ball, dark, fade, light,
                          lit)
from vector.reshape import clip, warp
from vector.shapes import arch, circle, ellipse, fan, line, pair, polar, round_arch, row, slab, spaced, symmetric

TABLE_PLACE = (540, 1470)
TABLE_TOP = symmetric("M0 -340 L330 -340 L420 -150")


def _dish(heap, colour):
    return group(shadow(46), heap.at(0, -34), vessel(BOWL, colour).at(0, 0, 0.62))


@drawing
def _seven_dishes(colour):
    """Apples, garlic, sumac, oleaster, samanu, coins and vinegar, and painted eggs among them."""
    def piled(piece):
        return group(piece.at(x, y) for x, y in ((0, -28), (-20, -8), (20, -8)))

    heaps = (piled(fruit(20, RUBY)), piled(group(leaf(30, CREAM), fruit(16, CREAM))), round_arch(80, 30, ball(WINE)),
             piled(ellipse(0, 4, 17, 12, ball(CLAY))), round_arch(80, 22, ball(WALNUT)),
             piled(fruit(14, GOLD).at(0, 6)))
    yield vessel(BOTTLE, PLUM).at(0, -172, 0.55)
    yield (_dish(heap, colour).at(x, -166) for heap, x in zip(heaps, (-330, -220, -110, 110, 220, 330)))
    yield (ellipse(x, -166, 12, 16, ball(shell)) for x, shell in ((-42, ROSE), (42, SKY)))


@drawing
def _table(cloth, runner, hem, dishes):
    yield pair(turned_leg(110).at(370, 0))
    yield draped(cloth.scaled(0.7), slab(840, -150, 96))
    yield hem.at(0, -56)
    yield TABLE_TOP.filled(lit(cloth.ground))
    yield warp(runner, lambda point: (point[0] * (1 + point[1] / 1500), point[1] * 0.5 - 245))
    yield _seven_dishes(dishes)


def _tables():
    def runner(pattern, edge):
        field = slab(690, -160, 320, radius=20)
        return group(pattern.scaled(0.6).inside(field), field.outline(edge, 12))

    tables = [
        _table(paisley(WINE, GOLD, CREAM), runner(paisley(RUBY, SAFFRON, WINE), GOLD), row(tassel(), 820, 21),
               TURQUOISE),
        _table(trellis(CREAM, GOLD), runner(trellis(WHITE, SAND), GOLD), valance(840, ROSE, 7, 40), GOLD),
        _table(star_tiles(LAPIS, TURQUOISE), runner(honeycomb(TURQUOISE, AQUA), CREAM), frieze(844, NAVY), SILVER),
        _table(sprigs(EMERALD, tulip(40), LIME), runner(checks(MINT, CREAM), SAFFRON),
               row(pennant(SAFFRON).at(0, 0, 0.6), 800, 21), LAPIS)]
    carpets = [medallion_carpet(LAPIS, NAVY), garden_carpet(TURQUOISE, PLUM), medallion_carpet(RUBY, WINE),
               paisley_carpet(RUBY, NAVY)]
    return [group(laid(plan, 640), group(shadow(430, 60), table).at(*TABLE_PLACE))
            for plan, table in zip(carpets, tables)]


@drawing
def _shoots(half_width, height):
    for depth, tone in enumerate((dark(LEAF, 0.2), LEAF, LIME)):
        for i, x in enumerate(spaced(-half_width, half_width, 15 - depth)):
            yield leaf(height, tone, 0.07).at(x, 0, 1 - depth * 0.13 - i % 3 * 0.04, x * 14 / half_width)


def _bow(colour):
    return group(slab(124, -7, 14, colour, 4), fan(leaf(42, lit(colour), 0.45), 78, 2), fruit(9, colour),
                 fan(leaf(36, colour, 0.16), 24, 2).at(0, 0, turn=180))


def _sabzehs():
    tufts = group(_shoots(50, 70).at(0, 0, 0.5, angle).at(*polar(44, angle)) for angle in spaced(-125, 125, 9))
    jug = group(tufts.at(0, -62), painted(BOTTLE, CLAY).at(0, 0, 1.1), ellipse(0, -56, 50, 48, ball(LEAF)),
                [leaf(18, LIME).at(x, y - 50, turn=x) for x, y in scatter(20, 42, 38)])
    tiers = group(_shoots(64, 66).at(0, -24), vessel(BOWL, GOLD).stretched(1.05, 0.5), slab(10, -120, 60, GOLD),
                  _shoots(36, 60).at(0, -128), vessel(BOWL, GOLD).stretched(0.6, 0.35).at(0, -112))
    return [group(shadow(76), kind) for kind in (
        group(_shoots(54, 140).at(0, -20), vessel(BOWL, LAPIS).stretched(1, 0.5), _bow(RUBY).at(0, -66)), jug, tiers,
        basket(group(_shoots(60, 90).at(0, -70), bouquet(hyacinth(), 3, 100, 24).at(0, -70))).at(0, 0, 0.9))]


@drawing
def _fishbowl(glass, level, fishes, foot=None):
    yield shadow(66)
    yield foot
    yield glass.filled(fade(WHITE, AQUA)).faint(0.7)
    yield clip(slab(220, -level, level, fade(AQUA, "#37b4e0")), glass)
    yield (fish().stretched(side, 1).at(x, y) for x, y, side in fishes)
    yield glass.outline(WHITE, 4)
    yield sparkle(15).at(glass.box.left + 26, -level + 10)


def _fishbowls():
    return [_fishbowl(circle(0, -76, 76), 112, [(4, -60, 1)], slab(80, -10, 12, lit(GOLD), 5)),
            _fishbowl(symmetric("M0 -190 L56 -190 Q84 -70 14 -56"), 164, [(4, -116, -1)], pedestal(60, SILVER)),
            _fishbowl(slab(160, -126, 116, radius=10), 104, [(-24, -76, 1), (26, -42, -1)], frieze(176, LAPIS)),
            _fishbowl(symmetric("M0 -180 L24 -180 L76 -70 L50 0"), 120, [(0, -84, -1), (4, -38, 1)])]


def _spring(width, height):
    return group(garden_view(width, height),
                 foliage(width * 0.4, 56, ROSE, flower(10, WHITE, RUBY, 5)).at(40, -height + 20))


def _windows():
    box = group(row(bouquet(tulip(34), 3, 70), 130, 3, 0), slab(210, -6, 40, lit(TURQUOISE), 6))
    curtains = group(pair(drape(380, MINT, 80).at(116, 0)), valance(232, EMERALD, 3, 44), curtain_rod(244)).at(0, -350)
    return [window(arch(190, 390), FLOWER_GLASS, 230, 2, view=_spring),
            group(window(round_arch(190, 370), sunburst(100, rays=15), 270, 2, CREAM, _spring), box),
            group(window(slab(180, -340, 340), DIAMOND_GLASS, 240, 1, view=_spring), curtains),
            group(window(slab(180, -200, 200), STAR_GLASS, 180, 2, TURQUOISE, _spring),
                  framed(circle(0, 0, 80), sunburst(80, rays=10), TURQUOISE, 16).at(0, -306))]


def _garlands():
    eggs = [group(line("M0 0 L0 24", GOLD, 2), draped(zigzag(colour, CREAM, GOLD).scaled(0.35), ellipse(0, 52, 23, 30)))
            for colour in JEWELS]
    blossoms = [group(fan(leaf(44, lit(LEAF)), 100, 2), rose(24, colour)) for colour in (ROSE, WHITE, RUBY)]
    return [group(swag([pennant(colour) for colour in JEWELS], 470, sag, 12).at(0, y)
                  for sag, y in ((50, -90), (90, 0))),
            row(swag(blossoms, 156, 80, 7, LEAF), 624, 3), swag(eggs, 470, 80, 11),
            pair(swag([paper_lantern(ROSE), bulb(SAFFRON)], 235, 70, 5).at(235, 0))]


def build():
    interior = Interior(tiled_ceiling(flower_tiles(TURQUOISE, CREAM)),
                        niche(200, 230, LAPIS, potted(bouquet(hyacinth(ROSE), 5, 96), painted(JAR, CREAM, LAPIS)
                                                      .at(0, 0, 0.7))).at(0, 770))
    walls = [interior.wall(sprigs("#e2f3c8", flower(16, ROSE, CREAM, 5)), arcade(CREAM, MINT, sprig(tulip(40))), LEAF),
             interior.wall(trellis("#fcd9df", WHITE, ROSE), flower_tiles(TURQUOISE, CREAM), ROSE),
             interior.wall(Pattern("#c4e8f7", bird(WHITE, SKY), 150, 110, True), fish_scales(LAPIS), SAFFRON),
             interior.wall(stripes("#fff0b8", WHITE, LIME), star_tiles(PLUM, ROSE), PLUM)]
    sticks = [tulip_lamp(), group(pedestal(90, SILVER).at(0, 0, 0.6), candle(90).at(0, -54)), tulip_lamp(TURQUOISE),
              group(pedestal(120, GOLD).at(0, 0, 0.6), slab(80, -78, 9, lit(GOLD), 4), row(candle(), 64, 3, -78))]
    glasses = [oval_mirror(), tiled_mirror(mirror_facets(SILVER)), sun_mirror(), shuttered_mirror(LAPIS).at(0, 0, 0.9)]
    mirrors = [group(slab(120, -16, 18, lit(GOLD), 8), glass.at(0, -14, 1.15), pair(stick.at(168, 6)))
               for glass, stick in zip(glasses, sticks)]
    bare_table = worn(shadow(420, 60), pair(turned_leg(140, OAK).at(370, 0)), draped(planks(OAK), TABLE_TOP),
                      slab(840, -150, 30, lit(OAK)), crack().at(-60, -240, 1.2, 70)).at(*TABLE_PLACE)
    return Room("اتاق نوروز", interior.shabby(floor(checks(light(OAK, 0.35), light(OAK, 0.15)))), [
        Item("table", "سفرهٔ هفت‌سین", 4, 4, (540, 1330), _tables(), bare_table, swatch=(330, 1080, 420)),
        Item("wall", "دیوار", 4, 1, (540, 620), walls, swatch=WALL_SWATCH),
        Item("window", "پنجره", 4, 2, (230, 660), [pair(kind.at(320, 0)) for kind in _windows()],
             pair(boarded_window(arch(170, 330)).at(320, 0)), (MIDDLE, 850), (635, 445, 445)),
        Item("mirror", "آینه و شمعدان", 5, 5, (540, 990), mirrors, cracked_mirror(), (540, 1170)),
        Item("sabzeh", "سبزه", 5, 6, (270, 1150), _sabzehs(), worn(vessel(BOWL, CLAY).at(0, 0, 0.8)), (272, 1236)),
        Item("fishbowl", "تنگ ماهی", 5, 7, (810, 1150), _fishbowls(), None, (808, 1236)),
        Item("garland", "آذین", 5, 3, (540, 380), _garlands(), None, (MIDDLE, 300), (390, 200, 300)),
    ])
