#!/bin/bash
# Requests that never end cannot fill the server's memory: a head is cut off at its cap with 431, and one address may
# hold only so much of bodies under way; meanwhile a player from elsewhere logs in as ever.
cd "$(dirname "$0")" && exec python3 - "$1/nelka-server" <<'PYTHON'
import sys, threading, time
from raw_server import Checks, Server, read_until_closed, timed

CONNECTIONS = 64  # as many as one address may open
HEAD = b"GET / HTTP/1.1\r\nHost: x\r\nX-Padding: " + b"a" * (19 * 2**20 // 10)  # and never an end
BODY = b"POST /v2/rpc/time HTTP/1.1\r\nHost: x\r\nContent-Length: 300000\r\n\r\n" + b"{" * 200_000  # and no more
MEMORY_MIB = 50
LOGIN_SECONDS = 0.1


def send_unfinished(server, source, request, answers, links):
    """Sends the request from that address without ever finishing it, and keeps what the server answers."""
    try:
        link = server.connect(timeout=2, source=source)
        links.append(link)
        link.sendall(request)
        answers.append(link.recv(12))
    except (OSError, TimeoutError):
        answers.append(b"")


def flood(server, source, request):
    answers, links, threads = [], [], []
    for _ in range(CONNECTIONS):
        threads.append(threading.Thread(target=send_unfinished, args=(server, source, request, answers, links)))
        threads[-1].start()
    time.sleep(0.5)
    _, login = timed(lambda: server.log_in(f"a-player-beside-{source}"))
    for thread in threads:
        thread.join()
    return answers, links, login


check = Checks()
with Server(sys.argv[1]) as server:
    time.sleep(0.5)
    at_start = server.resident_mib()

    answers, links, login = flood(server, "127.0.0.2", HEAD)
    check("heads that never end", answers.count(b"HTTP/1.1 431"), CONNECTIONS)
    check("a login beside them", login < LOGIN_SECONDS, True)
    heads_peak = server.resident_mib()
    for link in links:
        link.close()

    answers, links, login = flood(server, "127.0.0.3", BODY)
    refused = answers.count(b"HTTP/1.1 503")
    # Four MiB hold twenty such bodies; the rest are turned away.
    check("bodies that never end, turned away", CONNECTIONS - 24 <= refused <= CONNECTIONS - 16, True)
    check("a login beside them", login < LOGIN_SECONDS, True)
    bodies_peak = server.resident_mib()
    print(f"memory {at_start:.0f} MiB at the start, {heads_peak:.0f} with {CONNECTIONS} unending heads, "
          f"{bodies_peak:.0f} with {CONNECTIONS - refused} unending bodies held and {refused} turned away")
    check.memory(server, "memory with unending heads and bodies", max(heads_peak, bodies_peak) - at_start, MEMORY_MIB)
    for link in links:
        link.close()
check.done()
PYTHON
