#!/bin/bash
# A bounded load run on loopback against nelka-server, and beside it the Nakama that NELKA_NAKAMA names (with
# NELKA_NAKAMA_KEY): tools/load/run.sh BUILD [load.js options, as --players 25,50,100,200 --rounds 5 --seconds 30,
# or --pace --players 1000,2000,4000]. With NELKA_SERVER_CPUS (as 8-11) nelka-server runs on those processors alone,
# and the load on NELKA_LOAD_CPUS; NELKA_NAKAMA_PIDS (as NAKAMA,POSTMASTER) names the processes that Nakama spends.
set -euo pipefail
build=$(readlink -f "$1")
shift
cd "$(dirname "$0")"
cmp -s package.json node_modules/.installed ||
    { npm install --no-package-lock --ignore-scripts --no-audit --no-fund >/dev/null && cp package.json node_modules/.installed; }
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)" 2>/dev/null || true  # the load, not the descriptors, is to find the limits
pinned() {  # pinned VARIABLE: the taskset prefix that VARIABLE asks for, if any
    [ -z "${!1:-}" ] || echo "taskset -c ${!1}"
}
data=$(mktemp -d)
# All the players come from one address, which the stand-in would otherwise take for one household. Tokens live an
# hour, as on the Nakama of a paced run, so that neither spends the run renewing them.
# shellcheck disable=SC2046
coproc $(pinned NELKA_SERVER_CPUS) "$build/nelka-server" --port 0 --data "$data" --key load \
    --connections 60000 --peer-connections 60000 --token-seconds 3600
trap 'kill $COPROC_PID; wait; rm -rf "$data"' EXIT
read -r _ _ url <&"${COPROC[0]}"
servers=("standin=$url=load=$COPROC_PID")
[ -z "${NELKA_NAKAMA:-}" ] || servers+=("nakama=$NELKA_NAKAMA=${NELKA_NAKAMA_KEY:-defaultkey}=${NELKA_NAKAMA_PIDS:-}")
# shellcheck disable=SC2046
$(pinned NELKA_LOAD_CPUS) node load.js "$@" "${servers[@]}"
