"""Packs content, art, QML, the typeface and the stock pictures in use into BUILD_DIR/nelka.pack, and lays out
BUILD_DIR/files/: what a web server publishes beside a game server that serves no files.

usage: make_pack.py RCC BUILD_DIR
       make_pack.py --inputs BUILD_DIR

With --inputs it only lists what the pack is made of, with each file's size and time, in BUILD_DIR/nelka.pack.inputs,
and leaves that file as it was when the list is the same. The build runs this first each time and packs again when
the list has changed: a file added, removed or renamed, or one put back with an older time, changes it as surely as
an edit does.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

ROOT = Path(__file__).resolve().parent.parent
STOCK = ROOT / "node_modules/@lobehub/fluent-emoji-3d/assets"
FONTS = ROOT / "node_modules/vazirmatn/fonts/ttf"
FONT_WEIGHTS = ("Medium", "Bold", "ExtraBold", "Black")


def own_files():
    for folder in ("content", "art"):
        for path in (ROOT / folder).rglob("*"):
            if path.is_file() and path.parent != ROOT / "art/stock":
                yield path.relative_to(ROOT).as_posix(), path


def stock_pictures():
    """Each line of art/stock/*.txt gives a stock picture our own name: `faces/apple 1f34e`."""
    for listing in sorted((ROOT / "art/stock").glob("*.txt")):
        for number, line in enumerate(listing.read_text().splitlines(), 1):
            words = line.partition("#")[0].split()
            if not words:
                continue
            if len(words) != 2 or not (STOCK / f"{words[1]}.webp").exists():
                sys.exit(f"{listing}:{number}: expected a name and the code point of a stock picture")
            yield f"art/{words[0]}.webp", STOCK / f"{words[1]}.webp"


def fonts():
    for weight in FONT_WEIGHTS:
        yield f"fonts/{weight}.ttf", FONTS / f"Vazirmatn-{weight}.ttf"


def qml():
    """The kit is the module Kit. All other templates share one folder, so each can use the others by name."""
    for path in sorted((ROOT / "src").rglob("*.qml")):
        yield f"qml/{'Kit' if path.parent == ROOT / 'src/kit' else 'templates'}/{path.name}", path


def qmldir(build):
    listing = ["module Kit"]
    for path in sorted((ROOT / "src/kit").glob("*.qml")):
        singleton = "singleton " if "pragma Singleton" in path.read_text() else ""
        listing.append(f"{singleton}{path.stem} 1.0 {path.name}")
    listed = build / "kit.qmldir"
    listed.write_text("\n".join(listing) + "\n")
    yield "qml/Kit/qmldir", listed


def catalogue(build):
    """The list of the server's downloads. It is made here so that no start of the game has to hash them all."""
    folder = ROOT / "content/server/downloads"
    files = {path.relative_to(folder).as_posix(): {"size": path.stat().st_size,
                                                   "sha256": hashlib.sha256(path.read_bytes()).hexdigest()}
             for path in sorted(folder.rglob("*")) if path.is_file()}
    version = hashlib.sha256(json.dumps(files).encode()).hexdigest()
    listing = build / "catalog.json"
    listing.write_text(json.dumps({"version": version, "files": files}, separators=(",", ":")))
    yield "content/server/catalog.json", listing


# Where each packed file is published, as the stand-in serves it: /art/FILE, /content/FILE, /media/FILE.
PUBLISHED = (("art/", "art/"), ("content/server/downloads/", "content/"), ("content/server/catalog.json", "content/catalog.json"),
             ("content/server/media/", "media/"))


def lay_out_files(build, files):
    """BUILD_DIR/files/ is made anew each time, so that nothing removed from the content stays published."""
    fresh, folder = build / "files.new", build / "files"
    shutil.rmtree(fresh, ignore_errors=True)
    for name, path in files.items():
        for packed, published in PUBLISHED:
            if name.startswith(packed):
                target = fresh / (published + name[len(packed):])
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(path, target)
    (fresh / "probe").write_text("Nelka's files are up.\n")
    (fresh / "index.html").write_text("Nelka's files are up.\n")
    shutil.rmtree(folder, ignore_errors=True)
    os.replace(fresh, folder)


def named(*sources):
    files = {}
    for name, path in (file for source in sources for file in source):
        if files.setdefault(name, path) != path:
            sys.exit(f"{name} is both {files[name]} and {path}")
    return files


def inputs():
    """What the pack is made of, by name in the pack; the rest of it is made from these."""
    return named(own_files(), stock_pictures(), fonts(), qml())


def list_inputs(build):
    rows = []
    for name, path in sorted(inputs().items()):
        stat = path.stat()
        rows.append(f"{name}\t{path}\t{stat.st_size}\t{stat.st_mtime_ns}\n")
    listing, text = build / "nelka.pack.inputs", "".join(rows)
    # An unchanged list keeps its time, and so packs nothing again.
    if not listing.exists() or listing.read_text() != text:
        listing.write_text(text)


def main(rcc, build):
    files = named(inputs().items(), qmldir(build), catalogue(build))
    rows = (f"<file alias={quoteattr(name)}>{escape(str(path))}</file>\n" for name, path in sorted(files.items()))
    index = build / "nelka.qrc"
    index.write_text(f"<RCC><qresource>\n{''.join(rows)}</qresource></RCC>\n")
    # A running game maps the pack into memory, so the new one replaces it by a rename.
    subprocess.run([rcc, "--binary", "--no-compress", index, "-o", build / "nelka.pack.new"], check=True)
    (build / "nelka.pack.new").replace(build / "nelka.pack")
    lay_out_files(build, files)


if __name__ == "__main__":
    if sys.argv[1] == "--inputs":
        list_inputs(Path(sys.argv[2]))
    else:
        main(sys.argv[1], Path(sys.argv[2]))
