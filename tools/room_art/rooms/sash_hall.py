"""The great hall, whose sash window throws its colours over the carpet."""

from parts.carpets import garden_carpet, laid, medallion_carpet, paisley_carpet, round_carpet, threadbare_mat
from parts.decay import bare_bulb, crate, dust_sheet
from parts.instruments import pedestal
from parts.lamps import chandelier, cluster, crystal_tiers, hung, lantern
from parts.motifs import fruit, halo, rose, rosette, scatter, shadow
from parts.patterns import (arcade, draped, flagstones, flower_tiles, honeycomb, kilim, mirror_facets, paisley, sprigs,
                            star_tiles, stripes, trellis, zigzag)
from parts.plants import bouquet, dead_plant, geranium, palm_crown, potted
from parts.scenery import garden_view
from parts.seating import bolster, cushion, pouffe
from parts.shell import MIDDLE, WALL_SWATCH, Interior, floor, frieze, tiled_ceiling
from parts.vessels import BOTTLE, GOBLET, JAR, URN, painted, plate, tulip_lamp, vessel
from parts.windows import (DIAMOND_GLASS, FLOWER_GLASS, HONEYCOMB_GLASS, STAR_GLASS, boarded_window, framed, sill,
                           sunburst)
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (CREAM, EMERALD, FLAME, GOLD, JEWELS, LAPIS, LEAF, NAVY, OAK, PLUM, ROSE, RUBY, SAFFRON, SAND,
                          SILVER, SKY, TURQUOISE, WALNUT, WHITE, WINE, ball, glow, light, lit, turned)
from vector.reshape import clip
from vector.shapes import (arch, circle, diamond, ellipse, fan, lathe, line, pair, ring, round_arch, row, slab, spaced,
                           star, symmetric)


@drawing
def _sash_window(outline, head, glass, sashes):
    width = 760 / sashes
    sash = group(glass.scaled(0.8).inside(slab(width, -380, 250)), slab(width, -380, 250).outline(WALNUT, 14),
                 slab(width, -380, 380).outline(WALNUT, 16))
    yield framed(outline, group(garden_view(760, 170), row(sash, 760 - width, sashes),
                                clip(head.at(0, -380), slab(760, -720, 340)), frieze(760, WALNUT).at(0, -386)), WALNUT,
                 28)
    yield sill(760)
    yield (ellipse(x, y + 440, 70, 34, glow(light(JEWELS[i % 5], 0.5), 0.55))
           for i, (x, y) in enumerate(scatter(22, 420, 190)))


def _windows():
    roundels = group(slab(760, -300, 300, WALNUT),
                     row(framed(circle(0, 0, 108), sunburst(108, rays=15), GOLD, 8), 500, 3, -134))
    lancets = group(slab(760, -340, 340, WALNUT),
                    [framed(arch(130, height), DIAMOND_GLASS.inside(slab(130, -300, 300)), GOLD, 6).at(x, -24)
                     for x, height in ((-296, 140), (-148, 200), (0, 250), (148, 200), (296, 140))])
    return [_sash_window(round_arch(760, 690), sunburst(330, rays=30), DIAMOND_GLASS, 5),
            _sash_window(arch(760, 710), STAR_GLASS.scaled(1.3).inside(slab(760, -340, 340)), HONEYCOMB_GLASS, 3),
            _sash_window(slab(760, -640, 640), roundels, FLOWER_GLASS, 3),
            _sash_window(symmetric("M0 -700 L380 -540 L380 0"), lancets, STAR_GLASS, 5)]


@drawing
def _floor_seats(back, mattress, end):
    yield shadow(340, 36)
    yield row(back, 440, 3, -44)
    yield draped(mattress.scaled(0.5), slab(680, -62, 62, radius=26))
    yield pair(end.at(270, -40))


def _cushions():
    woven = medallion_carpet(RUBY, NAVY, 420, 330).at(0, -82, 0.48)
    pointed = draped(paisley(EMERALD, GOLD, CREAM).scaled(0.55), arch(200, 190))
    shell = fan(round_arch(56, 160, turned(ROSE)), 38, 5)
    return [_floor_seats(woven, stripes(WINE, RUBY), bolster(SAFFRON, 130)),
            _floor_seats(group(pointed, arch(200, 190).outline(GOLD, 7)), trellis(CREAM, GOLD), cushion(WINE)),
            _floor_seats(shell, zigzag(PLUM, GOLD, ROSE), bolster(TURQUOISE, 130)),
            _floor_seats(plate(92, LAPIS, SAFFRON).at(0, -80), kilim(TURQUOISE, LAPIS, SAFFRON), cushion(RUBY))]


@drawing
def _neck(top, foot):
    yield pair(line(f"M0 {top + y} L26 {top + y}", CREAM, 7) for y in (14, 34))
    yield slab(18, top, foot - top - 60, turned(WALNUT), 4)
    yield slab(28, top - 6, 56, turned(WALNUT), 6)
    yield row(line(f"M0 {top + 50} L0 {foot}", FLAME, 1.3), 9, 3)
    yield slab(34, foot, 8, WALNUT, 3)


def _instruments():
    waisted = lathe([(6, 0), (58, -26), (58, -80), (24, -112), (44, -140), (12, -186)], ball(OAK))
    tar = group(waisted, ellipse(0, -56, 40, 36, CREAM), ellipse(0, -138, 22, 20, CREAM), _neck(-360, -50))
    kamancheh = group(line("M0 0 L0 -50", SILVER, 7), fruit(62, WINE).at(0, -100),
                      ring(diamond(4, 6, GOLD), 52, 16).at(0, -100),
                      circle(0, -100, 42, CREAM), _neck(-340, -92), fruit(15, GOLD).at(0, -356),
                      line("M-110 -40 L110 -190", WALNUT, 6))
    santur = group(symmetric("M0 -96 L70 -96 L150 0 L150 24", lit(WALNUT)),
                   symmetric("M0 -92 L68 -92 L142 -2", lit(OAK)),
                   [group(line(f"M{-x} {y} L{x} {y}", FLAME, 2), pair(circle(x * 0.5, y, 5, WALNUT)))
                    for x, y in zip(spaced(70, 128, 6), spaced(-82, -12, 6))])
    daf = group(circle(0, 0, 104, ball(CREAM)).edged(WALNUT, 14), ring(circle(0, 0, 7).outline(GOLD, 3), 86, 22),
                rosette(52, TURQUOISE, CREAM))
    drum = vessel(((40, 0), (24, -30), (26, -70), (56, -96), (58, -150)), WALNUT, row(star(11, CREAM), 70, 3, -16))
    return [group(pouffe(kilim(LAPIS, RUBY, SAFFRON)), tar.at(-10, -56, turn=10)),
            group(shadow(150), pair(line("M-80 -110 L90 -4", WALNUT, 14)), santur.at(0, -124)),
            group(shadow(130), daf.at(-30, -112), drum.at(84, 14)), group(shadow(80), kamancheh)]


def _vases():
    feather = group(ellipse(0, 0, 18, 30, lit(EMERALD)), ellipse(0, 0, 11, 15, SAFFRON), circle(0, 2, 7, LAPIS))
    return [potted(bouquet(rose(20, RUBY), 7, 120, 28), painted(URN, LAPIS).stretched(1.3, 1.7)),
            potted(bouquet(feather, 5, 140, 22), vessel(BOTTLE, GOLD, star(22, RUBY)).at(0, 0, 1.55)),
            potted(palm_crown(170, LEAF, (6, -12)), painted(JAR, TURQUOISE).stretched(1.15, 1.9)),
            group(pedestal(130, CREAM), potted(geranium(ROSE), vessel(GOBLET, SILVER)).at(0, -128))]


def build():
    interior = Interior(tiled_ceiling(mirror_facets(SILVER)))
    walls = [interior.wall(mirror_facets("#cfe2ee"), arcade(CREAM, SKY, star(24, WHITE)), LAPIS),
             interior.wall(paisley(CREAM, GOLD, WHITE), flower_tiles(WINE, GOLD, CREAM), WINE),
             interior.wall(star_tiles(NAVY, LAPIS, GOLD), honeycomb(GOLD, CREAM), TURQUOISE),
             interior.wall(sprigs("#f9c9cf", rose(16, RUBY)), trellis(EMERALD, GOLD), EMERALD)]
    carpets = [medallion_carpet(RUBY, LAPIS, 660, 760), garden_carpet(LAPIS, RUBY, 660, 760),
               paisley_carpet(TURQUOISE, NAVY, 660, 760), round_carpet(WINE, EMERALD, 350)]
    lamps = [hung(crystal_tiers(4), 200, 1.1),
             hung(chandelier(tulip_lamp(TURQUOISE).at(0, 34, 0.5), ((60, 100), (120, 86), (180, 60))), 200),
             cluster([lantern(ROSE), lantern(ROSE), lantern()], 150, 200),
             hung(chandelier(group(halo(56), fruit(24, CREAM)).at(0, -24)), 200, 1.1)]
    return Room("تالار ارسی", interior.shabby(floor(flagstones(SAND, OAK))), [
        Item("window", "ارسی", 4, 3, (540, 720), _windows(), boarded_window(arch(640, 620)), (540, 1010),
             (140, 260, 800)),
        Item("wall", "دیوار", 4, 1, (200, 360), walls, swatch=WALL_SWATCH),
        Item("carpet", "قالی", 4, 2, (330, 1400), [laid(plan, 560) for plan in carpets], threadbare_mat()),
        Item("cushions", "پشتی‌ها", 4, 5, (420, 1130), _cushions(), dust_sheet(480, 110), (540, 1210), (180, 930, 350)),
        Item("lamp", "چلچراغ", 5, 4, (540, 350), lamps, bare_bulb(200), (540, 230), (330, 100, 420)),
        Item("instrument", "ساز", 5, 7, (640, 1350), _instruments(), crate(170, 110), (640, 1510, 1.15)),
        Item("vases", "گلدان‌های بلند", 5, 6, (890, 1160), [pair(vase.at(420, 0)) for vase in _vases()],
             pair(dead_plant().at(420, 0)), (MIDDLE, 1290), (660, 890, 420)),
    ])
