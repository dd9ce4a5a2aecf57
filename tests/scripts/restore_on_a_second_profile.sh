#!/bin/bash
# One profile saves its progress to a listening server; another, on the same account, gets it back.
set -euo pipefail
data=$(mktemp -d)
coproc "$1/nelka-server" --port 0 --data "$data"
trap "kill $COPROC_PID; rm -rf '$data'" EXIT
read -r _ _ url <&"${COPROC[0]}"

"$1/drive" --server "$url" <<'DRIVE'
device one-phone-reinstalled
player 90
set _rewardedCoin 4321
start
dismiss
tap settingsButton
until autoSaveButton
tap autoSaveButton
until Popup_Message
expect PIMLOSAVE-AUTO-SAVE true
DRIVE

"$1/drive" --server "$url" <<'DRIVE'
device one-phone-reinstalled
player 1
start
until Panel_RestorationLoading
gone Panel_RestorationLoading
until playButton
check text levelText has ۹۱
expect COIN 4321
check room has "[0,1,2,3,4]" P_Room_05/floor_
DRIVE
