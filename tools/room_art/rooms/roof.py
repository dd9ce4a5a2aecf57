"""The roof terrace on a summer night."""

from parts.decay import bare_bulb, crack, crate, dust_sheet, rubble, worn
from parts.garlands import bulb, paper_lantern, swag
from parts.instruments import armillary, astrolabe, constellations, globe, pedestal, telescope, tripod
from parts.lamps import lantern, star_lantern
from parts.motifs import bird, flower, fruit, halo, shadow, tassel
from parts.patterns import (basket_weave, bricks, cobbles, draped, fish_scales, flagstones, kilim, paisley, planks,
                            star_tiles, stripes, trellis, zigzag)
from parts.plants import grapes, vine
from parts.scenery import crescent, dome, starry_sky, town
from parts.seating import arched_rail, bolster, cushion, daybed, lattice_rail, panel_rail, spindle_rail
from parts.shell import FLOOR_SWATCH, MIDDLE, floor, frieze, shabby_floor
from parts.windows import drape, valance
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (AQUA, BLUSH, CLAY, CREAM, DUST, EMERALD, FLAME, GOLD, INK, JEWELS, LAPIS, MINT, NAVY, OAK,
                          ORANGE, PLUM, ROSE, RUBY, SAFFRON, SAND, SILVER, SKY, STONE, TURQUOISE, WALNUT, WHITE, WINE,
                          fade, light, lit, mix, turned)
from vector.reshape import recolour
from vector.shapes import arch, lathe, line, pair, polygon, round_arch, row, slab, symmetric


def _moonlit(art, share=0.26):
    return recolour(art, lambda colour: mix(colour, "#3b3590", share))


@drawing
def _night():
    yield starry_sky(1080, 1260).at(0, 960)
    yield crescent(62).at(150, 560)
    yield _moonlit(group(slab(150, 810, 100, SAND), dome().at(0, 800, 0.9)).at(40, 0), 0.4)
    yield town("#4a3f8c", SAFFRON).at(0, 950)
    yield slab(1080, 948, 120, "#352e6b")


@drawing
def _parapet(face, cap):
    yield face.at(0, 1060)
    yield slab(1080, 936, 20, lit(cap))
    yield slab(1080, 1046, 20, lit(cap))


def _parapets():
    tiled = group(star_tiles(LAPIS, TURQUOISE).inside(slab(1080, -110, 110)),
                  row(arch(44, 46, lit(SAND)), 1040, 17, -122))
    return [_parapet(lattice_rail(1080, SAND), CLAY), _parapet(tiled, SAND),
            _parapet(spindle_rail(1080, CREAM), CREAM),
            _parapet(group(basket_weave(CLAY, TURQUOISE).inside(slab(1080, -110, 110)),
                           vine(1040, flower(15, ROSE)).at(0, -128)), SAND)]


@drawing
def _vents(width, height, count, colour, opening=arch):
    yield slab(width, -height, height, turned(colour))
    yield row(opening(width / count - 16, height - 44, fade(INK, WALNUT)).edged(light(colour), 3),
              width - width / count - 12, count, -16)
    yield frieze(width + 20, TURQUOISE).at(0, -height)


@drawing
def _windcatcher(masonry, head):
    yield shadow(130)
    yield draped(masonry, slab(200, -300, 300))
    yield (halo(100).at(0, -110), arch(84, 150, fade(FLAME, ORANGE)).edged(WALNUT, 9).at(0, -30))
    yield head.at(0, -300)
    yield frieze(230, LAPIS).at(0, -296)


def _windcatchers():
    beams = [slab(290, y, 10, lit(WALNUT), 4) for y in (-90, -170)]
    return [_windcatcher(bricks(SAND, 70, 30), group(beams, _vents(220, 270, 5, SAND))),
            _windcatcher(basket_weave(CLAY, TURQUOISE).scaled(0.6),
                         group(_vents(130, 140, 3, SAND).at(0, -180), _vents(220, 170, 4, SAND))),
            _windcatcher(trellis(CREAM, SAND).scaled(0.6),
                         group(dome().at(0, -204, 0.95), _vents(200, 190, 3, CREAM, round_arch))),
            _windcatcher(zigzag(SAND, TURQUOISE, CREAM).scaled(0.7),
                         group(draped(fish_scales(LAPIS).scaled(0.5), symmetric("M0 -350 L130 -220")),
                               _vents(210, 220, 6, BLUSH)))]


def _doves(*spots):
    return group(bird(WHITE, SILVER).stretched(-1 if x > 0 else 1, 1).at(x, y) for x, y in spots)


def _holes(span, count, y):
    return row(group(round_arch(28, 38, fade(INK, ORANGE)), slab(40, 0, 6, CREAM, 3)), span, count, y)


def _dovecotes():
    tower = group(round_arch(76, 80, turned(SAND)).at(0, -300),
                  lathe([(100, 0), (86, -150), (84, -300)], turned(SAND)), frieze(184, CLAY).at(0, -296),
                  [_holes(110, 3, y) for y in (-60, -140, -220)], _doves((0, -378), (-70, -316)))
    cottage = group(pedestal(190), symmetric("M0 -380 L84 -310 L84 -190", lit(TURQUOISE)),
                    line("M-104 -300 L0 -388 L104 -300", RUBY, 22), _holes(80, 2, -226), _holes(1, 2, -296),
                    slab(230, -194, 12, lit(OAK), 4), _doves((104, -194), (0, -398)))
    cage = group(pedestal(120, GOLD), halo(130).at(0, -230), _doves((-24, -170), (30, -240)),
                 [arch(width, 270).outline(GOLD, 5).at(0, -130) for width in (190, 130, 64)],
                 frieze(204, RUBY).at(0, -134), fruit(13, GOLD).at(0, -406))
    tiers = group([group(slab(width, -100, 100, turned(CREAM)), _holes(width - 64, 2 + (width > 160), -22),
                         symmetric(f"M0 -134 L{width / 2 - 24} -128 L{width / 2 + 20} -96", lit(LAPIS))).at(0, y)
                   for width, y in ((190, 0), (150, -124), (120, -248))], _doves((0, -380)))
    return [group(shadow(110), kind) for kind in (tower, cottage, cage, tiers)]


@drawing
def _canopy(top, gauze):
    yield pair(slab(12, -440, 300, turned(WALNUT)).at(196, 0), drape(300, gauze, 110).faint(0.85).at(206, -430))
    yield top.at(0, -430)


def _benches():
    tent = group(draped(stripes(CREAM, RUBY).scaled(0.6), symmetric("M0 -80 L226 0")), valance(450, RUBY, 6, 36))
    parasol = group(slab(10, -440, 300, turned(WALNUT)), row(tassel(), 330, 9, -404),
                    draped(paisley(SAFFRON, RUBY, CREAM).scaled(0.6), round_arch(350, 100)).at(0, -400))
    return [group(_canopy(valance(424, SKY, 4, 50), WHITE),
                  daybed(spindle_rail, CREAM, trellis(LAPIS, CREAM), [bolster(SAFFRON), bolster(SAFFRON)])),
            group(_canopy(tent, SAFFRON), daybed(arched_rail, WALNUT, kilim(RUBY, NAVY, SAFFRON),
                                                 [cushion(TURQUOISE)] * 3)),
            group(parasol, daybed(panel_rail, OAK, zigzag(TURQUOISE, CREAM, LAPIS), [cushion(RUBY), cushion(PLUM)])),
            group(_canopy(vine(420, grapes()), MINT),
                  daybed(lattice_rail, OAK, paisley(WINE, SAFFRON, CREAM), [cushion(CREAM), bolster(EMERALD)]))]


def _lights():
    small_lanterns = [group(halo(70).at(0, 44), lantern(colour).at(0, 0, 0.5)) for colour in (ORANGE, TURQUOISE)]
    stars = [group(halo(64).at(0, 36), star_lantern().at(0, 0, 0.5)),
             group(line("M0 0 L0 50", GOLD, 2), crescent(22).at(0, 70))]
    return [group(swag([bulb(colour) for colour in JEWELS], 540, sag, 13).at(0, y) for sag, y in ((90, -70), (120, 0))),
            swag([paper_lantern(colour) for colour in (RUBY, SAFFRON, ROSE)], 540, 100, 9),
            swag(small_lanterns, 540, 110, 8), swag(stars, 540, 100, 9)]


def build():
    old_parapet = group(bricks(STONE).inside(polygon([(0, 960), (380, 950), (500, 1060), (0, 1060)])),
                        bricks(STONE).inside(polygon([(700, 970), (1080, 950), (1080, 1060), (560, 1060)])))
    floors = [bricks(SAND, 110, 110), star_tiles(CLAY, light(CLAY), TURQUOISE).scaled(1.5), planks(OAK),
              flagstones(AQUA, LAPIS)]
    stump = group(worn(draped(bricks(SAND, 70, 30),
                              polygon([(-100, 0), (-100, -330), (-10, -300), (100, -210), (100, 0)]))),
                  crack().at(0, -150), rubble().at(60, 10))
    instruments = [telescope(), astrolabe(), armillary(), globe(LAPIS, constellations())]
    return Room("پشت‌بام", group(_night().at(MIDDLE, 0), _moonlit(shabby_floor(cobbles(SAND)))), [
        Item("floor", "کف بام", 3, 1, (230, 1400), [_moonlit(floor(tiles)) for tiles in floors], swatch=FLOOR_SWATCH),
        Item("parapet", "جان‌پناه", 3, 2, (720, 990), [_moonlit(kind, 0.15).at(MIDDLE, 0) for kind in _parapets()],
             _moonlit(worn(old_parapet)), swatch=(430, 880, 220)),
        Item("windcatcher", "بادگیر", 3, 3, (210, 800), _windcatchers(), stump, (200, 1130)),
        Item("bench", "تخت تابستانی", 4, 6, (510, 1240), _benches(), dust_sheet(400, 190), (510, 1400, 1.1)),
        Item("lights", "ریسه", 4, 5, (540, 420), _lights(), swag([bare_bulb(0).at(0, 0, 0.6)], 540, 110, 2, DUST),
             (MIDDLE, 320), (370, 260, 340)),
        Item("dovecote", "کبوترخانه", 4, 4, (880, 850), _dovecotes(), crate(150, 190), (890, 1120)),
        Item("telescope", "ابزار رصد", 4, 7, (880, 1300), instruments, worn(tripod(150)), (890, 1490)),
    ])
