# Sourced by a script that plays the game in a real window: the script starts again under Xvfb, with the build folder
# in `build`, a scratch `profile` and the game's `log` there, and `fail`, which tells why and shows the log.
[ "${2:-}" = inside ] || exec xvfb-run -a -s '-screen 0 1280x1100x24' bash "$0" "$1" inside
build=$1
profile=$(mktemp -d)
log=$profile/game.log
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$profile"' EXIT

fail() { echo "$1" >&2; cat "$log" >&2; exit 1; }
