#!/bin/bash
# The listening server reads each request's framing one way only, and ends a connection when the client asks.
cd "$(dirname "$0")" && exec python3 - "$1/nelka-server" <<'PYTHON'
import socket, sys, time
from raw_server import Checks, Server, frame, read_until_closed

# A request that a server which misreads the framing would take for a second one.
SMUGGLED = b"GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"


def post(*headers):
    return b"POST /v2/rpc/time HTTP/1.1\r\nHost: x\r\n" + b"".join(h + b"\r\n" for h in headers) + b"\r\n" + SMUGGLED


def answers(reply):
    return reply.count(b"HTTP/1.1 ")


check = Checks()
with Server(sys.argv[1]) as server:
    ambiguous = {
        "two lengths": post(b"Content-Length: 0", b"Content-Length: %d" % len(SMUGGLED)),
        "negative length": post(b"Content-Length: -1"),
        "length past 64 bits": post(b"Content-Length: 18446744073709551616"),
        "length with letters": post(b"Content-Length: 0abc"),
        "length and chunks": post(b"Content-Length: %d" % len(SMUGGLED), b"Transfer-Encoding: chunked"),
        "length as a list": post(b"Content-Length: 0, %d" % len(SMUGGLED)),
    }
    for case, request in ambiguous.items():
        reply, closed = server.exchange(request, timeout=3)
        check(case, (reply[:12], answers(reply), closed), (b"HTTP/1.1 400", 1, True))

    # A head that arrives in pieces is read whole before the parser acts on it.
    with server.connect(timeout=3) as link:
        request = ambiguous["two lengths"]
        for piece in request[:40], request[40:75], request[75:]:
            link.sendall(piece)
            time.sleep(0.2)
        reply, closed = read_until_closed(link)
        check("two lengths, in pieces", (reply[:12], answers(reply), closed), (b"HTTP/1.1 400", 1, True))

    # Repeating one length is no ambiguity, and a request after it on the same connection is read as one.
    reply, _ = server.exchange(post(b"Content-Length: 0", b"Content-Length: 0", b"Connection: keep-alive")[:-len(SMUGGLED)]
                               + SMUGGLED.replace(b"\r\n\r\n", b"\r\nConnection: close\r\n\r\n"), timeout=3)
    check("a repeated length, then a second request", answers(reply), 2)

    for case, request in {
        "Connection: close": b"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
        "HTTP/1.0": b"GET / HTTP/1.0\r\n\r\n",
    }.items():
        reply, closed = server.exchange(request, timeout=3)
        check(case, (reply[:12], b"connection: close" in reply.lower(), closed), (b"HTTP/1.1 200", True, True))

    with server.connect(timeout=3) as link:
        link.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n\r\n")
        link.shutdown(socket.SHUT_WR)
        reply, closed = read_until_closed(link)
        check("a request, then a half-close", (reply[:12], closed), (b"HTTP/1.1 200", True))

    token = server.log_in("framing-player-1")
    socket_ = server.open_socket(token)
    socket_.link.sendall(frame(1, b'{"cid":"1","ping":{}}', masked=False))
    check("an unmasked frame", socket_.receive(), ("close", 1002))
    socket_ = server.open_socket(token)
    socket_.link.sendall(frame(1, b'{"cid":"2","ping":{}}'))
    check("a masked frame", socket_.receive(), {"cid": "2", "pong": {}})
check.done()
PYTHON
