#!/bin/bash
# A newcomer's first run in a real window: from the launch into the story, no frame of the home screen shows.
set -u
source "$(dirname "$0")/in_a_window.bash"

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
