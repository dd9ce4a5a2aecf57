"""The bedroom, by moonlight."""

from parts.carpets import garden_carpet, laid, medallion_carpet, paisley_carpet, round_carpet, threadbare_mat
from parts.decay import crate, patch, worn
from parts.lamps import glass_shade, star_lantern
from parts.mirrors import cracked_mirror, oval_mirror, shuttered_mirror, sun_mirror, tiled_mirror
from parts.motifs import flower, fruit, halo, pomegranate, rose, shadow, tassel
from parts.patterns import (Pattern, arcade, draped, fish_scales, flower_tiles, honeycomb, kilim, paisley, planks,
                            sprigs, star_tiles, stripes, trellis)
from parts.scenery import crescent, starry_sky, town
from parts.seating import arched_back, bolster, camel_back, cushion, shell_back, spindle_rail, square_back, turned_leg
from parts.shell import WALL_SWATCH, Interior, floor, tiled_ceiling
from parts.vessels import URN, painted, tulip_lamp
from parts.windows import DIAMOND_GLASS, HONEYCOMB_GLASS, curtain_rod, drape, valance, window
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (BLUSH, CREAM, DUST, EMERALD, FLAME, GOLD, INK, JEWELS, LAPIS, MINT, NAVY, OAK, PLUM, ROSE,
                          RUBY, SAFFRON, SAND, SILVER, SKY, TURQUOISE, WALNUT, WHITE, WINE, ball, light, lit, mix,
                          turned, veil)
from vector.shapes import arch, lathe, pair, rect, round_arch, row, slab, spaced, star, symmetric


@drawing
def _bed(headboard, quilt, wood, pillow):
    yield shadow(290, 70).at(0, -14)
    yield headboard.at(0, -140)
    yield pair(turned_leg(60, wood).at(244, 0))
    yield symmetric("M0 -290 L190 -290 Q212 -290 218 -264 L250 -150", lit(WHITE))
    yield pair(slab(170, -40, 80, ball(CREAM), 32).at(96, -298, turn=3))
    yield cushion(pillow).at(0, -246, 0.85)
    yield draped(quilt.scaled(0.75), symmetric("M0 -236 L228 -236 L272 -130 Q280 -90 274 -44"))
    yield slab(546, -126, 82, veil(INK, 0.22, 0))
    yield symmetric("M0 -250 L224 -250 Q238 -230 240 -208", lit(light(quilt.ground, 0.7)))
    yield row(tassel().at(0, 0, 0.6), 530, 15, -46)


def _beds():
    posts = pair(slab(22, -330, 230, turned(GOLD)).at(216, 0), fruit(20, GOLD).at(216, -340))
    brass = group(spindle_rail(430, GOLD).stretched(1, 1.4).at(0, -140), slab(430, -304, 14, lit(GOLD)), posts)
    return [_bed(camel_back(490, PLUM, 350), paisley(ROSE, CREAM, PLUM), GOLD, PLUM),
            _bed(arched_back(510, star_tiles(LAPIS, TURQUOISE).scaled(0.55), 3, 370), trellis(TURQUOISE, CREAM), WALNUT,
                 SAFFRON),
            _bed(shell_back(540, EMERALD, 370), sprigs(SAFFRON, pomegranate(16), EMERALD), WALNUT, RUBY),
            _bed(brass, kilim(RUBY, LAPIS, SAFFRON), GOLD, TURQUOISE)]


def _night(width, height):
    return group(starry_sky(width, height), crescent(34).at(0, -height * 0.62), town(NAVY, SAFFRON).at(0, 0, 0.4))


def _curtains():
    rod = curtain_rod(350)
    blind = group(draped(paisley(SAFFRON, WINE, CREAM).scaled(0.6), slab(290, 0, 130)),
                  bolster(WINE, 300).at(0, 150, 1),
                  row(tassel(), 240, 5, 148))
    beads = group(group(fruit(8, JEWELS[(i + j) % 5]).at(x, 20 + j * 20) for j in range(4 + abs(i - 6) ** 2 // 2))
                  for i, x in enumerate(spaced(-150, 150, 13)))
    pelmet = draped(star_tiles(LAPIS, TURQUOISE).scaled(0.45), symmetric("M0 -50 L170 -16 L170 50"))
    return [group(pair(drape(470, ROSE, 130).at(160, 0)), valance(320, PLUM, 3), rod),
            group(pair(drape(470, TURQUOISE, 160).at(160, 0)), pelmet), group(blind, rod), group(beads, rod)]


@drawing
def _chest(lid, sides, trim=GOLD):
    yield shadow(120)
    yield pair(fruit(15, trim).at(92, -8))
    yield draped(sides.scaled(0.5), slab(230, -116, 104, radius=6))
    yield draped(sides.scaled(0.5), lid).at(0, -116)
    yield slab(240, -124, 14, lit(trim), 5)
    yield pair(rect(76, -112, 16, 100, turned(trim)))
    yield flower(22, lit(trim), WALNUT, 8).at(0, -106)


def _chests():
    return [_chest(round_arch(230, 74), trellis(WINE, GOLD)),
            _chest(slab(230, -40, 40, radius=6), star_tiles(WALNUT, OAK, CREAM)),
            _chest(symmetric("M0 -72 L76 -72 L115 0"), flower_tiles(LAPIS, CREAM), SILVER),
            _chest(arch(230, 86), sprigs(TURQUOISE, rose(20), CREAM))]


@drawing
def _nightstand(lamp):
    yield shadow(80)
    yield pair(turned_leg(60).at(54, 0))
    yield slab(140, -140, 88, lit(OAK), 6)
    yield group(slab(108, -26, 52, lit(light(OAK)), 6), fruit(8, GOLD)).at(0, -94)
    yield slab(160, -152, 16, lit(WALNUT), 6)
    yield halo(170).at(0, -270)
    yield lamp.at(0, -152)


def _lamps():
    shade = draped(stripes(FLAME, ROSE).scaled(0.3), symmetric("M0 -190 L40 -190 L74 -100"))
    stem = lathe([(34, 0), (9, -18), (14, -60), (6, -110)], turned(GOLD))
    return [tulip_lamp(TURQUOISE), group(painted(URN, LAPIS).at(0, 0, 0.72), shade),
            group(stem, glass_shade(HONEYCOMB_GLASS).at(0, -186, 0.72)), group(stem, star_lantern().at(0, -206, 0.9))]


def build():
    casement = window(arch(240, 400), DIAMOND_GLASS, 270, 1, view=_night).at(250, 800)
    interior = Interior(tiled_ceiling(star_tiles(NAVY, LAPIS)), casement)
    walls = [interior.wall(trellis("#d9c2ec", "#bfa0dc", CREAM), arcade(PLUM, light(PLUM), flower(22, CREAM)), PLUM),
             interior.wall(Pattern("#4a63b8", star(14, FLAME, 5, 0.45), 110, 90, True), fish_scales(NAVY, GOLD), LAPIS),
             interior.wall(sprigs(MINT, rose(15)), stripes(CREAM, ROSE), ROSE),
             interior.wall(paisley(BLUSH, ROSE, CREAM), honeycomb(TURQUOISE, CREAM), WINE)]
    carpets = [round_carpet(PLUM, TURQUOISE, 260), medallion_carpet(LAPIS, WINE, 540, 440),
               paisley_carpet(CREAM, RUBY, 540, 440), garden_carpet(ROSE, EMERALD, 540, 440)]
    mirrors = [oval_mirror(), tiled_mirror(star_tiles(LAPIS, TURQUOISE)), sun_mirror(), shuttered_mirror(WINE)]
    old_bed = group(worn(_bed(square_back(480, planks(OAK), 260), stripes(SAND, SKY), OAK, DUST)).at(0, 0, turn=-2),
                    patch().at(-120, -160), patch().at(150, -100))
    rag = worn(drape(330, SAND).at(160, 0), curtain_rod(340)).at(0, 10, turn=7)
    return Room("اتاق خواب", interior.shabby(floor(planks(mix(WALNUT, OAK, 0.5)))), [
        Item("bed", "تخت‌خواب", 3, 6, (380, 1130), _beds(), old_bed, (380, 1330)),
        Item("wall", "دیوار", 3, 1, (570, 400), walls, swatch=WALL_SWATCH),
        Item("curtain", "پرده", 3, 3, (790, 520), _curtains(), rag, (790, 390)),
        Item("carpet", "قالیچه", 3, 2, (480, 1420), [laid(plan, 640) for plan in carpets], threadbare_mat()),
        Item("mirror", "آینه", 3, 4, (380, 600), mirrors, cracked_mirror(), (380, 750, 1.1)),
        Item("chest", "صندوقچه", 3, 7, (850, 1370), _chests(), crate(), (850, 1470, 1.1)),
        Item("lamp", "چراغ‌خواب", 4, 5, (770, 980), [_nightstand(lamp) for lamp in _lamps()], crate(130, 130),
             (770, 1190), (640, 810, 260)),
    ])
