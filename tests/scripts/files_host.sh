#!/bin/bash
# The build's files/ on a real web server: every file of the catalogue is published whole, and a game on a server
# that serves no content of its own downloads the room that it stands in from there.
set -euo pipefail
build=$1
source "$(dirname "$0")/files_host.bash"
data=$(mktemp -d)
trap 'kill $files_host $COPROC_PID 2>/dev/null; wait; rm -rf "$data"' EXIT
start_files_host "$build"
coproc "$build/nelka-server" --port 0 --data "$data"
read -r _ _ server_url <&"${COPROC[0]}"

python3 - "$files_url" "$build/files/content/catalog.json" <<'PYTHON'
import hashlib, json, sys, urllib.request
url, catalogue = sys.argv[1], json.load(open(sys.argv[2]))
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
assert catalogue["files"], "the catalogue lists no file"
served = json.load(opener.open(f"{url}/content/catalog.json"))
assert served == catalogue, "the published catalogue is not the packed one"
for name, entry in catalogue["files"].items():
    body = opener.open(f"{url}/content/{name}").read()
    assert len(body) == entry["size"] and hashlib.sha256(body).hexdigest() == entry["sha256"], name
for picture in ("art/banners/tournament.svg", "art/rewards/coin.svg"):
    assert opener.open(f"{url}/{picture}").status == 200, picture
try:
    opener.open(f"{url}/../gift_codes.json")
    sys.exit("a path outside the folder was answered")
except urllib.error.HTTPError as error:
    assert error.code in (400, 404), error.code
PYTHON

"$build/drive" --server "$server_url" --content-url "$files_url/content" <<'DRIVE'
player 3
set ROOM_INDEX 4
start
wait 3
check room has P_Room_05/windcatcher_before
check events has CatalogConflict:Old-User-Conflict-Resolved:Try-Number1
DRIVE
grep -q 'GET /content/P_Room_05' "$files_log" || { echo "the room did not come from the files host"; exit 1; }
