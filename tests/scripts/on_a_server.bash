# For scripts that play on a listening server: nelka-server, or with "nakama" as the script's second argument,
# the Nakama that NELKA_NAKAMA names (skipped, with ctest's code 77, when it names none).
#
#   start_server [PORT]   starts the server, or brings it back on the same port; sets server and url
#   stop_server           stops it, as an outage would
#   drive_here ARG...     drive, playing there: with the server's address, its key and the files host
#
# Nakama cannot be stopped by a test, so there the game reaches it through a loopback relay of this script's,
# which is what stops and starts. Its files come from the build's files/ on nginx, at NELKA_FILES_URL.
set -euo pipefail
build=$1
server_kind=${2:-standin}
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

if [ "$server_kind" = nakama ]; then
    [ -n "${NELKA_NAKAMA:-}" ] || { echo "NELKA_NAKAMA names no Nakama server: skipped"; exit 77; }
    server_key=${NELKA_NAKAMA_KEY:-defaultkey}
    extra_flags=(--server-key "$server_key")
    if [ -n "${NELKA_FILES_URL:-}" ]; then
        source "$(dirname "${BASH_SOURCE[0]}")/files_host.bash"
        start_files_host "$build" "${NELKA_FILES_URL##*:}"
        extra_flags+=(--content-url "$NELKA_FILES_URL/content")
    fi
else
    server_key=quietlamps
    extra_flags=()
fi

start_server() {
    rm -f "$folder/server.out" && mkfifo "$folder/server.out"
    if [ "$server_kind" = nakama ]; then
        python3 "$(dirname "${BASH_SOURCE[0]}")/relay.py" "${1:-0}" "$NELKA_NAKAMA" >"$folder/server.out" &
    else
        "$build/nelka-server" --port "${1:-0}" --data "$folder/data" >"$folder/server.out" &
    fi
    server=$!
    exec {announcement}<"$folder/server.out"
    read -r _ _ url <&"$announcement"
}

drive_here() {
    "$build/drive" --server "$url" "${extra_flags[@]}" "$@"
}

stop_server() {
    kill "$server" && wait "$server" || true
}

# server_call FUNCTION [PAYLOAD]: a server function's reply, called by a player of its own.
server_call() {
    python3 - "$url" "$server_key" "$1" "${2:-}" <<'PYTHON'
import base64, json, sys, urllib.request, uuid
url, key, function, payload = sys.argv[1:]
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
def ask(path, body, authorization):
    request = urllib.request.Request(url + path, body.encode(), {"Authorization": authorization})
    return json.load(opener.open(request))
login = ask("/v2/account/authenticate/device?create=true", json.dumps({"id": f"script-{uuid.uuid4()}"}),
            "Basic " + base64.b64encode(f"{key}:".encode()).decode())
reply = ask(f"/v2/rpc/{function}?unwrap", payload, "Bearer " + login["token"])
print(json.dumps(reply, ensure_ascii=False))
PYTHON
}

# The server's time, as ISO 8601 in UTC: the day starts there, also on a server whose clock a test has moved.
server_now() {
    server_call time | python3 -c 'import json, sys; print(json.load(sys.stdin)["time"].replace(" ", "T") + "Z")'
}

# "yes" while a tournament runs on the server's clock.
tournament_runs() {
    python3 -c 'import json, sys, datetime
record, time = json.loads(sys.argv[1]), json.loads(sys.argv[2])["time"]
now = datetime.datetime.fromisoformat(time + "+00:00").timestamp()
print("yes" if record["TournamentStartDate"] <= now < record["TournamentEndDate"] else "no")' \
        "$(server_call get_player_tournament_data)" "$(server_call time)"
}

# On a Nakama between two tournaments, moves its clock to a minute into the next, with the module's test clock:
# past a day shown as ended, the record is the coming one. nelka-server keeps the system's clock.
into_a_tournament() {
    [ "$server_kind" = nakama ] && [ -n "${NELKA_NAKAMA_HTTP_KEY:-}" ] || return 0
    local span
    for _ in 1 2 3; do
        [ "$(tournament_runs)" = no ] || return 0
        span=$(python3 -c 'import json, sys, datetime
record, time = json.loads(sys.argv[1]), json.loads(sys.argv[2])["time"]
now = datetime.datetime.fromisoformat(time + "+00:00").timestamp()
start, end = record["TournamentStartDate"], record["TournamentEndDate"]
print(int((start if now < start else end + 24 * 3600) - now) + 60)' \
            "$(server_call get_player_tournament_data)" "$(server_call time)")
        curl -sf -o /dev/null -d "{\"advance_seconds\": $span}" \
            "$NELKA_NAKAMA/v2/rpc/test_clock?unwrap&http_key=$NELKA_NAKAMA_HTTP_KEY"
    done
}

# A name that no earlier run on a long-lived server has taken.
unique_suffix=$(date +%N | cut -c1-6)
