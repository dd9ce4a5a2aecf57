"""What a room is made of, and how it becomes the game's files."""

import json
import math
import shutil
from dataclasses import dataclass

from vector.art import Art, Box
from vector.reshape import clip, without_halos
from vector.shapes import rect
from vector.svg import document

CANVAS = Box(0, -300, 1080, 2220)  # the 1080 x 1920 design, extended to fill a 9:21 screen
MARKER_AREA = Box(190, 330, 890, 1420)  # clear of the home screen's bars and rails
OPTION_COUNT = 4


@dataclass
class Item:
    """One thing to decorate. Its pictures are drawn around `place`; `marker` and `swatch` are on the canvas."""

    key: str
    name: str
    cost: int
    layer: int
    marker: tuple
    options: list
    before: Art = None
    place: tuple = (0, 0)  # x, y and perhaps a scale
    swatch: tuple = None  # x, y and side of the square that stands for a picture too large to be its own thumbnail

    def __post_init__(self):
        x, y = self.marker
        if not (MARKER_AREA.left <= x <= MARKER_AREA.right and MARKER_AREA.top <= y <= MARKER_AREA.bottom):
            raise ValueError(f"{self.key}: its marker would lie under the home screen's buttons")
        if len(set(self.options)) != OPTION_COUNT:
            raise ValueError(f"{self.key}: needs {OPTION_COUNT} different options")


@dataclass
class Room:
    name: str
    background: Art
    items: list
    rate_us_at: int = -1


def _extent(pictures):
    box = Box.around(corner for picture in pictures for corner in picture.box.corners).grown(2)
    return Box(max(CANVAS.left, math.floor(box.left)), max(CANVAS.top, math.floor(box.top)),
               min(CANVAS.right, math.ceil(box.right)), min(CANVAS.bottom, math.ceil(box.bottom)))


def _rectangle(box):
    return {"x": box.left, "y": box.top, "width": box.width, "height": box.height}


class Exporter:
    """Writes one room's description and pictures into the game, or among the server's downloads."""

    def __init__(self, project, key, built_in):
        self.key = key
        downloads = project / "content" / "server" / "downloads"
        self.folder = (project if built_in else downloads / key) / "art" / "rooms" / key
        self.description = (project / "content" / "rooms" if built_in else downloads) / f"{key}.json"

    def write(self, room, index):
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        record = {"name": room.name, "currentRoomIndex": index, "showRateUsAtObjectIndex": room.rate_us_at,
                  "background": self._picture("background", room.background, CANVAS), "bounds": _rectangle(CANVAS),
                  "objects": [self._item(item) for item in room.items]}
        self.description.parent.mkdir(parents=True, exist_ok=True)
        self.description.write_text(json.dumps(record, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")

    def _picture(self, name, art, box):
        (self.folder / f"{name}.svg").write_text(document(art, box), encoding="utf-8")
        return f"rooms/{self.key}/{name}"

    def _option(self, name, art, box, swatch):
        picture = thumbnail = self._picture(name, art, box)
        if swatch:
            x, y, side = swatch
            square = rect(x, y, side, side)
            thumbnail = self._picture(f"{name}_swatch", clip(art, square), Box.around(square.points))
        return {"picture": picture, "thumbnail": thumbnail}

    def _item(self, item):
        options = [option.at(*item.place) for option in item.options]
        before = item.before and item.before.at(*item.place)
        box = _extent([*options, before] if before else options)
        return {"nameToSave": item.key, "name": item.name, "costAmount": item.cost, "drawOrder": item.layer,
                "rect": _rectangle(box), "marker": dict(zip("xy", item.marker)),
                "tapArea": _rectangle(_extent(map(without_halos, options))),
                "before": self._picture(f"{item.key}_before", before, box) if before else "",
                "options": [self._option(f"{item.key}_{number}", art, box, item.swatch)
                            for number, art in enumerate(options, 1)]}
