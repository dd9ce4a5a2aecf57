# For scripts in which several games share one server: starts them, and ends them with the script.
set -euo pipefail
build=$1
folder=$(mktemp -d)
declare -A input output
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

start_server() {
    rm -f "$folder/server.out" && mkfifo "$folder/server.out"
    "$build/nelka-server" --port "$1" --data "$folder/data" >"$folder/server.out" &
    server=$!
    exec {announcement}<"$folder/server.out"
    read -r _ _ url <&"$announcement"
}

# Plays the lines on standard input in one player's game, and returns when they have all run.
play() {
    { cat; echo 'get "end of turn"'; } >&"${input[$1]}"
    read -r _ <&"${output[$1]}" || { echo "$1's game stopped in the turn at line ${BASH_LINENO[0]}"; exit 1; }
}

open_game() {
    mkfifo "$folder/$1.in" "$folder/$1.out"
    "$build/drive" --server "$url" --profile "$folder/$1" <"$folder/$1.in" >"$folder/$1.out" &
    exec {descriptor}>"$folder/$1.in" && input[$1]=$descriptor
    exec {descriptor}<"$folder/$1.out" && output[$1]=$descriptor
}
