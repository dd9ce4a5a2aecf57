#!/bin/bash
# A day of two players on one server, as two games on two profiles: Dara enters Sara's referral code, they win
# levels and see the board move, redeem a gift code, found and join a clan, chat, ask for and give a life, and
# claim a tournament quest. Nothing in either game's log may be a warning.
source "$(dirname "$0")/players.bash"
start_server
into_a_tournament

# The day's tournament quest, unless the day falls between two tournaments.
tournament_quest() {
    play "$1" <<'DRIVE'
gohome
dismiss
tap tournamentButton
wait 1.5
check count questButton is 0
tournament finish 0
tap Panel_Tournament.closeButton
until tournamentButton
tap tournamentButton
wait 1.5
tap questButton
wait 3
check text keyNumberText is "۱/۳۷"
check events has CashReward:QuestDone
tap Panel_Tournament.leaderboardButton
wait 1
DRIVE
    local cups
    cups=$(ask "$1" 'text playerSlot.cupCount')
    [ "$cups" != '"۰"' ] || { echo "$1's tournament points did not arrive"; exit 1; }
    play "$1" <<<'gohome'
}

start_game() {
    open_game "$1"
    play "$1" <<DRIVE
clock device $(server_now)
player $3
set COIN 500
set PROFILE-NAME "$2"
set ENERGY-COUNT-KEY 2
set ENERGY-LOSE-TIME "$(server_now)"
set IS_REFERRAL_ASKED true
set REFERRAL_UNLOCKED_PERSON null
set REFERRAL_CLAIMED_PERSON null
start
dismiss
DRIVE
}

# The answer to a query in that player's game.
ask() {
    echo "$2" >&"${input[$1]}"
    read -r answer <&"${output[$1]}"
    echo "$answer"
}

# Fails on anything that the game logged above information.
no_warnings() {
    [ ! -s "$folder/$1.log" ] || { echo "$1's game logged:"; cat "$folder/$1.log"; exit 1; }
}

# Morning: Sara shares her code; Dara, new to the game, enters it and both are paid.
start_game sara سارا 45
start_game dara دارا 20
play sara <<'DRIVE'
tap settingsButton
until Popup_Settings.inviteButton
tap Popup_Settings.inviteButton
until itemButton
DRIVE
code=$(ask sara 'text referralCodeText')
play dara <<DRIVE
tap settingsButton
until Popup_Settings.inviteButton
tap Popup_Settings.inviteButton
until submitButton
tap submitButton
until inputField
tap inputField
type ${code//\"/}
tap okButton
until Popup_ReferralCodePrize.okButton
tap Popup_ReferralCodePrize.okButton
expect COIN 550
gohome
DRIVE
play sara <<'DRIVE'
back
until Popup_Settings.inviteButton
tap Popup_Settings.inviteButton
until itemButton[1]
expect REFERRAL_UNLOCKED_PERSON 1
gohome
DRIVE

# A gift code from the shipped list, once each.
for player in sara dara; do
    play $player <<'DRIVE'
tap settingsButton
until giftCodeButton
tap giftCodeButton
until inputField
tap inputField
type NELKA
tap okButton
until claimButton
tap claimButton
check events has Gift_Code:Claim:NELKA
gohome
DRIVE
done

# Afternoon: Dara has played on to the clans.
play dara <<<'quit'
play dara <<DRIVE
player 45
set COIN 500
set PROFILE-NAME "دارا"
set ENERGY-COUNT-KEY 2
set ENERGY-LOSE-TIME "$(server_now)"
start
dismiss
DRIVE
# Both win levels. A golden tile that is taken before it breaks is a point on the boards: within four wins the
# weekly board moves for each. Then Sara founds a clan; Dara applies and is let in.
for player in sara dara; do
    play $player <<<$'tap leaderboardTab\nuntil weeklyTabButton\nwait 1'
    before=$(ask $player 'text playerItselfSlot.cupCount')
    for win in 1 2 3 4; do
        play $player <<'DRIVE'
tap homeTab
until playButton
level
play win
home
dismiss
wait 3
tap leaderboardTab
until weeklyTabButton
wait 1
DRIVE
        after=$(ask $player 'text playerItselfSlot.cupCount')
        [ "$before" = "$after" ] || break
    done
    [ "$before" != "$after" ] || { echo "four wins, and $player's cups stayed at $before"; exit 1; }
    play $player <<<$'tap homeTab\nuntil playButton'
done

play sara <<DRIVE
tap clanTab
until createTabButton
tap createTabButton
tap GrroupNameInput
type "روز $unique_suffix"
tap typeButton
tap createButton
until sendButton
wait 1
DRIVE
play dara <<DRIVE
tap clanTab
until searchTabButton
tap searchTabButton
tap searchInput
type "روز $unique_suffix"
tap searchButton
until ClanProfile
tap ClanProfile
until joinButton
tap joinButton
until Popup_SmoothMessage
dismiss
DRIVE
accept_the_applicant sara دارا

# They chat; Dara asks for a life, Sara gives one, and Dara uses it.
play dara <<'DRIVE'
until sendButton
wait 1
tap messageInput
type "سلام سارا، ممنون!"
tap sendButton
wait 1
tap requestButton
gone requestButton
DRIVE
play sara <<'DRIVE'
wait 1
check text onlineUsersText has 2
check text messageText has "سلام سارا"
until addHeart
tap addHeart
wait 1
DRIVE
use_the_given_life dara

# Evening: each claims a tournament quest, when a tournament runs.
if [ "$(tournament_runs)" = yes ]; then
    for player in sara dara; do tournament_quest $player; done
else
    echo "between two tournaments: no quest to claim today"
fi
for player in sara dara; do no_warnings $player; done
