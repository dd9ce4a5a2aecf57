#!/bin/bash
# The game's own program: its help, a bad setting, a profile that it cannot use, a second game on one profile, and an
# orderly end on SIGTERM.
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

# A profile that cannot be used is also told in a window, which waits for the player; SIGTERM closes it.
tells_in_a_window() {
    local reason=$1 output started=$SECONDS
    shift
    output=$(timeout --preserve-status 6 "$nelka" "$@" 2>&1)
    [ $? = 1 ] || fail "not exit status 1: $*"
    [[ $output == *"nelka: $reason"* ]] || fail "expected '$reason', got: $output"
    ((SECONDS - started >= 5)) || fail "no window held the reason: $*"
}

[[ $("$nelka" --help) == *--server-key* ]] || fail "no help"
refuses '--market: bad value "Nowhere"' --market Nowhere
tells_in_a_window "cannot use" --profile /dev/null/profile
# As a full disk does, a file that cannot grow refuses to become the store.
(trap '' XFSZ; ulimit -f 0; tells_in_a_window "cannot open" --profile "$profile/full") || exit 1

"$nelka" --profile "$profile" &
game=$!
for _ in $(seq 600); do
    grep -qs session_start "$profile/analytics.jsonl" && break
    sleep 0.1
done
grep -qs session_start "$profile/analytics.jsonl" || fail "the game did not reach the menu"
tells_in_a_window "another game is already running" --profile "$profile"
kill -TERM $game
wait $game || fail "the game did not end in order"
