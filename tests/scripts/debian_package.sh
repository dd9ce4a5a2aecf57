#!/bin/bash
# The Debian package: CPack makes it, it holds the game's files and names what they need, and on a fresh Debian 12
# (a root made by debootstrap) apt installs it with its dependencies, and a player who is not root starts the game
# to its menu. Slow: the first run fetches a base system and Qt. The pristine base and the fetched packages are kept
# in the build folder; each run installs into a new copy of the base. Without root or Debian's archive it checks the
# package alone and reports itself skipped.
set -u
build=$1
root=$(mktemp -d)
system=$root/debian
cleanup() {
    mountpoint -q "$system/proc" && umount "$system/proc"
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
fail() { echo "$1" >&2; exit 1; }
skip() { echo "skipped: $1" >&2; exit 77; }

cpack --config "$build/CPackConfig.cmake" -B "$root/package" >"$root/cpack.log" 2>&1 ||
    fail "CPack failed: $(tail -5 "$root/cpack.log")"
package=$(echo "$root"/package/nelka_*.deb)
[ -f "$package" ] || fail "CPack made no package"

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6quick6 libqt6multimedia6 libsqlite3-0 qml6-module-qtquick qt6-image-formats-plugins \
    fonts-noto-color-emoji; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in usr/bin/nelka usr/bin/nelka-server usr/share/nelka/nelka.pack usr/share/applications/ \
    usr/share/icons/hicolor/256x256/apps/ usr/share/icons/hicolor/scalable/apps/ usr/share/metainfo/; do
    grep -q "^\./$file" <<<"$contents" || fail "the package lacks $file"
done

[ "$(id -u)" = 0 ] || skip "installing it needs root, for chroot"
command -v debootstrap >/dev/null || skip "debootstrap is missing"
base=$build/debian-12/base
archives=$build/debian-12/archives
if [ ! -f "$base/.complete" ]; then
    rm -rf --one-file-system "$base"
    debootstrap --variant=minbase bookworm "$base" >"$root/debootstrap.log" 2>&1 ||
        skip "no Debian 12 base system could be made: $(tail -3 "$root/debootstrap.log")"
    touch "$base/.complete"
fi
cp -a "$base" "$system"
mkdir -p "$archives"
cp "$archives"/*.deb "$system/var/cache/apt/archives/" 2>/dev/null
cp /etc/resolv.conf "$system/etc/resolv.conf"
mkdir "$system/setup"
cp "$package" "$system/setup/"
mount -t proc proc "$system/proc" || fail "cannot mount /proc in the new system"
chroot "$system" bash -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    --no-install-recommends /setup/$(basename "$package")" >"$root/apt.log" 2>&1 ||
    fail "apt could not install the package: $(tail -5 "$root/apt.log")"
cp -n "$system"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null

chroot "$system" useradd --create-home player
player=$(chroot "$system" id -u player)
cat >"$system/setup/start.sh" <<'PLAYER'
#!/bin/bash
# As the player: the game from the menu's entry, with its profile in the usual place, up to the menu.
cd "$HOME"
entry=$(grep -l '^Exec=nelka$' /usr/share/applications/*.desktop) || { echo "no menu entry starts nelka"; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || { echo "no icon $icon"; exit 1; }
QT_QPA_PLATFORM=offscreen NELKA_LOG=info nelka 2>game.log &
game=$!
for _ in $(seq 600); do
    grep -aqs "showing Panel_Prologue" game.log && break
    sleep 0.1
done
grep -aqs "showing Panel_Prologue" game.log || { tail -20 game.log; echo "the game did not reach its menu"; exit 1; }
grep -q " /usr/share/nelka/nelka.pack$" /proc/$game/maps || { echo "the game reads another pack"; exit 1; }
[ -f .local/share/nelka/device.sqlite ] || { echo "the profile is not in the usual place"; exit 1; }
kill -TERM $game
wait $game || { echo "the game did not end in order"; exit 1; }
! grep -aq '^fault' game.log || { grep -a '^fault' game.log; exit 1; }
PLAYER
chmod a+rx "$system/setup/start.sh"
chroot --userspec="$player:$player" "$system" env HOME=/home/player /setup/start.sh ||
    fail "the installed package does not run"
exit 0
