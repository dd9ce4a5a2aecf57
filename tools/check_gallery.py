"""Holds every screen class to a picture in the gallery, or to a stated reason why it has none.

A screen class is a class under src/ named Popup_, PopUp_, Panel_ or Notification_ and more. It has a picture when an
entry of tools/gallery/screens/ bears its name, alone or followed by _ and a variant (Popup_GoldenReserve_Full), the
longest such class taking the entry. One without is named in a GALLERY_LEAVES_OUT line there with its reason: a part of
another screen, a base that never shows alone, or a screen drawn in another entry. The bench's rest budget and the
look of a screen are tried only through the gallery, so a screen left out silently is tried by nothing.

usage: check_gallery.py [ROOT]    exits 1 and names each screen class that has neither
"""
import re
import sys
from pathlib import Path

SCREEN_CLASS = re.compile(r"^class ((?:Pop[uU]p|Panel|Notification)_\w+)\b[^;{]*\{", re.MULTILINE)
# GALLERY(NAME), GALLERY_FROM_SCRATCH(NAME), and the macros of a file that wrap them, as OFFER_GALLERY(NAME, ...).
ENTRY = re.compile(r"(?:\b|_)GALLERY(?:_FROM_SCRATCH)?\(\s*(\w+)\s*[,)]")
LEFT_OUT = re.compile(r'\bGALLERY_LEAVES_OUT\(\s*(\w+)\s*,\s*"([^"]*)"')


def screen_classes(src):
    return {name: header.relative_to(src.parent).as_posix()
            for header in sorted(src.rglob("*.h")) for name in SCREEN_CLASS.findall(header.read_text(encoding="utf-8"))}


def pictured(classes, entries):
    """The classes that some entry shows: each entry shows the longest class whose name it begins with."""
    shown = set()
    for entry in entries:
        matching = [name for name in classes if entry == name or entry.startswith(name + "_")]
        if matching:
            shown.add(max(matching, key=len))
    return shown


def main(root):
    classes = screen_classes(root / "src")
    text = "".join(path.read_text(encoding="utf-8") for path in sorted((root / "tools/gallery/screens").glob("*.cpp")))
    shown = pictured(classes, ENTRY.findall(text))
    left_out = dict(LEFT_OUT.findall(text))
    faults = []
    for name, header in sorted(classes.items()):
        if name not in shown and not left_out.get(name, "").strip():
            faults.append(f"{header}: {name} has no picture in the gallery: give it a GALLERY entry in "
                          "tools/gallery/screens/, or say there with GALLERY_LEAVES_OUT why it has none")
    for name in sorted(left_out):
        if name in shown:
            faults.append(f"{name} has a picture in the gallery, and its GALLERY_LEAVES_OUT can go")
        elif name not in classes:
            faults.append(f"GALLERY_LEAVES_OUT names {name}, which is no screen class")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
