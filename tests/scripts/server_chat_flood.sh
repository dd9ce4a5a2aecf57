#!/bin/bash
# One player flooding a clan's chat does not hold up another player's login and calls, and hears why it is refused;
# the limit is the account's, however many sockets it opens. A player within it is never refused, even by a server
# that fell behind.
cd "$(dirname "$0")" && exec python3 - "$1/nelka-server" <<'PYTHON'
import json, signal, sys, threading, time
from collections import Counter
from raw_server import Checks, Server, timed

# The flood goes as fast as the server takes it, at most this many messages for at most that long.
FLOOD_MESSAGES = 10_000
FLOOD_SECONDS = 3
# Unhindered, a login and a call take a few milliseconds here; a flood once made them take seconds.
BOUND_SECONDS = 0.3
# What an account may send: 10 a second after a burst of 20.
PER_SECOND, BURST = 10, 20

check = Checks()
with Server(sys.argv[1]) as server:
    token = server.log_in("flooding-player")
    status, reply = server.rpc(token, "create_clan", {"group_name": "Flood", "required_level": 0, "is_public": True})
    clan = json.loads(reply["payload"])["id"]
    heard = {"sent": 0, "acks": 0, "errors": [], "closes": []}

    def join(link):
        link.send({"cid": "join", "channel_join": {"target": clan, "type": 3, "persistence": True, "hidden": False}})
        reply = link.receive()
        assert isinstance(reply, dict) and "channel" in reply, f"joining answered {reply!r}"
        return reply["channel"]["id"]

    def listen(link):
        while True:
            try:
                envelope = link.receive()
            except (OSError, ValueError):
                return
            if isinstance(envelope, tuple):
                heard["closes"].append(envelope[1])
                return
            heard["acks"] += "channel_message_ack" in envelope
            if "error" in envelope:
                heard["errors"].append(envelope["error"])

    def send_flood():
        """Floods at a steady rate from an address of its own, and comes back whenever its socket is closed."""
        start = time.monotonic()
        while time.monotonic() - start < FLOOD_SECONDS and heard["sent"] < FLOOD_MESSAGES:
            try:
                link = server.open_socket(token, source="127.0.0.2")
                channel = join(link)
            except (OSError, AssertionError):
                heard["refused_connections"] = heard.get("refused_connections", 0) + 1
                time.sleep(0.01)
                continue
            threading.Thread(target=listen, args=(link,), daemon=True).start()
            message = {"channel_message_send": {"channel_id": channel, "content": '{"type":2,"content":"spam"}'}}
            try:
                while time.monotonic() - start < FLOOD_SECONDS and heard["sent"] < FLOOD_MESSAGES:
                    link.send({"cid": str(heard["sent"]), **message})
                    heard["sent"] += 1
            except OSError:
                pass
            link.close()

    flooding = threading.Thread(target=send_flood)
    flooding.start()
    time.sleep(0.5)
    slowest = 0
    for player in range(3):
        _, seconds = timed(lambda: server.rpc(server.log_in(f"patient-player-{player}"), "time"))
        slowest = max(slowest, seconds)
        time.sleep(0.3)
    flooding.join()
    print(f"sent {heard['sent']} messages; {heard['acks']} acknowledged, "
          f"{len(heard['errors'])} refused, {len(heard['closes'])} sockets closed, "
          f"{heard.get('refused_connections', 0)} reconnections refused; "
          f"slowest login and call {slowest:.3f} s")
    check("the slowest login and call under the flood", slowest < BOUND_SECONDS, True)
    check("the flood is refused with a reason", "many" in str(heard["errors"][:1]), True)
    check("a flooding socket is closed as violating policy", 1008 in heard["closes"], True)
    # Each socket opened again after its close once started a fresh burst.
    check("messages accepted of the flooding account", heard["acks"] <= PER_SECOND * FLOOD_SECONDS + BURST, True)

    # A player who chats at a human pace is not refused.
    calm_token = server.log_in("calm-player")
    server.rpc(calm_token, "join_clan", {"group_id": clan})
    calm = server.open_socket(calm_token)
    channel = join(calm)
    replies = []
    for n in range(5):
        calm.send({"cid": f"calm{n}", "channel_message_send": {"channel_id": channel, "content": '{"type":2,"content":"hi"}'}})
        while "cid" not in (envelope := calm.receive()) or envelope["cid"] != f"calm{n}":
            pass
        replies.append(next(iter(set(envelope) - {"cid"})))
        time.sleep(0.2)
    check("a calm player's messages", replies, ["channel_message_ack"] * 5)

    # A server that could not read for a while finds a calm player's messages waiting together, yet they were sent
    # within the limit.
    replies = []
    server.process.send_signal(signal.SIGSTOP)
    for n in range(60):
        calm.send({"cid": f"stalled{n}", "channel_message_send": {"channel_id": channel, "content": '{"type":2,"content":"hi"}'}})
        time.sleep(1 / 9.5)
    server.process.send_signal(signal.SIGCONT)
    while len(replies) < 60:
        envelope = calm.receive()
        if isinstance(envelope, tuple):
            replies.append(envelope)
            break
        if envelope.get("cid", "").startswith("stalled"):
            replies.append(next(iter(set(envelope) - {"cid"})))
    check("a calm player's messages read late", Counter(map(str, replies)), Counter({"channel_message_ack": 60}))
check.done()
PYTHON
