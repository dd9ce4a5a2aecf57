#!/bin/bash
# One player's referral code is entered in another's game, and both are rewarded.
source "$(dirname "$0")/players.bash"

start_game() {
    open_game "$1"
    play "$1" <<DRIVE
clock device $(date -u +%FT%TZ)
player 10
set COIN 0
start
dismiss
tap settingsButton
until Popup_Settings.inviteButton
tap Popup_Settings.inviteButton
until submitButton
expect REFERRAL_UNLOCKED_PERSON 0
DRIVE
}

enter_code() {
    printf 'tap submitButton\nuntil inputField\ntap inputField\ntype %s\ntap okButton\n' "$2" | play "$1"
}

start_server 0
start_game sara
start_game dara
echo 'text referralCodeText' >&"${input[sara]}"
read -r code <&"${output[sara]}"
code=${code//\"/}

enter_code sara "$code"
play sara <<<$'until okButton\ncheck text errorText has خودت\nexpect IS_REFERRAL_USED null'

enter_code dara "${code,,}"
play dara <<'DRIVE'
until Popup_ReferralCodePrize.okButton
tap Popup_ReferralCodePrize.okButton
expect COIN 50
until Popup_Referral.inviteButton
check count submitButton is 0
DRIVE

play sara <<'DRIVE'
back
until itemButton[1]
expect REFERRAL_UNLOCKED_PERSON 1
check buttons has itemButton
tap itemButton[1]
until Popup_ReferralCodePrize.okButton
tap Popup_ReferralCodePrize.okButton
expect REFERRAL_CLAIMED_PERSON "[false,true,false,false,false]"
DRIVE
