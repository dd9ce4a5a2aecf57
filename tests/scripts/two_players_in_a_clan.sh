#!/bin/bash
# Two games on one server go through a clan's whole life, and the server is restarted in the middle of it.
source "$(dirname "$0")/players.bash"

start_game() {
    open_game "$1"
    play "$1" <<DRIVE
clock device $(date -u +%FT%TZ)
player 45
set COIN 500
set PROFILE-NAME "$2"
set ENERGY-COUNT-KEY 2
set ENERGY-LOSE-TIME "$(date -u +%FT%TZ)"
start
dismiss
tap clanTab
until createTabButton
DRIVE
}

say() {
    printf 'tap messageInput\ntype %s\ntap sendButton\nwait 0.2\n' "$2" | play "$1"
}

apply_and_be_accepted() {
    play dara <<DRIVE
tap searchTabButton
tap searchInput
type "یاران $unique_suffix"
tap searchButton
until ClanProfile
tap ClanProfile
until joinButton
tap joinButton
until Popup_SmoothMessage
dismiss
tap clearButton
DRIVE
    accept_the_applicant sara دارا
    play dara <<<$'until sendButton\nwait 1'
}

start_server 0
start_game sara سارا
start_game dara دارا

play sara <<DRIVE
tap createTabButton
tap GrroupNameInput
type "یاران $unique_suffix"
tap typeButton
tap createButton
until sendButton
wait 1
DRIVE
apply_and_be_accepted
play sara <<<$'wait 1\ncheck text onlineUsersText has 2'

say dara "سلام، خوش‌حالم که اینجام"
play sara <<<$'wait 1\ncheck text messageText is "سلام، خوش‌حالم که اینجام"'
for number in {1..22}; do say sara "پیام $number"; done

stop_server
play sara <<<$'until ReTry\ntap ReTry\nwait 1\ncheck count popup_NoInternet is 1'
play dara <<<'until ReTry'
start_server "${url##*:}"
for player in sara dara; do play $player <<<$'dismiss\nuntil ReTry\ntap ReTry\nuntil sendButton\nwait 1'; done

play dara <<'DRIVE'
check count messageText is 20
check text messageText[0] is "پیام 3"
reveal btnLoadMoreMessages
tap btnLoadMoreMessages
gone btnLoadMoreMessages
check text messageText[0] has سلام
check text messageText[22] is "پیام 22"
tap requestButton
gone requestButton
DRIVE
play sara <<<$'until addHeart\ntap addHeart\nwait 1\nexpect COIN 2'
use_the_given_life dara
play dara <<'DRIVE'
tap clanTab
until clanBar
DRIVE

play sara <<'DRIVE'
tap clanBar
until Button_PromoteCoLeader
tap Button_PromoteCoLeader
until confirmButton
tap confirmButton
until Button_DemoteCoLeader
DRIVE
play dara <<<$'tap clanBar\nuntil clanEditButton'
play sara <<'DRIVE'
tap Button_KickPlayer
until confirmButton
tap confirmButton
gone Button_KickPlayer
dismiss
DRIVE
play dara <<<$'until createTabButton\nexpect IS-MEMBER-OF-A-GROUP false'

apply_and_be_accepted
play dara <<'DRIVE'
tap clanBar
until leaveButton
tap leaveButton
until confirmButton
tap confirmButton
until createTabButton
DRIVE
play sara <<<$'wait 1\ncheck text ClanNotice is "دارا گروه را ترک کرد"'
