#!/bin/bash
# The game in a real window: it shows its own icon to the taskbar, a mouse click opens the settings, Escape closes
# them, and SIGTERM ends it in order.
set -u
source "$(dirname "$0")/in_a_window.bash"

# Repeats an action until the game has logged the text.
repeat_until() {
    local text=$1
    shift
    for _ in $(seq 60); do
        "$@"
        sleep 0.5
        grep -q "$text" "$log" && return
    done
    fail "the game never logged '$text'"
}

place=$(printf 'player 3\nstart\ndismiss\nwhere settingsButton\n' | "$build/drive" --profile "$profile") || exit 1
IFS='[],' read -r _ x y <<<"$place"

env -u QT_QPA_PLATFORM NELKA_LOG=info XDG_CONFIG_HOME="$profile" "$build/nelka" --profile "$profile" 2>"$log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game) || fail "no window"
xdotool windowfocus --sync "$window"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
[[ $icons == *"Icon (16 x 16)"* && $icons == *"Icon (128 x 128)"* ]] || fail "the window has no icon of its own"

repeat_until "showing Popup_Setting" xdotool mousemove --window "$window" $((x / 2)) $((y / 2)) click 1
repeat_until "closing Popup_Setting" xdotool key Escape
kill -TERM $game
wait $game || fail "the game did not end in order"
grep -q '^fault' "$log" && fail "the game met a fault"
exit 0
