"""The house's palette and the gradients that give flat shapes their volume."""

import colorsys
from dataclasses import dataclass, replace

WHITE, CREAM, SAND, SILVER = "#ffffff", "#fff3d8", "#efcd98", "#ccd7e2"
TURQUOISE, AQUA, SKY, LAPIS, NAVY = "#1fb3b0", "#9fe6dc", "#8fd3f4", "#2753b0", "#1c2b63"
RUBY, WINE, ROSE, BLUSH, PLUM = "#d02c40", "#8a1a33", "#f2839a", "#fbd2c4", "#7d3c94"
SAFFRON, GOLD, ORANGE, FLAME = "#fbb52b", "#ebb540", "#f5822a", "#ffe9a0"
CLAY, COPPER, OAK, WALNUT, INK = "#d4733f", "#dc8149", "#c4853f", "#824524", "#33182a"
LEAF, LIME, MINT, EMERALD = "#4ba944", "#a3d34e", "#cfe9c0", "#14845f"
STONE, DUST = "#d9cbb4", "#97826a"
JEWELS = (RUBY, SAFFRON, TURQUOISE, LAPIS, LEAF)


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def _hex(values):
    return "#" + "".join(f"{round(value):02x}" for value in values)


def mix(colour, other, share):
    return _hex(a + (b - a) * share for a, b in zip(channels(colour), channels(other)))


def light(colour, share=0.3):
    """Towards lamplight rather than white, which keeps every room warm."""
    return mix(colour, "#fffbe8", share)


def dark(colour, share=0.3):
    """Deeper as well as darker, so that shade never turns grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    deeper = colorsys.hsv_to_rgb(hue, saturation + (1 - saturation) * share * 0.6, value * (1 - share * 0.55))
    return mix(_hex(deeper), INK, share * 0.5)


@dataclass(frozen=True)
class Gradient:
    """Stops are (offset, colour, opacity). A shape filled with it is outlined in `edge`, if there is one."""

    direction: str
    stops: tuple
    edge: str = None


def _spread(direction, colours, edge=None):
    last = len(colours) - 1
    return Gradient(direction, tuple((i / last, colour, 1) for i, colour in enumerate(colours)), edge)


def fade(*colours):
    """From top to bottom, without an outline."""
    return _spread("down", colours)


def lit(colour):
    """A face lit from above."""
    return _spread("down", (light(colour, 0.22), colour, dark(colour, 0.18)), dark(colour, 0.55))


def turned(colour):
    """An upright cylinder lit from the left."""
    return _spread("across", (colour, light(colour, 0.42), colour, dark(colour, 0.14), dark(colour, 0.36)),
                   dark(colour, 0.55))


def ball(colour):
    return _spread("ball", (light(colour, 0.42), colour, dark(colour, 0.25)), dark(colour, 0.4))


def glow(colour, strength=0.6):
    """Fades to nothing at the rim: a halo or a soft shadow."""
    return Gradient("halo", ((0, colour, strength), (0.5, colour, strength * 0.55), (1, colour, 0)))


def veil(colour, top, bottom):
    """One colour whose opacity changes from top to bottom."""
    return Gradient("down", ((0, colour, top), (1, colour, bottom)))


def repaint(paint, change):
    """Applies `change` to every colour of a paint."""
    if isinstance(paint, Gradient):
        stops = tuple((offset, change(colour), opacity) for offset, colour, opacity in paint.stops)
        return replace(paint, stops=stops, edge=repaint(paint.edge, change))
    return paint and change(paint)
