"""The garden: a walk that leads past a fountain to a pavilion."""

from parts.decay import board, dead_tree, rubble, weeds, worn
from parts.lamps import lantern
from parts.motifs import bird, fish, flower, fruit, leaf, pomegranate, rose, scatter, shadow, tulip
from parts.patterns import (basket_weave, bricks, cobbles, draped, fish_scales, flagstones, flower_tiles, honeycomb,
                            paisley, planks, star_tiles, stripes)
from parts.plants import bouquet, cypress, foliage, hyacinth, tree, vine, willow
from parts.scenery import day_sky, dome, mountain
from parts.seating import arched_rail, bolster, cushion, sofa, square_back
from parts.shell import MIDDLE, column, frieze
from parts.vessels import GOBLET, URN, painted, vessel
from parts.water import dry_pool, jet, pool, spout
from parts.windows import sunburst, valance
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (BLUSH, CLAY, CREAM, DUST, EMERALD, FLAME, GOLD, INK, LAPIS, LIME, NAVY, OAK, ORANGE, PLUM,
                          ROSE, RUBY, SAFFRON, SAND, SKY, STONE, TURQUOISE, WALNUT, WHITE, WINE, ball, dark, fade, glow,
                          light, lit, mix, turned, veil)
from vector.reshape import clip, warp
from vector.shapes import (arch, circle, ellipse, fan, line, pair, path, polygon, regular, round_arch, row, scallop,
                           slab, star, symmetric)


@drawing
def _landscape():
    yield day_sky(900)
    yield mountain().at(0, 790, 1.25)
    yield row(foliage(130, 84, mix(EMERALD, SKY, 0.25)), 1000, 6, 820)
    yield slab(1080, 860, 1360, fade("#b4d95c", "#6dba48", "#2f8a48"))
    yield (fan(leaf(26, light(LIME, 0.1), 0.14), 35, 3).at(x, y + 1560, 1 + y / 1400) for x, y in scatter(60, 640, 640))


@drawing
def _walk(paving, kerb):
    def outline(grow):
        return symmetric(f"M0 930 L{90 + grow} 930 L{420 + grow * 3} 2220")

    def recede(point):
        scale = 1 / (1 - point[1] / 1500)
        return point[0] * scale, 578 + 352 * scale

    yield outline(12).filled(lit(kerb))
    yield warp(paving.scaled(0.5).inside(slab(180, 0, 1180)), recede)
    yield outline(0).filled(veil(INK, 0, 0.25))


@drawing
def _pavilion(roof, posts, trim, bays=3, opening=arch):
    bay = 400 / bays
    yield shadow(250)
    yield roof.at(0, -290)
    yield draped(posts, slab(420, -290, 260))
    yield row(group(opening(bay - 34, 210, fade(dark(trim, 0.6), ORANGE, FLAME)).edged(CREAM, 7),
                    lantern().at(0, -184, 0.36)), 400 - bay, bays, -34)
    yield frieze(470, trim).at(0, -290)
    yield (slab(width, y, 18, lit(STONE), 4) for width, y in ((460, -36), (500, -18)))


def _pavilions():
    hip = draped(fish_scales(RUBY).scaled(0.5), symmetric("M0 -160 L40 -150 L262 -10"))
    turrets = pair(column(130, CREAM, LAPIS, 34).at(180, 0), dome(GOLD).at(180, -140, 0.42))
    crown = group(round_arch(280, 150, lit(CREAM)), clip(sunburst(120), round_arch(240, 126)).at(0, -4), turrets)
    return [_pavilion(dome().at(0, -30, 1.25), bricks(SAND, 60, 26), LAPIS),
            _pavilion(group(fruit(15, GOLD).at(0, -168), hip), planks(CREAM), EMERALD, 4, round_arch),
            _pavilion(crown, flower_tiles(SAFFRON, LAPIS).scaled(0.5), TURQUOISE, 2),
            _pavilion(group(pair(dome(LAPIS).at(146, -20, 0.66)), dome(ROSE).at(0, -30, 0.95)),
                      star_tiles(TURQUOISE, LAPIS).scaled(0.5), WINE, 5)]


def _fountains():
    tiers = group(vessel(GOBLET, CREAM).stretched(1.7, 0.9), spout(CREAM, 70).at(0, -100, 1.1))
    jets = group(jet(190, 46), pair(jet(90, 30).at(140, 10)))
    jar = group(painted(URN, LAPIS), jet(70, 110).at(0, -146))
    leaping = group(pair(fish(GOLD).at(40, -50, 2, -65)), jet(80, 120).at(0, -90))
    return [pool(regular(8, 280, turn=22.5), floating=tiers), pool(star(290), CREAM, LAPIS, jets),
            pool(circle(0, 0, 260), SAND, CLAY, jar), pool(scallop(240, lobes=4, bulge=1.5), BLUSH, EMERALD, leaping)]


@drawing
def _flower_beds(plants):
    spots = ((330, 0, 0.8), (440, 10, 0.8), (360, 100, 1), (480, 120, 1), (400, 220, 1.15))
    yield pair(group(ellipse(0, 0, 66, 19, dark(WALNUT, 0.1)), plants[i % len(plants)]).at(x, y, size)
               for i, (x, y, size) in enumerate(spots))


def _flowers():
    return [[bouquet(tulip(40, colour), 5, 100) for colour in (RUBY, SAFFRON)],
            [foliage(70, 54, EMERALD, rose(15, colour), 7).at(0, -42) for colour in (ROSE, RUBY)],
            [bouquet(hyacinth(colour), 4, 84) for colour in (PLUM, LAPIS)],
            [bouquet(flower(24, colour, WALNUT, 12), 5, 110) for colour in (SAFFRON, WHITE)]]


@drawing
def _swing(frame, seat, reach=62):
    yield shadow(130)
    yield pair(line(f"M{reach} -290 L{reach} -90", SAND, 6))
    yield frame
    yield seat.at(0, -70)


def _swings():
    gallows = group(pair(line("M96 -300 L130 0", WALNUT, 17)), slab(250, -314, 24, lit(OAK), 8))
    bower = group(pair(line("M0 -330 C80 -330 120 -290 120 -220 L120 0", CREAM, 13)),
                  vine(200, rose(16, RUBY)).at(0, -314))
    awning = group(pair(slab(16, -300, 300, turned(TURQUOISE)).at(120, 0)),
                   draped(stripes(CREAM, RUBY).scaled(0.4), symmetric("M0 -370 L146 -296")),
                   valance(290, RUBY, 5, 26).at(0, -296))
    pointed = pair(line("M0 -370 C50 -320 124 -320 124 -220 L124 0", GOLD, 14))
    nest = group(draped(basket_weave(OAK, OAK).scaled(0.35), ellipse(0, -96, 86, 116)),
                 ellipse(0, -100, 62, 86, dark(WALNUT)), cushion(ROSE).at(0, -16, 0.9),
                 line("M0 -210 L0 -296", SAND, 6))
    return [_swing(gallows, group(bolster(RUBY, 120), slab(170, -4, 18, lit(OAK), 6))),
            _swing(bower, group(arched_rail(180, CREAM).stretched(1, 0.7), slab(200, -8, 22, lit(ROSE), 9))),
            _swing(awning, sofa(square_back(400, paisley(LAPIS, CREAM)), 400, LAPIS).at(0, 24, 0.5)),
            _swing(pointed, nest, 0)]


@drawing
def _fowl(body, neck, tail, crest=None):
    """A long-necked bird looking left."""
    yield shadow(70)
    yield tail
    yield (line(f"M{x} -50 L{x} 0 L{x - 14} 2", ORANGE, 5) for x in (-10, 12))
    yield ellipse(0, -74, 52, 38, ball(body))
    yield crest and crest.at(-32, -184)
    yield path("M-48 -180 L-70 -168 L-46 -164", lit(SAFFRON))
    yield path("M-50 -80 C-58 -120 -36 -140 -48 -164 C-56 -198 -12 -202 -14 -168 C-14 -140 -20 -120 0 -100 "
               "Q-20 -66 -50 -80", lit(neck))
    yield path("M-10 -88 Q30 -108 58 -66 Q10 -44 -10 -88", lit(dark(body, 0.15)))
    yield (circle(-36, -176, 6, WHITE), circle(-37, -176, 3.5, INK))


def _birds():
    eye = group(leaf(190, lit(EMERALD), 0.16), ellipse(0, -150, 15, 20, SAFFRON), ellipse(0, -148, 9, 12, LAPIS))
    plumes = group(line(f"M40 -84 Q{70 + i * 8} {-220 + i * 26} {116 + i * 4} {-120 + i * 20}", colour, 17)
                   for i, colour in enumerate((EMERALD, LAPIS, TURQUOISE, NAVY)))
    comb = fan(leaf(44, lit(RUBY)), 40, 3)
    hoopoe = group(fan(group(leaf(26, ORANGE), circle(0, -24, 3, INK)), 40, 5).at(16, -52), bird(ORANGE, INK))
    bath = group(shadow(70), vessel(GOBLET, CREAM).stretched(1.6, 1.1), hoopoe.at(-46, -126, 1.5),
                 bird(SAFFRON, LAPIS).flipped().at(56, -126, 1.3))
    ducks = group(_fowl(WHITE, WHITE, path("M40 -96 L82 -112 L50 -60", lit(WHITE))),
                  bird(SAFFRON, GOLD).flipped().at(84, 16), bird(SAFFRON, GOLD).at(-84, 20))
    return [_fowl(TURQUOISE, LAPIS, fan(eye, 84, 13).at(6, -70, 0.9), fan(leaf(36, TURQUOISE, 0.15), 26, 3)),
            _fowl(CLAY, SAFFRON, plumes, comb), bath, ducks]


def build():
    walks = [_walk(paving, kerb) for paving, kerb in (
        (flagstones(CREAM, TURQUOISE), SAND), (basket_weave(CLAY, CREAM), CREAM), (cobbles(STONE), DUST),
        (honeycomb(SAND, LAPIS), TURQUOISE))]
    groves = [group(cypress(430).at(330, -30), cypress(560).at(450, 20)), tree(pomegranate(16)).at(420, 0, 1.05),
              tree(flower(16, WHITE, RUBY, 5), ROSE, 150, 170).at(420, 0), willow().at(420, 0, 1.1)]
    broken_wall = polygon([(-210, 0), (-210, -290), (60, -270), (150, -240), (210, -130), (210, 0)])
    ruin = group(shadow(240), worn(draped(bricks(SAND, 60, 26), broken_wall)),
                 row(arch(96, 180, dark(DUST, 0.6)), 260, 3),
                 board(260).at(-60, -100, turn=-14), rubble().at(170, 10))
    scrub = group(ellipse(0, -6, 150, 56, glow(OAK, 0.95)), weeds().at(0, 0, 1.5), rubble().at(50, 16, 0.7))
    overgrown = group(scrub.at(x, y) for x, y in ((-340, 20), (-440, 130), (350, 60), (430, 190), (-360, 230)))
    return Room("باغ", _landscape().at(MIDDLE, 0), [
        Item("path", "راه باغ", 3, 1, (540, 1420), walks, worn(_walk(bricks(SAND, 170, 200), DUST)), (MIDDLE, 0),
             (390, 1400, 300)),
        Item("fountain", "فواره", 4, 6, (540, 1220), _fountains(), dry_pool(circle(0, 0, 260)), (540, 1310, 0.85)),
        Item("pavilion", "کوشک", 4, 3, (540, 760), _pavilions(), ruin, (540, 950)),
        Item("trees", "درخت‌ها", 4, 2, (880, 640), [pair(grove) for grove in groves],
             pair(dead_tree().at(410, 0, 1.5)), (MIDDLE, 950), (560, 410, 520)),
        Item("flowers", "باغچه", 4, 7, (210, 1400), [_flower_beds(plants) for plants in _flowers()], overgrown,
             (MIDDLE, 1420), (780, 1310, 300)),
        Item("swing", "تاب", 4, 4, (210, 1050), _swings(), worn(board(180).at(0, -20, turn=12), rubble()), (200, 1220)),
        Item("bird", "پرندهٔ باغ", 4, 5, (870, 1110), _birds(), None, (880, 1230)),
    ])
