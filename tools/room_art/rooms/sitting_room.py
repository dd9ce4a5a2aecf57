"""The sitting room: a sofa under a stained-glass window."""

from parts.carpets import garden_carpet, laid, medallion_carpet, round_carpet, threadbare_mat, tribal_carpet
from parts.decay import bare_bulb, crack, crate, patch, worn
from parts.lamps import chandelier, cluster, crystal_tiers, hung, lantern, mosaic_globe
from parts.motifs import boteh, fruit, pomegranate, rose
from parts.patterns import (arcade, fish_scales, flower_tiles, kilim, paisley, planks, sprigs, star_tiles, stripes,
                            trellis)
from parts.plants import bouquet, dead_plant, geranium, palm_crown, potted, standard_tree
from parts.seating import arched_back, bolster, camel_back, cushion, shell_back, sofa, square_back
from parts.shell import Interior, beamed_ceiling, floor, niche
from parts.tables import clothed_table, inlaid_table, pedestal_table, tray_table
from parts.vessels import GOBLET, JAR, PLANTER, URN, ewer, fruit_bowl, painted, plate, tea_service, tulip_lamp, vessel
from parts.windows import (DIAMOND_GLASS, HONEYCOMB_GLASS, STAR_GLASS, boarded_window, curtain_rod, drape, sill,
                           sunburst, valance, window)
from room import Item, Room
from vector.art import group
from vector.paint import (BLUSH, CLAY, COPPER, CREAM, EMERALD, GOLD, LAPIS, LEAF, MINT, NAVY, OAK, ROSE, RUBY, SAFFRON,
                          TURQUOISE, WALNUT, WINE)
from vector.shapes import arch, pair, round_arch, slab, star


def _interior():
    left = niche(116, 220, TURQUOISE, painted(URN, LAPIS))
    right = niche(116, 220, TURQUOISE, ewer(GOLD).at(-4, 0, 0.8))
    return Interior(beamed_ceiling(), group(left.at(-362, 760), right.at(362, 760),
                                            pair(plate(44, LAPIS).at(362, 440))))


def _walls(interior):
    return [interior.wall(trellis("#fbdfae", "#eebf7c", CLAY), star_tiles(LAPIS, TURQUOISE), TURQUOISE),
            interior.wall(paisley("#9fdcd0", "#72c2b8", CREAM), flower_tiles(CREAM, LAPIS), LAPIS),
            interior.wall(sprigs(BLUSH, pomegranate(13)), arcade(WALNUT, OAK, star(26, CREAM)), WINE),
            interior.wall(stripes(CREAM, "#f7cf7a"), fish_scales(EMERALD), EMERALD)]


def _sofas():
    return [sofa(camel_back(620, TURQUOISE), 620, TURQUOISE, (cushion(SAFFRON), cushion(RUBY))),
            sofa(shell_back(620, RUBY), 620, RUBY, (cushion(CREAM, boteh(56, TURQUOISE)),) * 2, GOLD),
            sofa(arched_back(620, paisley(LAPIS, CREAM, RUBY).scaled(0.6)), 620, LAPIS, (cushion(SAFFRON),) * 2),
            sofa(square_back(620, kilim(SAFFRON, RUBY, NAVY).scaled(0.8)), 620, SAFFRON,
                 (bolster(EMERALD, 130),) * 2)]


def _windows():
    lancet = window(arch(136, 330), DIAMOND_GLASS, 150, 1)
    curtains = group(pair(drape(400, WINE).at(262, 0)), valance(524, WINE, 5, 60), curtain_rod(550)).at(0, -380)
    return [window(arch(460, 430), STAR_GLASS, 190),
            window(round_arch(460, 420), sunburst(230), 190, 4),
            group(pair(lancet.at(172, 0)), window(arch(170, 410), DIAMOND_GLASS, 190, 1), sill(480)),
            group(window(slab(420, -370, 370), HONEYCOMB_GLASS, 210, 2), curtains)]


def _tables():
    return [inlaid_table(fruit_bowl(pomegranate(23)).at(0, 0, 0.9)), tray_table(tea_service()),
            pedestal_table(potted(bouquet(rose(19), 5, 90), painted(JAR, LAPIS).at(0, 0, 0.55))),
            clothed_table(fruit_bowl(fruit(22), LAPIS).at(0, 0, 0.85), paisley(RUBY, CREAM))]


def _plants():
    return [potted(standard_tree(fruit(14)), painted(PLANTER, LAPIS)),
            potted(palm_crown(240, LEAF, (14, 0, -14)), vessel(JAR, COPPER, star(22, GOLD))),
            potted(bouquet(rose(25, RUBY), 7, 160), painted(URN, TURQUOISE).at(0, 0, 1.2)),
            potted(geranium(ROSE).at(0, 0, 1.45), painted(GOBLET, CREAM, LAPIS).at(0, 0, 1.25))]


def build():
    interior = _interior()
    old_sofa = group(worn(sofa(square_back(560, stripes(EMERALD, MINT)), 560, EMERALD)).at(0, 0, turn=-2),
                     patch().at(-110, -220), patch().at(130, -116), crack().at(60, -226, 0.6))
    carpets = [medallion_carpet(RUBY, NAVY), garden_carpet(EMERALD, WINE), round_carpet(LAPIS, RUBY),
               tribal_carpet(CLAY, WINE)]
    lamps = [hung(chandelier(tulip_lamp().at(0, 34, 0.5))), hung(crystal_tiers()),
             cluster([mosaic_globe(RUBY), mosaic_globe(LAPIS), mosaic_globe()]), hung(lantern(), scale=1.1)]
    return Room("اتاق نشیمن", interior.shabby(floor(planks(OAK))), [
        Item("sofa", "مبل", 1, 5, (540, 1050), _sofas(), old_sofa, (540, 1215)),
        Item("carpet", "قالی", 1, 2, (260, 1400), [laid(plan) for plan in carpets], threadbare_mat()),
        Item("wall", "دیوار", 1, 1, (230, 500), _walls(interior), swatch=(400, 720, 280)),
        Item("window", "پنجره", 1, 3, (540, 700), _windows(), boarded_window(arch(380, 380)), (540, 870)),
        Item("table", "میز پذیرایی", 2, 7, (540, 1340), _tables(), crate(), (540, 1450)),
        Item("lamp", "چلچراغ", 2, 4, (540, 380), lamps, bare_bulb(260), (540, 280), (350, 180, 380)),
        Item("plant", "گلدان", 2, 6, (880, 1230), _plants(), dead_plant(), (900, 1370)),
    ])
