"""Draws the rooms of the house: the first three into art/rooms and content/rooms, the rest into
content/server/downloads.

    python3 tools/room_art                      every room
    python3 tools/room_art P_Room_02 ...        only these
"""

import importlib
import sys
from pathlib import Path

from room import Exporter

PROJECT = Path(__file__).resolve().parents[2]
HOUSE = ("sitting_room", "courtyard", "kitchen", "bedroom", "roof", "garden", "library", "tea_house", "bath_house",
         "sash_hall", "workshop", "nowruz")
ROOMS = {f"P_Room_{index + 1:02}": (module, index) for index, module in enumerate(HOUSE)}
ROOMS["DefaultRoom"] = ("porch", 0)
BUILT_IN_COUNT = 3


def main(keys):
    for key in keys:
        if key not in ROOMS:
            sys.exit(f"No room is called {key}. There are: {', '.join(ROOMS)}")
        module, index = ROOMS[key]
        room = importlib.import_module(f"rooms.{module}").build()
        Exporter(PROJECT, key, built_in=index < BUILT_IN_COUNT).write(room, index)


if __name__ == "__main__":
    main(sys.argv[1:] or ROOMS)
