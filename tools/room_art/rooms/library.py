"""The library: a wall of books and a desk to read them at."""

from parts.carpets import laid, medallion_carpet, paisley_carpet, round_carpet, threadbare_mat, tribal_carpet
from parts.decay import bare_bulb, board, cobweb, crate, dust_sheet, worn
from parts.instruments import armillary, astrolabe, continents, globe, pedestal, telescope
from parts.lamps import bell_shade, chandelier, cluster, glass_shade, hung, oil_lamp
from parts.motifs import fruit, leaf, shadow
from parts.patterns import (arcade, bricks, checks, draped, flower_tiles, kilim, paisley, planks, star_tiles, stripes,
                            trellis)
from parts.seating import arched_back, camel_back, cushion, shell_back, sofa, square_back, turned_leg
from parts.shell import WALL_SWATCH, Interior, floor, frieze, tiled_ceiling
from parts.vessels import JAR, URN, candle, ewer, painted, plate, vessel
from parts.windows import DIAMOND_GLASS, framed
from room import Item, Room
from vector.art import drawing, group
from vector.paint import (CLAY, CREAM, EMERALD, GOLD, LAPIS, NAVY, OAK, PLUM, RUBY, SAFFRON, SAND, TURQUOISE, WALNUT,
                          WHITE, WINE, dark, light, lit, turned)
from vector.shapes import arch, line, pair, path, rect, round_arch, row, slab, spaced, star, symmetric

BINDINGS = (RUBY, LAPIS, SAFFRON, EMERALD, WINE, CREAM, TURQUOISE, CLAY, PLUM)


def _book(number):
    height = 66 + number * 11 % 26
    return group(slab(24, -height, height, turned(BINDINGS[number % len(BINDINGS)]), 3),
                 [slab(22, y, 4, GOLD) for y in (10 - height, -16)])


@drawing
def _shelves(width, count, wood, seed):
    """Rows of books, with a keepsake here and there."""
    keepsakes = (painted(URN, TURQUOISE).at(0, 0, 0.56), plate(34, LAPIS).at(0, -34), ewer(GOLD).at(0, 0, 0.52))
    slots = spaced(22 - width / 2, width / 2 - 22, round(width / 27))
    yield slab(width, -116 * count, 116 * count, dark(wood, 0.62))
    for level in range(count):
        gap, y = 2 + (level * 5 + seed) % (len(slots) - 4), -14 - 116 * level
        yield (_book(i * 4 + level * 3 + seed).at(x, y) for i, x in enumerate(slots) if abs(i - gap) > 1)
        yield keepsakes[(level + seed) % 3].at(slots[gap], y)
        yield slab(width, y, 14, lit(wood))


def _bay(outline, wood, seed):
    return framed(outline, _shelves(outline.box.width, 5, wood, seed), wood, 24)


@drawing
def _bookcase(bays, wood, doors):
    yield shadow(400, 40)
    yield bays.at(0, -130)
    yield slab(800, -130, 130, lit(wood), 4)
    yield row(draped(doors.scaled(0.45), slab(132, -104, 84, radius=6)), 620, 5)
    yield slab(824, -140, 20, lit(light(wood, 0.2)), 6)


def _bookcases():
    ladder = group(pair(slab(12, -520, 640, lit(SAND), 4).at(36, 0)),
                   [slab(72, y, 10, lit(SAND)) for y in range(-480, 100, 70)]).at(250, 0, turn=-7)
    arches = group(_bay(arch(250, height), WALNUT, i).at(x, 0)
                   for i, (x, height) in enumerate(((-256, 490), (256, 490), (0, 560))))
    square = group(_bay(slab(370, -470, 470), OAK, 1).at(-190, 0), _bay(slab(370, -470, 470), OAK, 5).at(190, 0),
                   frieze(810, EMERALD).at(0, -490), ladder)
    stepped = group(_bay(slab(190, -height, height), TURQUOISE, x % 7).at(x, 0)
                    for x, height in ((-288, 352), (288, 352), (-96, 470), (96, 470)))
    return [_bookcase(arches, WALNUT, star_tiles(WALNUT, OAK)), _bookcase(square, OAK, trellis(EMERALD, GOLD)),
            _bookcase(_bay(round_arch(750, 540), CREAM, 3), CREAM, flower_tiles(LAPIS, CREAM)),
            _bookcase(group(stepped, plate(56, RUBY).at(0, -520)), TURQUOISE, paisley(WINE, GOLD, CREAM))]


@drawing
def _open_book():
    yield symmetric("M0 -58 L70 -64 L84 0 L0 6", lit(WINE))
    yield pair(path("M0 -58 Q30 -76 64 -68 L76 -8 Q34 -16 0 0", lit(CREAM)),
               [line(f"M12 {y} Q34 {y - 10} 58 {y - 7}", WALNUT, 2) for y in (-46, -34, -22)])


def _writing_things():
    pile = group(_book(i * 2).at(-36, -12 - 24 * i, turn=90) for i in range(3))
    ink = group(leaf(84, lit(WHITE), 0.14).at(0, -24, turn=16), vessel(JAR, NAVY).at(0, 0, 0.3))
    return group(_open_book(), pile.at(-128, 0, 0.85), ink.at(122, 0))


@drawing
def _desk(base, wood, top):
    yield shadow(200)
    yield base
    yield symmetric("M0 -216 L176 -216 L206 -160", lit(light(wood, 0.15)))
    yield symmetric("M0 -208 L150 -208 L170 -168", top)
    yield slab(412, -160, 22, lit(wood), 6)
    yield _writing_things().at(0, -180)


def _desks():
    drawers = pair(rect(80, -140, 114, 140, lit(WALNUT), 4),
                   [group(slab(92, -16, 34, lit(OAK), 4), fruit(6, GOLD)).at(137, y) for y in (-112, -70, -28)])
    legs = group(pair(turned_leg(140, GOLD).at(176, 0)), frieze(370, LAPIS).at(0, -122))
    arches = arcade(TURQUOISE, NAVY, star(26, GOLD)).scaled(0.66).inside(slab(380, -140, 140))
    crossed = pair(group(pair(line("M-44 -136 L44 -6", OAK, 18)), fruit(8, GOLD).at(0, -71)).at(130, 0))
    return [_desk(drawers, WALNUT, EMERALD), _desk(legs, CREAM, LAPIS), _desk(arches, WALNUT, WINE),
            _desk(crossed, OAK, light(OAK))]


def _armchairs():
    return [sofa(camel_back(300, EMERALD, 380), 300, EMERALD, [cushion(SAFFRON)]),
            sofa(shell_back(380, SAFFRON, 380), 300, SAFFRON, [cushion(LAPIS)]),
            sofa(arched_back(300, paisley(WINE, GOLD, CREAM).scaled(0.6), 1, 400), 300, WINE),
            sofa(square_back(300, stripes(LAPIS, CREAM).scaled(0.6), 340), 300, LAPIS, [cushion(RUBY)])]


def build():
    interior = Interior(tiled_ceiling(star_tiles(WALNUT, OAK, GOLD)))
    walls = [interior.wall(trellis("#2f8a6c", "#4aa585", GOLD), arcade(WALNUT, OAK, star(20, GOLD)), WALNUT),
             interior.wall(paisley("#a8374a", "#c9606a", GOLD), planks(WALNUT), NAVY),
             interior.wall(star_tiles("#35579f", "#4870bd", GOLD), bricks(OAK), CLAY),
             interior.wall(stripes(SAND, CREAM, CLAY), kilim(WALNUT, CLAY, TURQUOISE), EMERALD)]
    carpets = [paisley_carpet(WINE, NAVY), medallion_carpet(NAVY, RUBY), tribal_carpet(EMERALD, CLAY),
               round_carpet(SAFFRON, WINE)]
    lamps = [hung(chandelier(candle(40)), 200, 0.8), hung(glass_shade(DIAMOND_GLASS), 200),
             cluster([oil_lamp(EMERALD), oil_lamp(EMERALD), oil_lamp(RUBY)], 150, 200, 0.7),
             cluster([bell_shade(GOLD)] * 3, 170, 200)]
    empty = framed(slab(520, -460, 460), group(slab(520, -460, 460, dark(OAK, 0.6)), cobweb().at(-250, -450),
                                               [_book(i).at(i * 30, -146, 1.2, i * 4) for i in range(2, 7)],
                                               [board(540).at(0, y, turn=tilt) for y, tilt in ((-130, 3), (-290, -7))]))
    instruments = [globe(TURQUOISE, continents()), astrolabe(WINE), armillary(), telescope(LAPIS, GOLD).at(0, 0, 0.9)]
    return Room("کتابخانه", interior.shabby(floor(checks(OAK, dark(OAK, 0.16)))), [
        Item("bookcase", "قفسهٔ کتاب", 4, 3, (540, 740), _bookcases(), worn(empty).at(0, -10), (540, 1110)),
        Item("wall", "دیوار", 4, 1, (230, 370), walls, swatch=WALL_SWATCH),
        Item("carpet", "قالی", 4, 2, (400, 1420), [laid(plan, 540) for plan in carpets], threadbare_mat()),
        Item("desk", "میز تحریر", 4, 7, (610, 1310), _desks(), crate(280, 150), (600, 1470)),
        Item("armchair", "صندلی مطالعه", 4, 6, (240, 1180), _armchairs(), dust_sheet(260, 280), (240, 1360)),
        Item("lamp", "چراغ", 4, 4, (540, 350), lamps, bare_bulb(200), (540, 260), (320, 110, 440)),
        Item("globe", "ابزار دانش", 4, 5, (880, 1130), instruments, worn(pedestal(130)), (900, 1340)),
    ])
