#!/bin/bash
# The whole game over the network: it connects, and finds its account again after a restart.
source "$(dirname "$0")/on_a_server.bash"
start_server

ids=$(drive_here <<'DRIVE'
player 20
start
wait 120
check events lacks "Nakama Connection"
get NAKAMA-USER-ID
kill
set NAKAMA-USER-ID null
start
get NAKAMA-USER-ID
DRIVE
)
[[ $(uniq <<<"$ids") =~ ^\"[0-9a-f-]{36}\"$ ]] || { echo "expected one user id, found: $ids"; exit 1; }
