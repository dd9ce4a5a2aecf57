"""Keeps each feature to its own folder, by what it includes of the others.

A feature may include another feature's screen (a header that declares a node or a behaviour, or one with a
template of its name beside it) only to open it. Lending a strip of screen goes through the lender's service header,
and hearing of events through the hub, so neither needs another's screen. Every other include of a screen needs an
entry in ALLOWED, which says why; an entry that nothing uses any more is a failure too, so the list stays short.
Outside the menu's folder, only the port names the menu scene or its pager, and only the menu's own pieces are handed
its pager.

usage: check_includes.py [SOURCE_FOLDER]    exits 1 and names each breach
"""
import re
import sys
from fnmatch import fnmatch
from pathlib import Path

# (includer, included header, why): both are patterns under src/.
ALLOWED = [
    ("home/menu/MenuContents.cpp", "*", "the menu's one list, which puts every feature's page, button and widget in place"),
    ("home/menu/MainMenuUI.cpp", "*", "the menu scene makes its bars' buttons, the cascade, the tutorial and dialogue"),
    ("services/devtool/*", "*", "the developer overlay reaches into every screen by its nature"),
    ("*", "economy/rewards/display/*", "the common show of rewards: rows, cells, chests and flights, for every screen"),
    ("*", "economy/wallet/CurrencyCounter.h", "the common show of a balance, which the wallet keeps in step"),
    ("events/*", "events/common/*", "what the live events share: their rail button and their pictured steps"),
    ("social/leaderboards/page/Popup_LeaderBoardInfo.h", "events/common/FlowPopup.h",
     "the leaderboard explains itself in the same pictured steps as an event"),
    ("*", "social/rankings/*", "the common rows of every ranking, the leaderboards' and the tournament's"),
    ("home/album/*", "home/room/Room*.h", "the album shows the finished rooms themselves, through the room's own view"),
]

# Outside home/menu, the menu is reached through these headers only.
MENU_PORT = ("home/menu/MenuPort.h", "home/menu/MenuPanel.h")
# Outside home/menu these may name the menu scene, or include more of it: (file, why).
MENU_NAMED = [
    ("app/SceneList.cpp", "the list of scenes registers the menu scene"),
    ("tests/home/MenuTest.cpp", "the menu's own test"),
]
# Outside home/menu these are handed the menu's pager and room bar, MenuPager.h: (file, why).
PAGER_HANDED = [
    ("home/room/RoomManager.*", "the room behind the menu is a page of its pager and fills the room's bar"),
    ("home/tutorial/MenuTutorial.*", "the tutorial moves the pager to the page of each step"),
]

# What every feature builds on: the overlay stack, the common popups, the curtain, the button sounds.
COMMON = ("core/", "engine/", "platform/", "kit/", "app/")
AREAS = ("play", "economy", "home", "events", "social", "competition", "services")
INCLUDE = re.compile(r'^\s*#include\s+"([^"]+)"', re.MULTILINE)
CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\b(?:\s+final)?\s*(?::([^{;]*))?\{", re.MULTILINE)
# Free functions: their declarations start at the line's beginning, where a class's members never do.
FUNCTION = re.compile(r"^(?:inline[ \t]+)?(?:[\w:<>,]+[ \t]+)+[&*]?(\w+)\([^;{]*\)[ \t]*[;{]", re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING = re.compile(r'"(?:\\.|[^"\\])*"')


def feature(path):
    """The feature that a file under src/ belongs to, or None outside the game's folders. The level is one feature."""
    parts = path.split("/")
    if parts[0] not in AREAS + ("core",):
        return None
    if parts[0] == "play" or len(parts) < 3:
        return parts[0]
    return "/".join(parts[:2])


def code_of(text):
    return STRING.sub('""', COMMENT.sub("", text))


def widget_classes(headers):
    """The classes that are, or are made of, nodes: every Node and Behaviour, through any number of bases."""
    bases = {}
    for text in headers.values():
        for name, inherited in CLASS.findall(text):
            bases[name] = set(re.findall(r"\b(\w+)\b", inherited or ""))
    widgets = {"Node", "Behaviour"}
    grew = True
    while grew:
        grew = False
        for name, parents in bases.items():
            if name not in widgets and parents & widgets:
                widgets.add(name)
                grew = True
    return widgets


def declared_names(text):
    code = code_of(text)
    return {name for name, _ in CLASS.findall(code)} | set(FUNCTION.findall(code)) - {"if", "for", "while", "return"}


def opening_only(code, names):
    """Every use of the header's names opens a screen, or names one for the overlay stack."""
    for name in names:
        for match in re.finditer(rf"\b{name}\b", code):
            before = code[max(0, match.start() - 24):match.start()]
            after = code[match.end():match.end() + 24]
            opens = (re.search(r"\b(OpenOverlay|OpenOverlayOnTop|Open)<\s*$", before)
                     or re.search(r"\btypeid\(\s*$", before)
                     or re.match(r"::(Open\w*|ShowIfDue)\s*\(", after)
                     or (name.startswith("Open") and re.match(r"\s*\(", after)))
            if not opens:
                return False
    return True


def screen_includes(sources):
    headers = {path: text for path, text in sources.items() if path.endswith(".h")}
    widgets = widget_classes(headers)
    templates = {path[:-4] for path in sources if path.endswith(".qml")}
    for path, text in sources.items():
        if not path.endswith((".h", ".cpp")) or feature(path) is None:
            continue
        for header in INCLUDE.findall(text):
            if header not in headers or header.startswith(COMMON) or feature(header) in (None, feature(path)):
                continue
            names = declared_names(headers[header])
            if header[:-2] in templates or names & widgets:
                yield path, header, opening_only(code_of(INCLUDE.sub("", text)), names)


def allowed_by(entries, *paths):
    return next((entry for entry in entries if all(fnmatch(path, pattern) for path, pattern in zip(paths, entry))),
                None)


def main(root):
    src = root / "src"
    sources = {path.relative_to(src).as_posix(): path.read_text(encoding="utf-8")
               for path in src.rglob("*") if path.suffix in (".h", ".cpp", ".qml")}
    breaches, used = [], set()
    for path, header, opens in screen_includes(sources):
        if opens:
            continue
        entry = allowed_by(ALLOWED, path, header)
        if entry:
            used.add(entry)
        else:
            breaches.append(f"src/{path} includes src/{header}, another feature's screen, and uses more than its "
                            "opening: lend it through the lender's service header, or hear it through the hub")

    everything = {path.relative_to(root).as_posix(): path for folder in ("src", "tools", "tests")
                  for path in (root / folder).rglob("*") if path.suffix in (".h", ".cpp")}
    for path, file in sorted(everything.items()):
        if path.startswith("src/home/menu/"):
            continue
        inside = path[4:] if path.startswith("src/") else path
        text = file.read_text(encoding="utf-8")
        for header in INCLUDE.findall(text):
            if not header.startswith("home/menu/") or header in MENU_PORT:
                continue
            entry = allowed_by(PAGER_HANDED if header == "home/menu/MenuPager.h" else MENU_NAMED, inside)
            used.add(entry) if entry else breaches.append(f"{path} includes {header}: reach the menu through MenuPort")
        if re.search(r"\b(MainMenuUI|CameraSwipe)\b", code_of(text)):
            entry = allowed_by(MENU_NAMED, inside)
            used.add(entry) if entry else breaches.append(f"{path} names the menu scene: reach it through MenuPort")

    breaches += [f"allowed, but nothing needs it any more: {entry[:-1]}"
                 for entry in ALLOWED + MENU_NAMED + PAGER_HANDED if entry not in used]
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
