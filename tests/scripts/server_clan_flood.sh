#!/bin/bash
# A clan whose every member chats as fast as its account may, on every socket that it may open, costs the server
# neither another player's login nor memory that it keeps; a member whose sockets read too slowly for the clan is cut
# off, and the others are not. Given "long", 48 members from six addresses flood for a minute, the memory is looked
# at a minute later, and every login must come within 50 ms. The short form, which may share the machine with a
# build, allows one login past 50 ms, as a busy machine's scheduler may make it, but not the several that a server
# stalled by the flood makes, nor any that waits half a second.
cd "$(dirname "$0")" && exec python3 - "$1/nelka-server" "${2:-short}" <<'PYTHON'
import json, multiprocessing, socket, sys, threading, time
from statistics import median
from raw_server import Checks, Client, Server, frame, read_until_closed, timed

LONG = sys.argv[2] == "long"
MEMBERS = 48 if LONG else 16
ADDRESSES = 6 if LONG else 2  # at most 64 connections each
SOCKETS_EACH = 8  # as many as an account may have open
PER_SOCKET_RATE = 1.2  # so that an account sends 9.6 a second, just within its 10
FLOOD_SECONDS = 60 if LONG else 8
SETTLE_SECONDS = 60 if LONG else 5
SLOW_MEMBERS = 2  # whose sockets never read
LINE = "salaam! " * 25  # as long as a chat line may be, so that a reader that does not keep up shows soon
LOGIN_SECONDS = 0.05  # for every login in the long form, and all but one in the short
STALL_SECONDS = 0.5  # for the slowest login in the short form
MEMORY_MIB = 50


def join(link, clan):
    link.send({"cid": "join", "channel_join": {"target": clan, "type": 3, "persistence": True, "hidden": False}})
    while (envelope := link.receive()).get("cid") != "join":
        pass
    return envelope["channel"]["id"]


def chat(link, channel, stop):
    """Sends at a steady pace until told to stop or cut off."""
    message = {"channel_message_send": {"channel_id": channel, "content": '{"type":2,"content":"%s"}' % LINE}}
    next_at = time.monotonic()
    try:
        while not stop.is_set():
            link.send(message)
            next_at += 1 / PER_SOCKET_RATE
            time.sleep(max(0, next_at - time.monotonic()))
    except OSError:
        pass


def drain(link, stop, cut):
    """Reads and drops all that comes, as a client that keeps up does; notes it when the server hangs up. Its pongs
    go unasked, since it reads no pings."""
    link.link.settimeout(0.5)
    ponged = time.monotonic()
    while not stop.is_set():
        try:
            if time.monotonic() - ponged > 10:
                link.link.sendall(frame(0xA, b""))
                ponged = time.monotonic()
            if not link.link.recv(1 << 16):
                cut.append(link)
                return
        except socket.timeout:
            continue
        except OSError:
            cut.append(link)
            return


def log_in_meanwhile(port, seconds, results):
    """Another player logs in every quarter of a second, from a process of its own, so that the flooding clients'
    threads do not slow its own timing."""
    client, latencies = Client(port), []
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        try:
            latencies.append(timed(lambda: client.log_in(f"another-player-{len(latencies)}"))[1])
        except OSError:
            latencies.append(float("inf"))  # no answer within ten seconds
        time.sleep(0.25)
    results.send(latencies)


check = Checks()
with Server(sys.argv[1]) as server:
    time.sleep(0.5)
    at_start = server.resident_mib()
    tokens = [server.log_in(f"clan-flood-{member}") for member in range(MEMBERS)]
    _, reply = server.rpc(tokens[0], "create_clan", {"group_name": "Flood", "required_level": 0, "is_public": True})
    clan = json.loads(reply["payload"])["id"]
    for token in tokens[1:]:
        assert server.rpc(token, "join_clan", {"group_id": clan})[0] == 200

    stop, cut = threading.Event(), []
    threads, slow, keeping_up = [], [], []
    for member, token in enumerate(tokens):
        source = f"127.0.0.{2 + member * ADDRESSES // MEMBERS}"
        for _ in range(SOCKETS_EACH):
            link = server.open_socket(token, source=source, receive_buffer=4096 if member < SLOW_MEMBERS else None)
            channel = join(link, clan)
            threads.append(threading.Thread(target=chat, args=(link, channel, stop), daemon=True))
            if member < SLOW_MEMBERS:
                slow.append(link)
            else:
                keeping_up.append(link)
                threads.append(threading.Thread(target=drain, args=(link, stop, cut), daemon=True))
    results, sent = multiprocessing.Pipe(duplex=False)
    prober = multiprocessing.get_context("fork").Process(target=log_in_meanwhile,
                                                          args=(server.port, FLOOD_SECONDS, sent))
    prober.start()
    for thread in threads:
        thread.start()
    logins = results.recv()
    prober.join()
    at_peak = server.resident_mib()
    stop.set()
    for thread in threads:
        thread.join()
    slow_cut = sum(read_until_closed(link.link)[1] for link in slow if not link.link.settimeout(2))
    keeping_up_cut = len(cut)
    for link in slow + keeping_up:
        link.close()
    time.sleep(SETTLE_SECONDS)
    after = server.resident_mib()

    late = [login for login in logins if login >= LOGIN_SECONDS]
    slowest = max(logins)
    print(f"{MEMBERS} members, {len(slow) + len(keeping_up)} sockets, {FLOOD_SECONDS} s: {len(logins)} logins, "
          f"median {median(logins) * 1000:.1f} ms, {len(late)} past {LOGIN_SECONDS * 1000:.0f} ms, slowest "
          f"{slowest * 1000:.1f} ms; memory {at_start:.0f} MiB at the start, {at_peak:.0f} in the flood, "
          f"{after:.0f} {SETTLE_SECONDS} s after")
    if LONG:
        check("the slowest login under the flood", slowest < LOGIN_SECONDS, True)
    else:
        check("logins past the bound under the flood, one allowed", len(late) <= 1, True)
        check("the slowest login under the flood", slowest < STALL_SECONDS, True)
    check.memory(server, "memory after the flood", after - at_start, MEMORY_MIB)
    check("sockets that never read, cut off", slow_cut, len(slow))
    check("sockets that keep up, cut off", keeping_up_cut, 0)
check.done()
PYTHON
