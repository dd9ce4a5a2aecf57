"""The bath house: a warm pool under a dome."""

from parts.decay import board, crack, dust_sheet, rubble, ruined, worn
from parts.instruments import pedestal, tripod
from parts.motifs import fish, fruit, leaf, rose, scatter, shadow
from parts.patterns import (Pattern, bricks, checks, cobbles, draped, fish_scales, flagstones, flower_tiles, honeycomb,
                            paisley, star_tiles, stripes, zigzag)
from parts.shell import FLOOR_SWATCH, MIDDLE, Interior, column, floor, frieze, niche, shabby_floor
from parts.tables import inlaid_table
from parts.vessels import BOWL, GOBLET, PLANTER, basket, ewer, steam, tulip_lamp, vessel
from parts.water import WATER, dry_pool, jet, lily, pool, spout
from parts.windows import HONEYCOMB_GLASS, curtain_rod, framed, sunburst
from room import Item, Room
from vector.art import Box, drawing, group
from vector.paint import (AQUA, BLUSH, CLAY, COPPER, CREAM, DUST, EMERALD, FLAME, GOLD, LAPIS, MINT, NAVY, OAK, ROSE,
                          RUBY, SAFFRON, SAND, SKY, STONE, TURQUOISE, WALNUT, WHITE, WINE, dark, fade, glow, lit,
                          turned)
from vector.reshape import clip
from vector.shapes import (arch, circle, ellipse, fan, line, pair, polygon, regular, ring, round_arch, row, slab, star,
                           symmetric)


@drawing
def _arcade(opening, facing, shaft, capital):
    """Three arches; `opening` is the right half of one, from its tip to its capital."""
    curve = line(opening, CREAM, 12)
    strips = [polygon([(x, -690), (u + 1, -690), (u + 1, v), (x, y)])
              for (x, y), (u, v) in zip(curve.points, curve.points[1:])]
    tiles = facing.scaled(0.6).over(Box(-180, -690, 180, -440))
    half = group([strip.filled(facing.ground) for strip in strips], [clip(tiles, strip) for strip in strips],
                 curve.outline(dark(capital), 20), curve.outline(capital, 14))
    yield row(pair(half), 720, 3)
    yield frieze(1080, facing.ground).at(0, -690)
    yield row(group(shadow(56), column(460, shaft, capital, 46)), 1080, 4)


def _arcades():
    return [_arcade("M0 -650 C60 -590 180 -600 180 -450", star_tiles(LAPIS, TURQUOISE), CREAM, GOLD),
            _arcade("M0 -630 C100 -630 180 -560 180 -450", bricks(CLAY), SAND, CREAM),
            _arcade("M0 -650 Q60 -640 60 -590 Q130 -600 126 -530 Q180 -520 180 -450", honeycomb(EMERALD, CREAM), MINT,
                    CREAM),
            _arcade("M0 -640 L130 -570 L180 -450", zigzag(WINE, GOLD, CREAM), BLUSH, COPPER)]


@drawing
def _skylight(panes):
    yield ellipse(0, 90, 340, 300, glow(WHITE, 0.5))
    yield panes.stretched(1, 0.55)


def _skylights():
    bottle = circle(0, 0, 28, fade(WHITE, SKY)).edged(CREAM, 7)
    disc = circle(0, 0, 190)
    return [group(disc.filled(lit(SAND)), bottle.at(0, 0, 1.6), ring(bottle, 88, 7), ring(bottle, 150, 13)),
            framed(disc, sunburst(190), CREAM),
            group(star(210, lit(GOLD)), star(180, fade(SKY, WHITE)), star(136).outline(GOLD, 8).at(0, 0, turn=22.5),
                  star(70, lit(TURQUOISE))),
            framed(regular(8, 200, turn=22.5), HONEYCOMB_GLASS.inside(slab(400, -200, 400)), COPPER)]


def _pools():
    mist = row(steam().at(0, 0, 1.3), 340, 3, -20)
    petals = group(rose(13, RUBY if i % 2 else ROSE).stretched(1.2, 0.7).at(x, y + 8)
                   for i, (x, y) in enumerate(scatter(14, 210, 70)))
    bubbles = group(circle(0, 0, 20, fade(WHITE, AQUA)).edged(WHITE, 2).at(x, y, 0.6 + i % 4 * 0.28)
                    for i, (x, y) in enumerate(scatter(26, 190, 56)))
    return [pool(regular(8, 330, turn=22.5), CREAM, LAPIS, group(mist, spout(CREAM)), 72),
            pool(circle(0, 0, 310), BLUSH, ROSE, group(petals, mist), 72),
            pool(slab(580, -250, 500, radius=60), SAND, EMERALD, bubbles, 72),
            pool(star(340, tips=12, waist=0.85), STONE, TURQUOISE, group(pair(lily().at(130, 10)), jet(120, 60)), 72)]


@drawing
def _basin(bowl):
    top, half = bowl.box.top, bowl.box.width / 2
    yield shadow(90)
    yield bowl
    yield ellipse(0, top + 4, half - 4, 17, WATER).edged(CREAM, 7)
    yield jet(46, 34).at(0, top - 16, 0.9)


def _basins():
    trough = draped(star_tiles(LAPIS, TURQUOISE).scaled(0.5), symmetric("M0 -160 L100 -160 L80 0"))
    fluted = group(pedestal(100, CREAM), fan(round_arch(44, 112, turned(BLUSH)), 56, 6).at(0, -84),
                   slab(210, -196, 40, lit(BLUSH), 14))
    return [vessel(GOBLET, STONE, row(arch(14, 22, dark(STONE)), 70, 4, 0)).at(0, 0, 1.55), trough,
            group(tripod(80, GOLD), vessel(BOWL, COPPER, row(star(9, FLAME), 80, 4)).at(0, -80, 1.4)), fluted]


def _towels():
    colours = (RUBY, CREAM, TURQUOISE, SAFFRON)
    folded = group(draped(stripes(colour, WHITE).scaled(0.4), slab(160 - i * 10, -32, 32, radius=14)).at(0, -i * 30)
                   for i, colour in enumerate(colours))
    bundle = group(draped(paisley(WINE, GOLD, CREAM).scaled(0.5), ellipse(0, -60, 96, 62)),
                   fan(leaf(66, lit(WINE)), 56, 2).at(0, -116), fruit(14, GOLD).at(0, -118))
    rolls = [group(fruit(32, colour), line("M0 0 C14 -4 12 18 -4 16 C-26 10 -18 -22 4 -20", dark(colour), 3)).at(x, y)
             for colour, (x, y) in zip(colours, ((0, -136), (-36, -90), (36, -90)))]
    rail = group(pair(slab(14, -250, 250, turned(WALNUT), 5).at(96, 0)), curtain_rod(200).at(0, -246),
                 [draped(cloth, slab(80, -256, length, radius=8)).at(x, 0) for cloth, x, length in (
                     (checks(RUBY, WINE).scaled(0.3), -44, 190), (zigzag(CREAM, LAPIS, SKY).scaled(0.5), 44, 160))])
    return [group(inlaid_table(folded.at(0, 0, 1.5), OAK).at(0, 0, 0.65)),
            group(shadow(110), bundle, ewer().at(70, 20, 0.7)), group(shadow(100), basket(rolls).at(0, 0, 1.2)),
            group(shadow(110), rail)]


def build():
    interior = Interior(fixtures=row(niche(150, 220, TURQUOISE, tulip_lamp(SAFFRON).at(0, 0, 0.75)), 680, 3, 830),
                        vault=(fish_scales(LAPIS, AQUA).scaled(1.3), CREAM))
    walls = [interior.wall(fish_scales(AQUA, WHITE), star_tiles(TURQUOISE, CREAM, LAPIS), LAPIS),
             interior.wall(flower_tiles(CREAM, SKY), zigzag(LAPIS, WHITE, TURQUOISE), TURQUOISE),
             interior.wall(honeycomb(SKY, WHITE), checks(CREAM, EMERALD).scaled(0.6), EMERALD),
             interior.wall(Pattern(BLUSH, fish(WHITE), 130, 80, True), flower_tiles(LAPIS, CREAM), WINE)]
    floors = [flagstones(CREAM, LAPIS), checks(WHITE, AQUA), honeycomb(SAND, TURQUOISE), cobbles("#a9c6dc")]
    props = row(group(worn(slab(34, -690, 690, turned(OAK))), rubble()), 400, 2)
    scaffold = group(props, pair(board(520).at(0, -480, turn=32)), board(640).at(0, -650, turn=2))
    return Room("گرمابه", interior.shabby(shabby_floor(bricks(STONE, 140, 140))), [
        Item("pool", "خزینه", 4, 5, (540, 1260), _pools(), dry_pool(regular(8, 320, turn=22.5)), (540, 1360)),
        Item("wall", "کاشی‌کاری", 4, 2, (540, 940), walls, swatch=(230, 760, 260)),
        Item("floor", "کف‌پوش", 4, 1, (830, 1170), [floor(tiles) for tiles in floors], swatch=FLOOR_SWATCH),
        Item("arches", "طاق و ستون", 4, 4, (360, 700), _arcades(), scaffold,
             (MIDDLE, 1150), (310, 440, 460)),
        Item("skylight", "نورگیر", 4, 3, (540, 350), [_skylight(panes) for panes in _skylights()],
             worn(circle(0, 0, 130, fade(NAVY, DUST)).edged(STONE, 16).stretched(1, 0.55), crack().at(0, 0, 1, 70)),
             (540, 335, 0.92), (330, 125, 420)),
        Item("basin", "سنگاب", 5, 6, (200, 1380), [_basin(bowl) for bowl in _basins()],
             ruined(vessel(PLANTER, STONE), 8),
             (170, 1520)),
        Item("towels", "بقچه و حوله", 5, 7, (880, 1390), _towels(), dust_sheet(170, 80), (910, 1520)),
    ])
