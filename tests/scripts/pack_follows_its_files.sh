#!/bin/bash
# The pack is made again whenever the files that it is made of change: an edit, and also a file removed, added or
# renamed, and one put back with its old time, none of which makes any input newer than the pack. A scratch project
# with the pack's own CMake function and packer, a few files and Qt's rcc is built after each change.
set -euo pipefail
source_root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$1" >&2; exit 1; }

project=$scratch/project
mkdir -p "$project"/{cmake,tools,content,art/rewards,art/stock,src/kit,node_modules/vazirmatn/fonts/ttf}
cp "$source_root/cmake/Pack.cmake" "$project/cmake/"
cp "$source_root/tools/make_pack.py" "$project/tools/"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(PackFollowsItsFiles LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
include(cmake/Pack.cmake)
nelka_pack()
CMAKE
for weight in Medium Bold ExtraBold Black; do : >"$project/node_modules/vazirmatn/fonts/ttf/Vazirmatn-$weight.ttf"; done
echo '{"levels": 1}' >"$project/content/root.json"
echo '<svg/>' >"$project/art/rewards/coin.svg"
echo 'Item {}' >"$project/src/kit/Button.qml"
old_time=200001011200

build=$scratch/build
cmake -S "$project" -B "$build" -G Ninja >"$scratch/configure.log" || fail "$(cat "$scratch/configure.log")"

# packs EXPECTATION WHAT: builds, and the pack must have been made again (yes) or not (no) after WHAT.
packs() {
    # A new pack is written beside the old one and renamed over it, so it is another file.
    local before after
    before=$(stat -c %i "$build/nelka.pack" 2>/dev/null || echo none)
    cmake --build "$build" >"$scratch/build.log" || fail "$(cat "$scratch/build.log")"
    after=$(stat -c %i "$build/nelka.pack")
    if [ "$1" = yes ] && [ "$before" = "$after" ]; then fail "not packed again after $2"; fi
    if [ "$1" = no ] && [ "$before" != "$after" ]; then fail "packed again after $2, which changed nothing"; fi
    return 0
}
# holds NAME yes|no: the pack's index lists that name or not.
holds() {
    local listed=no
    grep -q "alias=\"$1\"" "$build/nelka.qrc" && listed=yes
    [ "$listed" = "$2" ] || fail "the pack's index should list $1: $2"
}

packs yes "the first build"
holds art/rewards/coin.svg yes
packs no "nothing"

mv "$project/art/rewards/coin.svg" "$scratch/coin.svg"
packs yes "removing a picture"
holds art/rewards/coin.svg no
mv "$scratch/coin.svg" "$project/art/rewards/coin.svg"
touch -t "$old_time" "$project/art/rewards/coin.svg"
packs yes "putting the picture back with its old time"
holds art/rewards/coin.svg yes

echo '<svg/>' >"$project/art/rewards/sticker.svg"
touch -t "$old_time" "$project/art/rewards/sticker.svg"
packs yes "adding a picture older than the pack"
holds art/rewards/sticker.svg yes
mv "$project/art/rewards/sticker.svg" "$project/art/rewards/badge.svg"
packs yes "renaming a picture"
holds art/rewards/sticker.svg no
holds art/rewards/badge.svg yes

echo 'Item { width: 2 }' >"$project/src/kit/Label.qml"
touch -t "$old_time" "$project/src/kit/Label.qml"
packs yes "adding a template"
grep -qx "Label 1.0 Label.qml" "$build/kit.qmldir" || fail "the kit's new template is not in its module"
echo '{"levels": 2}' >"$project/content/root.json"
packs yes "editing a table"
packs no "nothing, once more"
