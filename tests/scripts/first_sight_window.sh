#!/bin/bash
# A newcomer's first run in a real window: from the launch into the story, no frame of the home screen shows.
set -u
[ "${2:-}" = inside ] || exec xvfb-run -a -s '-screen 0 1280x1100x24' bash "$0" "$1" inside
build=$1
profile=$(mktemp -d)
log=$profile/game.log
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$profile"' EXIT
fail() { echo "$1" >&2; cat "$log" >&2; exit 1; }

# The home screen at the very beginning, as the window draws it.
printf 'player 0\nstart\nshot %s\n' "$profile/home.png" | "$build/drive" --profile "$profile/sample" || exit 1

env -u QT_QPA_PLATFORM NELKA_LOG=info XDG_CONFIG_HOME="$profile" "$build/nelka" --profile "$profile/new" 2>"$log" &
game=$!
alike=$(env -u QT_QPA_PLATFORM "$build/screen_watch" 15 "$profile/home.png" 2>/dev/null) || fail "cannot watch the screen"
kill -TERM $game
wait $game || fail "the game did not end in order"
grep -q "showing Panel_Prologue" "$log" || fail "the story never began"
[ "$alike" = "[]" ] || fail "frames $alike of the first run show the home screen"
exit 0
