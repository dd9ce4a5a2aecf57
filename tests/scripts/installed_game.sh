#!/bin/bash
# The game as a player installs it: `cmake --install` into a scratch root with DESTDIR lays out the programs, the pack,
# the menu entry, the icons and the metadata; the installed server and game start from there, each finding the pack
# by its own place, and the game comes up to its menu.
set -u
build=$1
root=$(mktemp -d)
server_PID=
trap 'kill $(jobs -p) $server_PID 2>/dev/null; rm -rf "$root"' EXIT
fail() { echo "$1" >&2; [ -f "$root/game.log" ] && tail -20 "$root/game.log" >&2; exit 1; }

DESTDIR=$root/staged cmake --install "$build" --prefix /opt/nelka >"$root/install.log" || fail "the install failed"
prefix=$root/staged/opt/nelka
id=$(basename "$prefix"/share/applications/*.desktop .desktop)

for file in bin/nelka bin/nelka-server share/nelka/nelka.pack share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the menu entry is not valid"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the menu entry names another icon"
grep -qx "Exec=nelka" "$prefix/share/applications/$id.desktop" || fail "the menu entry starts another program"
python3 - "$prefix/share/icons/hicolor" "$id" <<'PYTHON' || fail "a picture of the icon theme is wrong"
import pathlib, struct, sys
theme, name = pathlib.Path(sys.argv[1]), sys.argv[2]
sizes = sorted(int(folder.name.split("x")[0]) for folder in theme.glob("*x*"))
assert {16, 32, 48, 128, 256} <= set(sizes), sizes
for size in sizes:
    head = (theme / f"{size}x{size}/apps/{name}.png").read_bytes()[:24]
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (size, size), size
PYTHON
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$root/appstream.log" ||
    fail "appstreamcli refuses the metadata: $(cat "$root/appstream.log")"

# From elsewhere than the build, and without a display, as a service would start them.
cd "$root"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$root/config XDG_CACHE_HOME=$root/cache
# exec: the coprocess is the server itself, so that the trap ends it and not only a shell around it.
coproc server { exec "$prefix/bin/nelka-server" --port 0 --data "$root/server" 2>"$root/server.log"; }
read -r -t 60 _ _ url <&"${server[0]}" || fail "the installed server did not start: $(cat "$root/server.log")"

NELKA_LOG=info "$prefix/bin/nelka" --server "$url" --profile "$root/profile" 2>"$root/game.log" &
game=$!
# A new player's first sight, once the menu is up, is the prologue over it.
for _ in $(seq 600); do
    grep -qs "showing Panel_Prologue" "$root/game.log" && break
    sleep 0.1
done
grep -qs "showing Panel_Prologue" "$root/game.log" || fail "the installed game did not reach its menu"
grep -q "$prefix/share/nelka/nelka.pack" /proc/$game/maps || fail "the installed game reads another pack"
kill -TERM $game
wait $game || fail "the installed game did not end in order"
grep -q '^fault' "$root/game.log" && fail "the installed game met a fault"
exit 0
