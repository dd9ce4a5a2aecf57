#!/bin/bash
# Plays one scenario on a listening server: on_a_server.sh BUILD standin|nakama SCENARIO [DRIVE_FLAG...]
source "$(dirname "$0")/../scripts/on_a_server.bash" "$1" "$2"
scenario=$3
shift 3
start_server
drive_here "$@" "$scenario"
