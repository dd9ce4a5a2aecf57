#!/bin/bash
# A bounded load run on loopback against nelka-server, and beside it the Nakama that NELKA_NAKAMA names (with
# NELKA_NAKAMA_KEY): tools/load/run.sh BUILD [load.js options, as --players 25,50,100,200 --rounds 5 --seconds 30]
set -euo pipefail
build=$(readlink -f "$1")
shift
cd "$(dirname "$0")"
cmp -s package.json node_modules/.installed ||
    { npm install --no-package-lock --ignore-scripts --no-audit --no-fund >/dev/null && cp package.json node_modules/.installed; }
ulimit -n 8192 2>/dev/null || true  # for both: the load, not the descriptors, is to find the limits
data=$(mktemp -d)
coproc "$build/nelka-server" --port 0 --data "$data" --key load
trap 'kill $COPROC_PID; wait; rm -rf "$data"' EXIT
read -r _ _ url <&"${COPROC[0]}"
servers=("standin=$url=load")
[ -z "${NELKA_NAKAMA:-}" ] || servers+=("nakama=$NELKA_NAKAMA=${NELKA_NAKAMA_KEY:-defaultkey}")
node load.js "$@" "${servers[@]}"
