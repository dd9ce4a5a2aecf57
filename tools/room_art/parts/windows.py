"""Windows and curtains. Their origin is the middle of the sill."""

from parts.decay import board, crack, worn
from parts.motifs import flower, leaf, tassel
from parts.patterns import Pattern, leaded
from parts.scenery import garden_view
from vector.art import drawing, group
from vector.paint import (AQUA, CREAM, GOLD, INK, JEWELS, LAPIS, NAVY, OAK, ORANGE, PLUM, ROSE, RUBY, SAFFRON, SKY,
                          TURQUOISE, WALNUT, ball, dark, fade, light, lit, turned)
from vector.reshape import clip
from vector.shapes import (circle, diamond, pair, path, polar, polygon, rect, regular, row, scallop, slab, spaced, star,
                           symmetric)

STAR_GLASS = leaded(star(31), 62, 62, ground=AQUA)
DIAMOND_GLASS = leaded(diamond(24, 34), 48, 34, True)
HONEYCOMB_GLASS = leaded(regular(6, 29), 50, 43.5, True, (TURQUOISE, SAFFRON, ROSE, LAPIS))
FLOWER_GLASS = leaded(scallop(27, lobes=4, bulge=1.4), 62, 62, colours=(RUBY, TURQUOISE, PLUM, ORANGE))


@drawing
def framed(outline, contents, wood=WALNUT, width=20):
    yield outline.outline(INK, width + 14).faint(0.16).at(2, 7)
    yield clip(contents, outline)
    yield (outline.outline(colour, thickness)
           for colour, thickness in ((dark(wood, 0.45), width + 4), (wood, width), (light(wood, 0.3), width / 5)))


@drawing
def sunburst(radius, colours=JEWELS, rays=20):
    """A wheel of glass around its origin."""
    step = 360 / rays
    for i in range(rays):
        colour = colours[i % len(colours)]
        wedge = polygon([(0, 0), polar(radius * 1.5, -step / 2), polar(radius * 1.5, step / 2)], light(colour, 0.15))
        petal = leaf(radius * 0.42, light(colour, 0.7), 0.22).edged(WALNUT, 2.5).at(0, -radius * 0.5)
        yield group(wedge.edged(WALNUT, 4), petal).at(0, 0, turn=step * (i + 0.5))
    yield circle(0, 0, radius * 0.44, AQUA).edged(WALNUT, 6)
    yield flower(radius * 0.34, RUBY, SAFFRON, 10)


def sill(width):
    return slab(width + 56, 4, 20, lit(CREAM), 6)


@drawing
def window(outline, glass, transom, lights=3, wood=WALNUT, view=garden_view):
    """Stained glass above the height `transom`, and below it clear lights that show the view."""
    width, height = outline.box.width, outline.box.height
    top = slab(width, -height, height - transom)
    pane = glass.inside(top) if isinstance(glass, Pattern) else clip(glass.at(0, -transom), top)
    bars = [rect(x - 5, -transom, 10, transom, turned(wood)) for x in spaced(-width / 2, width / 2, lights + 1)[1:-1]]
    yield framed(outline, group(view(width, transom), pane, bars, slab(width, -transom - 7, 14, lit(wood))), wood)
    yield sill(width)


@drawing
def boarded_window(outline):
    width, height = outline.box.width, outline.box.height
    yield worn(framed(outline, group(slab(width, -height, height, fade(NAVY, SKY)), slab(12, -height, height, OAK)),
                      OAK))
    yield crack().at(-width * 0.22, -height * 0.6)
    yield (board(width + 60).at(0, -height * y, turn=tilt) for y, tilt in ((0.52, -11), (0.26, 8)))


@drawing
def drape(height, colour, width=120):
    """A right-hand curtain, tied back; its origin is its outer top corner."""
    tie = height * 0.62

    def fold(share):
        w = width * share
        return (f"M0 0 L{-w} 0 Q{-w} {tie * 0.7} {-w * 0.3} {tie} Q{-w * 0.62} {height * 0.8} {-w * 0.6} {height} "
                f"L0 {height}")

    yield (path(fold(share), turned(colour)) for share in (1, 0.72, 0.42))
    yield rect(-width * 0.36, tie - 7, width * 0.38, 14, lit(GOLD), 6)
    yield tassel().at(-width * 0.3, tie)


@drawing
def curtain_rod(width):
    yield slab(width, -6, 12, lit(GOLD), 5)
    yield pair(circle(width / 2, 0, 14, ball(GOLD)))


@drawing
def valance(width, colour, count=5, depth=70):
    """A row of swags that hang from y = 0."""
    half = width / count / 2
    swag = group(symmetric(f"M0 {depth * share} Q{half * 0.8} {depth * share} {half} 0", lit(colour)).edged(edge, 3)
                 for share, edge in ((1, GOLD), (0.6, dark(colour, 0.2))))
    yield row(swag, width - 2 * half, count)
    yield row(tassel(), width - 4 * half, count - 1, 4)
