#!/bin/bash
# The game's own program: its help, a bad setting, a second game on one profile, and an orderly end on SIGTERM.
set -u
nelka=$1/nelka
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$profile"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$profile

fail() { echo "$1" >&2; exit 1; }
refuses() {
    local reason=$1 output
    shift
    output=$(timeout 60 "$nelka" "$@" 2>&1) && fail "accepted: $*"
    [[ $output == *"nelka: $reason"* ]] || fail "expected '$reason', got: $output"
}

[[ $("$nelka" --help) == *--server-key* ]] || fail "no help"
refuses '--market: bad value "Nowhere"' --market Nowhere
refuses "cannot use" --profile /dev/null/profile

"$nelka" --profile "$profile" &
game=$!
for _ in $(seq 600); do
    grep -qs session_start "$profile/analytics.jsonl" && break
    sleep 0.1
done
grep -qs session_start "$profile/analytics.jsonl" || fail "the game did not reach the menu"
refuses "another game is already running" --profile "$profile"
kill -TERM $game
wait $game || fail "the game did not end in order"
