"""Writes a picture as SVG. Whatever is placed more than once is defined once."""

from collections import Counter

from vector.art import IDENTITY, Group, Shape
from vector.paint import Gradient

_GRADIENTS = {
    "down": ("linearGradient", 'x1="0" y1="0" x2="0" y2="1"'),
    "across": ("linearGradient", 'x1="0" y1="0" x2="1" y2="0"'),
    "ball": ("radialGradient", 'cx=".38" cy=".3" fx=".38" fy=".3" r=".75"'),
    "halo": ("radialGradient", 'cx=".5" cy=".5" fx=".5" fy=".5" r=".5"'),
}
_DEEPEST_USE = 4  # Qt silently drops parts of a picture whose <use> elements nest deeper


def _number(value, digits):
    return f"{round(value, digits):g}" if round(value, digits) else "0"


def _path_data(shape):
    digits = 0 if min(shape.box.width, shape.box.height) > 50 else 1
    steps = [" ".join(_number(value, digits) for point in step for value in point) for step in shape.steps]
    rest = "".join("LQC"[len(step) - 1] + text for step, text in zip(shape.steps[1:], steps[1:]))
    return f"M{steps[0]}{rest}{'Z' if shape.closed else ''}"


def _placement(art):
    a, b, c, d, x, y = art.matrix
    offset = f"{_number(x, 1)} {_number(y, 1)}"
    text = "" if art.opacity == 1 else f' opacity="{art.opacity:g}"'
    if art.matrix == IDENTITY:
        return text
    if (a, b, c, d) == IDENTITY[:4]:
        return f'{text} transform="translate({offset})"'
    return f'{text} transform="matrix({" ".join(_number(value, 3) for value in (a, b, c, d))} {offset})"'


class _Writer:
    def __init__(self, art):
        self.uses = Counter()
        self.depths = {}
        self.ids = {}
        self.definitions = []
        self._count(art)

    def _count(self, art):
        if isinstance(art, Group):
            self.uses[art.children] += 1
            if self.uses[art.children] == 1:
                for child in art.children:
                    self._count(child)

    def _depth(self, art):
        """How deep <use> elements nest inside a group."""
        if art.children not in self.depths:
            inner = (self._depth(child) + self._is_shared(child) for child in art.children if isinstance(child, Group))
            self.depths[art.children] = max(inner, default=0)
        return self.depths[art.children]

    def _is_shared(self, art):
        return self.uses[art.children] > 1 and self._depth(art) < _DEEPEST_USE

    def _define(self, key, tag, attributes, content):
        if key not in self.ids:
            inner = content()  # first, because a definition must follow those that it uses
            self.ids[key] = f"d{len(self.ids)}"
            self.definitions.append(f'<{tag} id="{self.ids[key]}"{attributes}>{inner}</{tag}>')
        return self.ids[key]

    def _paint(self, paint):
        if not isinstance(paint, Gradient):
            return paint or "none"
        tag, geometry = _GRADIENTS[paint.direction]
        stops = "".join(f'<stop offset="{offset:.2g}" stop-color="{colour}"'
                        + ("/>" if opacity == 1 else f' stop-opacity="{opacity:.2g}"/>')
                        for offset, colour, opacity in paint.stops)
        return f"url(#{self._define(paint, tag, ' ' + geometry, lambda: stops)})"

    def _contents(self, art):
        return "".join(map(self.markup, art.children))

    def markup(self, art):
        if isinstance(art, Shape):
            stroke = f' stroke="{art.stroke}" stroke-width="{_number(art.width, 1)}"' if art.stroke else ""
            return f'<path d="{_path_data(art)}" fill="{self._paint(art.fill)}"{stroke}/>'
        placement = _placement(art)
        if self._is_shared(art):
            shared = self._define(art.children, "g", "", lambda: self._contents(art))
            return f'<use xlink:href="#{shared}"{placement}/>'
        return f"<g{placement}>{self._contents(art)}</g>" if placement else self._contents(art)


def document(art, box):
    """The part of `art` inside `box`, at one pixel a unit."""
    writer = _Writer(art)
    body = writer.markup(art)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{box.width}" height="{box.height}" viewBox="{box.left} {box.top} {box.width} {box.height}">\n'
            f'<defs>{"".join(writer.definitions)}</defs>\n'
            f'<g stroke-linecap="round" stroke-linejoin="round">{body}</g>\n</svg>\n')
