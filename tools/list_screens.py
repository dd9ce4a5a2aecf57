"""Writes the C++ list of all popups and panels, for the developer overlay (src/services/devtool/ScreenList.h).

usage: list_screens.py OUTPUT
"""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
SCREEN_CLASS = re.compile(r"^class ((?:Pop[uU]p|Panel)_\w+)\b[^;{]*\{", re.MULTILINE)


def screens():
    """Each class with a screen's name and a template of its own, and its header."""
    templates = {path.stem for path in SOURCES.rglob("*.qml")}
    for header in SOURCES.rglob("*.h"):
        for name in SCREEN_CLASS.findall(header.read_text(encoding="utf-8")):
            if name in templates:
                yield name, header.relative_to(SOURCES).as_posix()


def main(output):
    headers = dict(screens())
    includes = "".join(f'#include "{path}"\n' for path in sorted({*headers.values(), "services/devtool/ScreenList.h"}))
    entries = "".join(f"    ListScreen<{name}>(screens);\n" for name in sorted(headers))
    text = (f"{includes}\nstd::vector<nelka::ListedScreen> nelka::AllScreens() {{\n"
            f"    std::vector<ListedScreen> screens;\n{entries}    return screens;\n}}\n")
    # An unchanged list is not compiled again.
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
