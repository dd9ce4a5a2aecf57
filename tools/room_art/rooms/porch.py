"""The porch, shown when a room cannot be loaded. It has nothing to decorate."""

from parts.carpets import laid, medallion_carpet
from parts.lamps import hung, lantern
from parts.motifs import pomegranate
from parts.patterns import flagstones, star_tiles
from parts.plants import cypress, foliage, geranium, potted
from parts.scenery import day_sky, mountain
from parts.seating import lattice_rail
from parts.shell import MIDDLE, floor, vaulted
from parts.vessels import PLANTER, painted
from room import Room
from vector.art import drawing, group
from vector.paint import LAPIS, LEAF, NAVY, RUBY, SAND, STONE, TURQUOISE, WALNUT, lit
from vector.shapes import pair, row, slab


@drawing
def _porch():
    yield day_sky(1060)
    yield mountain().at(0, 900)
    yield row(foliage(130, 90, LEAF, pomegranate(11), 6), 880, 5, 930)
    yield pair(cypress(470).at(330, 1000))
    railing = group(lattice_rail(1080, WALNUT), slab(1080, -124, 20, lit(WALNUT)), slab(1080, -6, 16, lit(STONE)))
    yield railing.at(0, 1060)
    yield pair(potted(geranium(), painted(PLANTER, LAPIS)).at(340, 1210, 1.2))
    yield hung(lantern(), 190).at(0, 340)


def build():
    porch = vaulted(_porch(), star_tiles(LAPIS, TURQUOISE), SAND).at(MIDDLE, 0)
    return Room("ایوان", group(floor(flagstones(SAND, TURQUOISE)), laid(medallion_carpet(RUBY, NAVY), 640), porch), [])
