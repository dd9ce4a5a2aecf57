#!/bin/bash
# Connections that never log in cannot use up the server: it caps them, drops them soon, and never spins on a full
# descriptor table.
cd "$(dirname "$0")" && exec python3 - "$1/nelka-server" <<'PYTHON'
import socket, sys, time
from raw_server import Checks, Server, read_until_closed, timed

IDLE_CUT_SECONDS = 10  # for a connection that has not logged in
CALM_CPU_SECONDS = 0.5  # in two seconds of waiting idle connections


def idle_connections(server, count):
    """Connections from another address than the patient player's, which say nothing."""
    links = []
    for _ in range(count):
        try:
            links.append(server.connect(timeout=2, source="127.0.0.2"))
        except OSError:
            break
    return links


def served(server):
    """Whether a player can still log in and call a function, within two seconds."""
    try:
        status, _ = server.rpc(server.log_in("patient-player", timeout=2), "time", timeout=2)
        return status == 200
    except OSError:
        return False


def calm(server):
    """Whether the server stays nearly idle for two seconds."""
    before = server.cpu_seconds()
    time.sleep(2)
    return server.cpu_seconds() - before < CALM_CPU_SECONDS


def dropped(links, within):
    """How many of the connections the server hangs up on within that many seconds."""
    deadline = time.monotonic() + within
    count = 0
    for link in links:
        link.settimeout(max(0.01, deadline - time.monotonic()))
        count += read_until_closed(link)[1]
    return count


check = Checks()
with Server(sys.argv[1], descriptors=256) as server:
    # A player's connection that has logged in outlives the cut for those that have not.
    player = server.connect()
    body = b'{"id":"a-kept-connection"}'
    player.sendall(b"POST /v2/account/authenticate/device HTTP/1.1\r\nHost: x\r\nAuthorization: Basic c2VjcmV0Og==\r\n"
                   b"Content-Length: %d\r\n\r\n%s" % (len(body), body))
    check("a login on a kept connection", player.recv(65536)[:12], b"HTTP/1.1 200")

    idle = idle_connections(server, 300)
    # A request with a token that is no session's is answered, but has not logged in: its connection is cut as soon.
    for link in idle[:20]:
        link.sendall(b"GET / HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer junk\r\n\r\n")
    time.sleep(0.5)
    check("calm with 300 idle connections at 256 descriptors", calm(server), True)
    check("served with 300 idle connections at 256 descriptors", served(server), True)
    check("idle connections dropped", dropped(idle, IDLE_CUT_SECONDS + 3), len(idle))
    player.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n\r\n")
    player.settimeout(2)
    check("the player's connection after the cut", player.recv(65536)[:12], b"HTTP/1.1 200")

# Allowed more connections than it has descriptors, the server runs out, and then neither spins nor keeps a client
# waiting: it hangs up on it at once, and takes connections again once descriptors are free.
with Server(sys.argv[1], "--connections", "1000", "--peer-connections", "1000", descriptors=64) as server:
    idle = idle_connections(server, 100)
    time.sleep(0.5)
    check("calm with its descriptors used up", calm(server), True)
    with server.connect(timeout=2, source="127.0.0.3") as latecomer:
        check("a latecomer hung up on while descriptors are used up", read_until_closed(latecomer)[1], True)
    for link in idle[:50]:
        link.close()
    time.sleep(0.5)
    check("served once some descriptors are free", served(server), True)
check.done()
PYTHON
