#!/bin/bash
# Every screen class has a picture in the gallery or a stated reason why not (tools/check_gallery.py): the game's own,
# and in a scratch copy of its sources, a popup added without either fails until it gets one.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$1" >&2; exit 1; }

python3 "$root/tools/check_gallery.py" "$root" || fail "the game's screens, above"

mkdir -p "$scratch/tools"
cp -r "$root/src" "$scratch/src"
cp -r "$root/tools/gallery" "$scratch/tools/gallery"
mkdir -p "$scratch/src/home/sticker"
# the_check CASE EXPECTED_STATUS [TEXT]: the check of the scratch copy ends with that status and, if given, says TEXT.
the_check() {
    local output status
    output=$(python3 "$root/tools/check_gallery.py" "$scratch")
    status=$?
    [ "$status" = "$2" ] || fail "$1: the check ended with $status, not $2: $output"
    [ -z "${3:-}" ] || [[ $output == *"$3"* ]] || fail "$1: the check did not say \"$3\": $output"
}
screen() { printf 'class %s : public Popup {\npublic:\n};\n' "$1" >"$scratch/src/home/sticker/$1.h"; }
gallery() { echo "$1" >"$scratch/tools/gallery/screens/Sticker.cpp"; }

screen Popup_Sticker
the_check "a popup without an entry" 1 "src/home/sticker/Popup_Sticker.h: Popup_Sticker has no picture in the gallery"
gallery 'GALLERY(Popup_Sticker) { OpenOverlay<Popup_Sticker>(); }'
the_check "with an entry" 0
gallery 'GALLERY_FROM_SCRATCH(Popup_Sticker_FirstOne) { game.Run("start"); }'
the_check "with an entry of a variant" 0
gallery 'GALLERY_LEAVES_OUT(Popup_Sticker, "a part of the album");'
the_check "with a reason" 0
gallery 'GALLERY_LEAVES_OUT(Popup_Sticker, " ");'
the_check "with a blank reason" 1 "Popup_Sticker has no picture"
gallery 'GALLERY(Popup_Sticker) {} GALLERY_LEAVES_OUT(Popup_Sticker, "a part of the album");'
the_check "with both" 1 "its GALLERY_LEAVES_OUT can go"
screen Popup_Sticker_Album
gallery 'GALLERY(Popup_Sticker_Album) {}'
the_check "an entry of a longer class" 1 "Popup_Sticker has no picture"
