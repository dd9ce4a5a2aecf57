"""The courtyard: a pool before the front of the house."""

from parts.decay import bare_bricks, board, crack, dead_tree, dust_sheet, weeds, worn
from parts.motifs import flower, fruit, pomegranate, rose, shadow, tulip
from parts.patterns import (Pattern, basket_weave, bricks, checks, cobbles, draped, flagstones, flower_tiles, honeycomb,
                            kilim, paisley, planks, sprigs, star_tiles, trellis, zigzag)
from parts.plants import bouquet, cypress, date_palm, dead_plant, geranium, hyacinth, potted, standard_tree, tree
from parts.scenery import day_sky
from parts.seating import arched_rail, bolster, cushion, daybed, lattice_rail, panel_rail, spindle_rail
from parts.shell import FLOOR_SWATCH, MIDDLE, floor, frieze, shabby_floor
from parts.vessels import GOBLET, JAR, PLANTER, painted, plate, vessel
from parts.water import dry_pool, goldfish, jet, lily, pool, spout
from parts.windows import DIAMOND_GLASS, FLOWER_GLASS, HONEYCOMB_GLASS, STAR_GLASS, drape, framed, sunburst, window
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (BLUSH, CLAY, CREAM, EMERALD, FLAME, GOLD, INK, LAPIS, LEAF, NAVY, OAK, PLUM, ROSE, RUBY,
                          SAFFRON, SAND, STONE, TURQUOISE, WALNUT, WHITE, WINE, ball, dark, fade, light, lit, veil)
from vector.reshape import clip
from vector.shapes import arch, circle, ellipse, line, pair, regular, round_arch, row, scallop, slab, star


def _lamplit(width, height):
    return group(slab(width, -height, height, fade(SAFFRON, FLAME)),
                 pair(drape(height, ROSE, 60).at(width / 2, -height)))


@drawing
def _facade(masonry, tiles, trim, glass):
    wing = group(window(arch(150, 290), glass, 150, 2, view=_lamplit).at(370, 850), plate(34, trim).at(370, 500))
    yield masonry.inside(slab(1080, 420, 640))
    yield tiles.scaled(0.7).inside(slab(1080, 930, 130))
    yield frieze(1080, trim).at(0, 930)
    yield slab(1080, 430, 110, veil(INK, 0.3, 0))
    yield frieze(1080, trim).at(0, 420)
    yield pair(wing)
    yield slab(510, 290, 770, INK).faint(0.2)
    yield tiles.scaled(0.7).inside(slab(470, 280, 780))
    yield slab(470, 280, 780).outline(light(masonry.ground), 12)
    yield row(arch(34, 36, lit(trim)), 460, 12, 264)
    yield frieze(510, trim).at(0, 276)
    yield arch(370, 660, fade(dark(SAND, 0.5), SAND, light(SAND))).edged(CREAM, 14).at(0, 1056)
    yield (row(arch(48, 54, fade(dark(trim, 0.2), light(trim, 0.5))).edged(CREAM, 3), 52 * tier, tier + 1,
               442 + tier * 36)
           for tier in (5, 3, 1))
    yield slab(1080, 1046, 18, lit(STONE))


def _facades():
    return [_facade(bricks("#eebb72"), star_tiles(LAPIS, TURQUOISE), TURQUOISE, STAR_GLASS),
            _facade(trellis(CREAM, SAND), flower_tiles(SAFFRON, LAPIS, CREAM), LAPIS, DIAMOND_GLASS),
            _facade(basket_weave("#e39a68", TURQUOISE), zigzag(TURQUOISE, CREAM, NAVY), EMERALD, HONEYCOMB_GLASS),
            _facade(bricks(BLUSH, 150, 70), sprigs(CREAM, rose(17)), RUBY, FLOWER_GLASS)]


@drawing
def _door(outline, leaves, fanlight=None, wood=WALNUT):
    knocker = group(flower(17, GOLD, dark(GOLD), 8), circle(0, 20, 15).outline(GOLD, 6))
    top = fanlight and group(clip(fanlight.at(0, -290), slab(280, -440, 150)), slab(280, -296, 14, lit(wood)))
    yield framed(outline, group(draped(leaves, slab(280, -440, 440)), slab(9, -440, 440, dark(wood, 0.5)), top), wood)
    yield pair(knocker.at(38, -180))
    yield slab(330, 0, 22, lit(STONE), 5)


def _doors():
    panel = group(slab(92, -54, 108, lit(TURQUOISE), 8), star(26, CREAM), star(13, LAPIS))
    studded = Pattern(OAK, group(slab(2, -41, 82, WALNUT), circle(22, 0, 7, ball(GOLD))), 44, 80)
    return [_door(arch(260, 420), studded),
            _door(round_arch(260, 420), Pattern(dark(TURQUOISE, 0.15), pair(panel.at(64, -4)), 280, 136),
                  sunburst(130)),
            _door(slab(250, -390, 390), star_tiles(WALNUT, OAK, GOLD).scaled(0.66)),
            _door(arch(260, 430), trellis(LAPIS, GOLD).scaled(0.66), STAR_GLASS.inside(slab(280, -150, 150)), OAK)]


def _pools():
    melon = group(ellipse(0, -10, 38, 27, ball(LEAF)),
                  [line(f"M-34 -10 Q0 {y} 34 -10", dark(EMERALD), 4) for y in (-46, -14, 20)])
    apples = group(fruit(14, RUBY).at(x, y) for x, y in ((90, -20), (130, 10), (70, 36)))
    return [pool(star(310), floating=group(goldfish(), spout())),
            pool(slab(560, -230, 460, radius=20), CREAM, LAPIS, group(melon.at(-100, 10), apples, jet(110, 50))),
            pool(scallop(275, lobes=8, bulge=1.22), SAND, EMERALD, group(pair(lily().at(120, 20)), lily().at(0, -24))),
            pool(regular(6, 300, turn=30), BLUSH, TURQUOISE, group(goldfish(), spout(LAPIS, 130)))]


def _pot_row(plants, pot):
    return group(potted(plant, pot).at(x, y, 0.85) for plant, (x, y) in zip(plants, ((70, -50), (-60, 10), (56, 70))))


def _pots():
    return [_pot_row([geranium(ROSE), geranium(), geranium(WHITE)], vessel(PLANTER, CLAY)),
            _pot_row([bouquet(tulip(42, colour), 5, 100) for colour in (SAFFRON, RUBY, ROSE)], painted(JAR, LAPIS)),
            _pot_row([standard_tree(fruit(15, SAFFRON)).at(0, 0, 0.6)] * 3, painted(PLANTER, TURQUOISE)),
            _pot_row([bouquet(hyacinth(colour), 3, 90, 24) for colour in (PLUM, RUBY, LAPIS)], vessel(GOBLET, CREAM))]


def build():
    old_facade = worn(_facade(bricks(SAND, 150, 70), bricks(STONE), OAK, checks(NAVY, INK))).at(MIDDLE, 0)
    background = group(day_sky(700).at(MIDDLE, 0), pair(cypress(420).at(450, 600)).at(MIDDLE, 0),
                       shabby_floor(bricks(STONE, 130, 110)), old_facade,
                       [bare_bricks().at(x, y, 0.7) for x, y in ((200, 980), (900, 490))], crack().at(740, 700, 1.4),
                       [weeds().at(x, y) for x, y in ((330, 1130), (120, 1500), (960, 1680))])
    floors = [flagstones(SAND, TURQUOISE), basket_weave("#e5a06a", LAPIS), cobbles(STONE), honeycomb(CREAM, CLAY)]
    trees = [tree(pomegranate(16)), tree(flower(16, WHITE, RUBY, 5), ROSE, 160, 170), date_palm(),
             group(cypress(430).at(-60, -10), cypress(560).at(30, 0))]
    bed = group(shadow(100), ellipse(0, 0, 92, 26, lit(STONE)), ellipse(0, -3, 74, 17, dark(WALNUT)))
    benches = [daybed(spindle_rail, OAK, kilim(RUBY, NAVY, SAFFRON), [cushion(SAFFRON), cushion(TURQUOISE)]),
               daybed(lattice_rail, WALNUT, paisley(LAPIS, CREAM), [bolster(RUBY), bolster(RUBY)]),
               daybed(arched_rail, TURQUOISE, zigzag(SAFFRON, RUBY, CREAM), [cushion(RUBY)] * 3),
               daybed(panel_rail, WALNUT, flower_tiles(WINE, CREAM), [cushion(EMERALD), bolster(SAFFRON)])]
    old_door = group(worn(_door(arch(250, 400), planks(OAK))), board(290).at(0, -250, turn=14))
    return Room("حیاط", background, [
        Item("pool", "حوض", 2, 6, (540, 1360), _pools(), dry_pool(regular(8, 280, turn=22.5)), (520, 1410)),
        Item("floor", "سنگ‌فرش", 2, 1, (500, 1160), [floor(paving) for paving in floors], swatch=FLOOR_SWATCH),
        Item("wall", "نمای خانه", 2, 2, (720, 440), _facades(), place=(MIDDLE, 0), swatch=(640, 380, 400)),
        Item("door", "درِ خانه", 2, 3, (540, 860), _doors(), old_door, (540, 1050)),
        Item("tree", "درخت", 2, 4, (210, 840), [group(bed, kind) for kind in trees],
             worn(bed, dead_tree().at(0, 0, 1.4)), (190, 1200)),
        Item("bench", "تخت", 2, 5, (820, 1090), benches, dust_sheet(380, 190), (850, 1235, 0.9)),
        Item("pots", "گلدان‌ها", 3, 7, (880, 1400), _pots(), dead_plant(), (900, 1500)),
    ])
