#!/bin/bash
# A Nakama started without NELKA_TEST_CLOCK=on has no function that moves the module's clock, and keeps the real time
# even where its database holds the lead that a test clock left there. NELKA_NAKAMA names a Nakama with the test
# clock on, NELKA_NAKAMA_CLOCK_OFF another on the same database without it (docs/testing.md); skipped without it.
[ -n "${NELKA_NAKAMA_CLOCK_OFF:-}" ] || {
    echo "NELKA_NAKAMA_CLOCK_OFF names no Nakama without the test clock: skipped"
    exit 77
}
cd "$(dirname "$0")" && exec python3 - <<'PYTHON'
import base64, datetime, json, os, urllib.error, urllib.request, uuid
from raw_server import Checks

on, off = os.environ["NELKA_NAKAMA"], os.environ["NELKA_NAKAMA_CLOCK_OFF"]
server_key = os.environ.get("NELKA_NAKAMA_KEY", "defaultkey")
http_key = os.environ.get("NELKA_NAKAMA_HTTP_KEY", "")
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
TwoDays = 2 * 24 * 3600


def post(server, path, body=b"", authorization=None):
    """The status and body of a POST."""
    request = urllib.request.Request(server + path, body, {"Authorization": authorization} if authorization else {})
    try:
        with opener.open(request, timeout=10) as reply:
            return reply.status, reply.read()
    except urllib.error.HTTPError as error:
        return error.code, error.read()


def log_in(server, device, create):
    basic = "Basic " + base64.b64encode(f"{server_key}:".encode()).decode()
    status, body = post(server, f"/v2/account/authenticate/device?create={create}", json.dumps({"id": device}).encode(),
                        basic)
    return "Bearer " + json.loads(body)["token"] if status == 200 else None


def lead(server, player):
    """How many seconds the module's clock is ahead of this machine's, as its function `time` tells."""
    status, body = post(server, "/v2/rpc/time?unwrap", authorization=player)
    assert status == 200, (server, status, body)
    told = datetime.datetime.fromisoformat(json.loads(body)["time"] + "+00:00")
    return (told - datetime.datetime.now(datetime.timezone.utc)).total_seconds()


if not http_key:
    raise SystemExit("NELKA_NAKAMA_HTTP_KEY is needed to leave a lead in the database")
device = f"clock-off-{uuid.uuid4()}"
player_on = log_in(on, device, "true")
player_off = log_in(off, device, "false")
if not player_off:
    raise SystemExit(f"{off} does not know a player of {on}: the two Nakamas must share one database")

# The server with the test clock leaves a lead of at least two days in the database.
status, _ = post(on, f"/v2/rpc/test_clock?unwrap&http_key={http_key}", b'{"offset_seconds": %d}' % TwoDays)
if status != 200 or lead(on, player_on) < TwoDays - 5:
    raise SystemExit(f"{on} did not move its clock ahead: is its test clock on? ({status})")

check = Checks()
told = round(lead(off, player_off))
check(f"the time told without the test clock is the real one ({told} s ahead)", abs(told) < 30, True)
missing = post(off, f"/v2/rpc/no_such_function?unwrap&http_key={http_key}", b"{}")
for caller, path, authorization in [
    ("the server", f"/v2/rpc/test_clock?unwrap&http_key={http_key}", None),
    ("a player", "/v2/rpc/test_clock?unwrap", player_off),
]:
    answer = post(off, path, b'{"advance_seconds": %d}' % TwoDays, authorization)
    check(f"test_clock called by {caller} answers as a function that does not exist", answer, missing)
told = round(lead(off, player_off))
check(f"the time told after those calls is still the real one ({told} s ahead)", abs(told) < 30, True)
check.done()
PYTHON
