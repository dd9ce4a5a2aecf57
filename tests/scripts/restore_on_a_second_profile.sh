#!/bin/bash
# One profile saves its progress to a listening server; another, on the same account, gets it back.
source "$(dirname "$0")/on_a_server.bash"
start_server

drive_here <<DRIVE
device one-phone-reinstalled-$unique_suffix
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

drive_here <<DRIVE
device one-phone-reinstalled-$unique_suffix
player 1
start
until Panel_RestorationLoading
gone Panel_RestorationLoading
until playButton
check text levelText has ۹۱
expect COIN 4321
check room has "[0,1,2,3,4]" P_Room_05/floor_
DRIVE
