# For scripts in which several games share one server (on_a_server.bash): starts them, and ends them with the script.
source "$(dirname "${BASH_SOURCE[0]}")/on_a_server.bash"
declare -A input output

# Plays the lines on standard input in one player's game, and returns when they have all run.
play() {
    { cat; echo 'get "end of turn"'; } >&"${input[$1]}"
    read -r _ <&"${output[$1]}" || {
        echo "$1's game stopped in the turn at line ${BASH_LINENO[0]}:"
        cat "$folder/$1.log"
        exit 1
    }
}

# Opens a player's game; what it logs above information goes to $folder/NAME.log.
open_game() {
    mkfifo "$folder/$1.in" "$folder/$1.out"
    drive_here --profile "$folder/$1" <"$folder/$1.in" >"$folder/$1.out" 2>"$folder/$1.log" &
    exec {descriptor}>"$folder/$1.in" && input[$1]=$descriptor
    exec {descriptor}<"$folder/$1.out" && output[$1]=$descriptor
}

# In the clan's chat: the leader, $1, accepts the request that the player named $2 has sent.
accept_the_applicant() {
    play "$1" <<DRIVE
until acceptButton
check text ClanMessageJoinRequest.displayName is "$2"
tap acceptButton
gone acceptButton
wait 2
DRIVE
}

# From the clan's chat: the player takes the life that a mate gave, from the home screen's hearts, which were 2.
use_the_given_life() {
    play "$1" <<'DRIVE'
wait 1
tap homeTab
until energyBar
tap energyBar
until freeLivesButton
tap freeLivesButton
until useButton
tap useButton
gone useButton
expect ENERGY-COUNT-KEY 3
dismiss
DRIVE
}
