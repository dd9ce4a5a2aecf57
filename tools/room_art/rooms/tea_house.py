"""The tea house: a samovar and a daybed under a brick vault."""

from parts.decay import bare_bulb, crack, crate, dust_sheet, ruined, worn
from parts.lamps import cluster, lantern, mosaic_globe, oil_lamp, star_lantern
from parts.motifs import bird, boteh, flower, pomegranate, rose, rosette, shadow, sprig, tulip
from parts.patterns import (arcade, basket_weave, bricks, checks, draped, fish_scales, flagstones, flower_tiles,
                            honeycomb, kilim, paisley, star_tiles, stripes, zigzag)
from parts.plants import bouquet, tree
from parts.scenery import crescent, dome, garden_view, starry_sky, town
from parts.seating import arched_rail, bolster, cushion, daybed, lattice_rail, panel_rail, spindle_rail
from parts.shell import FLOOR_SWATCH, Interior, floor, niche, shabby_floor
from parts.tables import clothed_table, inlaid_table, pedestal_table, tray_table
from parts.vessels import JAR, URN, ewer, fruit_bowl, painted, plate, steam, tea_glass, tea_service, teapot, vessel
from parts.windows import framed
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (CLAY, COPPER, CREAM, DUST, EMERALD, FLAME, GOLD, LAPIS, LEAF, MINT, NAVY, OAK, ORANGE, PLUM,
                          RUBY, SAFFRON, SAND, SILVER, SKY, STONE, TURQUOISE, WALNUT, WHITE, WINE, dark, fade, light,
                          lit, turned)
from vector.shapes import arch, circle, ellipse, lathe, line, pair, row, slab, symmetric

SAMOVAR_BODIES = (((30, -44), (66, -90), (78, -170), (62, -206), (34, -216)),
                  ((26, -44), (82, -90), (88, -140), (56, -196), (30, -216)),
                  ((56, -44), (66, -60), (66, -130), (66, -200), (50, -216)),
                  ((22, -44), (40, -80), (56, -130), (84, -186), (40, -216)))


@drawing
def _samovar(body, metal, ornament, pot):
    reach = max(radius for radius, _ in body)
    yield pair(ellipse(reach + 6, -164, 20, 26).outline(dark(metal, 0.2), 8))
    yield lathe([(58, 0), (50, -14), (22, -28), (28, -48)], turned(metal))
    yield lathe(body, turned(metal))
    yield ornament.at(0, -146)
    yield (line("M0 -84 L0 -54", dark(metal, 0.35), 11), flower(14, light(metal), RUBY, 4).at(0, -90))
    yield slab(72, -238, 26, turned(metal), 5)
    yield (teapot(pot).at(0, -238), steam().at(50, -300))


@drawing
def _counter(tiles, samovar):
    yield shadow(170)
    yield draped(tiles.scaled(0.6), slab(310, -180, 180))
    yield slab(340, -200, 26, lit(CREAM), 8)
    yield samovar.at(0, -200, 1.08)
    yield pair(tea_glass().at(126, -200))


def _samovars():
    urn, sphere, drum, vase = SAMOVAR_BODIES
    flutes = row(slab(5, -40, 80, dark(COPPER, 0.25), 2), 100, 6)
    return [_counter(star_tiles(LAPIS, TURQUOISE), _samovar(urn, GOLD, rosette(34, dark(GOLD, 0.2), FLAME), WHITE)),
            _counter(flower_tiles(SAFFRON, RUBY), _samovar(sphere, SILVER, row(boteh(44, LAPIS, WHITE), 96, 3), LAPIS)),
            _counter(fish_scales(EMERALD), _samovar(drum, COPPER, flutes, TURQUOISE)),
            _counter(zigzag(WINE, GOLD, CREAM), _samovar(vase, TURQUOISE, plate(36, RUBY).at(0, -12), RUBY))]


def _paintings():
    oblong = slab(380, -240, 240, radius=6)
    nightingale = group(slab(400, -280, 280, fade(CREAM, SAND)), bouquet(rose(30), 5, 190, 40).at(-40, 10),
                        bird(CLAY, LAPIS).flipped().at(96, -70, 1.7))
    skyline = group(starry_sky(400, 280), crescent(26).at(-90, -170), dome().at(30, -60, 0.75),
                    town(CLAY, FLAME).at(0, 0, 0.45))
    tree_of_life = group(flower_tiles(CREAM, SKY, CREAM).scaled(0.6).inside(slab(400, -280, 280)),
                         tree(pomegranate(20), EMERALD, 230, 130).at(0, 0, 0.5), pair(bird().at(-120, -16, 1.2)))
    return [framed(ellipse(0, -126, 196, 130), nightingale, GOLD), framed(oblong, garden_view(400, 260), GOLD, 26),
            framed(arch(340, 280), skyline),
            framed(symmetric("M0 -260 L120 -260 L190 -190 L190 0"), tree_of_life, LAPIS)]


def _tables():
    sweets = group(fruit_bowl(flower(22, lit(SAFFRON), LEAF), WHITE).at(0, 0, 0.7), pair(tea_glass().at(100, 6)))
    crocks = group(row(group(vessel(JAR, dark(STONE, 0.5)).at(0, 0, 0.55), steam().at(0, -66, 0.6)), 150, 2),
                   teapot(RUBY).at(0, 14, 0.85))
    glasses = group(ewer(SILVER).at(0, -10, 0.75), row(tea_glass(), 210, 4, 12))
    return [tray_table(tea_service()), inlaid_table(sweets, WINE, LAPIS),
            clothed_table(crocks, paisley(CREAM, RUBY, LAPIS)), pedestal_table(glasses, WALNUT, LAPIS)]


def build():
    shelves = pair(niche(110, 150, WINE, painted(URN, TURQUOISE).at(0, 0, 0.72)).at(365, 690))
    interior = Interior(fixtures=shelves, vault=(bricks(CLAY, 110, 46), SAND))
    walls = [interior.wall(bricks("#eab878"), star_tiles(TURQUOISE, LAPIS), WINE),
             interior.wall(basket_weave(SAND, TURQUOISE), fish_scales(LAPIS), TURQUOISE),
             interior.wall(paisley(CREAM, CLAY, LAPIS), kilim(WINE, NAVY, SAFFRON), NAVY),
             interior.wall(arcade("#7fcdbd", MINT, sprig(tulip(40))), flower_tiles(SAFFRON, EMERALD), EMERALD)]
    floors = [bricks(CLAY, 120, 120), flagstones(STONE, WINE), honeycomb(SAND, EMERALD), checks(CREAM, CLAY)]
    benches = [daybed(panel_rail, WALNUT, kilim(RUBY, NAVY, SAFFRON), [cushion(EMERALD), cushion(SAFFRON)] * 2, 520),
               daybed(spindle_rail, WALNUT, flower_tiles(LAPIS, CREAM),
                      [bolster(RUBY), cushion(SAFFRON), bolster(RUBY)],
                      520),
               daybed(lattice_rail, OAK, stripes(WINE, SAFFRON), [cushion(LAPIS, boteh(56, CREAM))] * 3, 520),
               daybed(arched_rail, EMERALD, paisley(SAFFRON, WINE, CREAM), [bolster(PLUM), bolster(PLUM)], 520)]
    lamps = [cluster(kinds, 200, 170, rise=60) for kinds in (
        [lantern(RUBY), lantern(RUBY), lantern(ORANGE)], [mosaic_globe(LAPIS), mosaic_globe(LAPIS), mosaic_globe(RUBY)],
        [oil_lamp(TURQUOISE), oil_lamp(TURQUOISE), oil_lamp()], [star_lantern(ORANGE)] * 2 + [star_lantern()])]
    old_samovar = group(crate(260, 170), ruined(_samovar(SAMOVAR_BODIES[2], COPPER, circle(0, 0, 18, DUST), DUST),
                                                -6).at(0, -170, 0.8))
    blank = slab(280, -180, 180, SAND)
    old_frame = worn(framed(blank, blank, OAK), crack().at(0, -90)).at(0, -20, turn=-8)
    return Room("چایخانه", interior.shabby(shabby_floor(bricks(STONE, 120, 120))), [
        Item("samovar", "سماور", 4, 5, (250, 900), _samovars(), old_samovar, (250, 1250)),
        Item("wall", "دیوار", 4, 2, (860, 790), walls, swatch=(400, 720, 280)),
        Item("bench", "تخت", 4, 6, (740, 1090), benches, dust_sheet(460, 200), (735, 1250)),
        Item("floor", "کف‌پوش", 4, 1, (220, 1400), [floor(tiles) for tiles in floors], swatch=FLOOR_SWATCH),
        Item("painting", "تابلو", 4, 3, (540, 660), _paintings(), old_frame, (540, 790)),
        Item("table", "بساط چای", 4, 7, (540, 1370), _tables(), crate(), (540, 1500, 1.15)),
        Item("lamp", "فانوس‌ها", 5, 4, (540, 400), lamps,
             bare_bulb(200), (540, 340), (420, 290, 240)),
    ])
