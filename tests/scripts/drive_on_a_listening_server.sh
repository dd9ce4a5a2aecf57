#!/bin/bash
# The whole game over the network: it connects, and finds its account again after a restart.
set -euo pipefail
data=$(mktemp -d)
coproc "$1/nelka-server" --port 0 --data "$data"
trap "kill $COPROC_PID; rm -rf '$data'" EXIT
read -r _ _ url <&"${COPROC[0]}"

ids=$("$1/drive" --server "$url" <<'DRIVE'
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
