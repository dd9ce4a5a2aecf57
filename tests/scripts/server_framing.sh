#!/bin/bash
# The listening server reads each request's framing one way only, as HTTP/1.1 and WebSocket ask, and ends a connection
# when the client asks.
cd "$(dirname "$0")" && exec python3 - "$1/nelka-server" <<'PYTHON'
import socket, struct, sys, time
from raw_server import Checks, Server, frame, read_until_closed

# A request that a server which misreads the framing would take for a second one.
SMUGGLED = b"GET /probe HTTP/1.1\r\nHost: x\r\n\r\n"


def post(*headers):
    return b"POST /v2/rpc/time HTTP/1.1\r\nHost: x\r\n" + b"".join(h + b"\r\n" for h in headers) + b"\r\n" + SMUGGLED


def answers(reply):
    return reply.count(b"HTTP/1.1 ")


def chunked(*chunks, token=""):
    return (b"POST /v2/rpc/time HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nAuthorization: Bearer %s\r\n\r\n"
            % token.encode() + b"".join(chunks))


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

    # Each refused with its status, and the connection closed, with nothing after it read as a request.
    for case, (request, status) in {
        "no Host": (b"GET / HTTP/1.1\r\n\r\n" + SMUGGLED, 400),
        "two Hosts": (b"GET / HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n" + SMUGGLED, 400),
        "HTTP/2.0": (b"GET / HTTP/2.0\r\nHost: x\r\n\r\n" + SMUGGLED, 505),
        "a length and a vertical tab": (post(b"Content-Length: %d\x0b" % len(SMUGGLED)), 400),
        "a NUL in a header's name": (post(b"Content-Length: 0", b"X-A\x00b: 1"), 400),
        "a negative chunk size": (chunked(b"-1\r\n\r\n", SMUGGLED), 400),
        "chunk lines ending in a bare LF": (chunked(b"2\n\"\"\n0\n\n"), 400),
        "a trailer that is a request line": (chunked(b"0\r\n", SMUGGLED), 400),
        "a header line of 1 MiB": (b"GET / HTTP/1.1\r\nHost: x\r\nX-Padding: " + b"a" * 2**20 + b"\r\n\r\n", 431),
    }.items():
        reply, closed = server.exchange(request, timeout=3)
        check(case, (reply[:12], answers(reply), closed), (b"HTTP/1.1 %d" % status, 1, True))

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

    # Chunks whose lines end in CR LF, and a trailer that is only its empty line, end the body where they say.
    reply, _ = server.exchange(chunked(b"2;ext=1\r\n\"\"\r\n", b"0\r\n\r\n", token=token) +
                               SMUGGLED.replace(b"\r\n\r\n", b"\r\nConnection: close\r\n\r\n"), timeout=3)
    check("a chunked body, then a second request", (reply[:12], answers(reply)), (b"HTTP/1.1 200", 2))

    # A client that waits to hear that its body is wanted hears it before it sends the body.
    with server.connect(timeout=3) as link:
        link.sendall(b"POST /v2/rpc/time HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2\r\n"
                     b"Authorization: Bearer %s\r\nConnection: close\r\n\r\n" % token.encode())
        try:
            interim = link.recv(65536)
        except socket.timeout:
            interim = b""
        link.sendall(b'""')
        reply, _ = read_until_closed(link)
        check("Expect: 100-continue", (interim[:23], reply[:12]), (b"HTTP/1.1 100 Continue\r\n", b"HTTP/1.1 200"))

    socket_ = server.open_socket(token)
    socket_.link.sendall(frame(1, b'{"cid":"1","ping":{}}', masked=False))
    check("an unmasked frame", socket_.receive(), ("close", 1002))
    socket_ = server.open_socket(token)
    socket_.link.sendall(frame(1, b'{"cid":"2","ping":{}}'))
    check("a masked frame", socket_.receive(), {"cid": "2", "pong": {}})

    # A client's close is answered with its own code, but one that no endpoint may send is a fault of the protocol.
    for payload, wanted in [(struct.pack(">H", 1000), 1000), (struct.pack(">H", 4000), 4000),
                            *[(struct.pack(">H", code), 1002) for code in (999, 1005, 1006, 1015, 5000)],
                            (b"\x03", 1002), (struct.pack(">H", 1000) + b"\xff", 1007)]:
        socket_ = server.open_socket(token)
        socket_.link.sendall(frame(8, payload))
        check(f"a close with {payload!r}, and nothing after it", (socket_.receive(), socket_.stream.read()),
              (("close", wanted), b""))

    # A leaderboard batch counts at most 500 points, and one that claims more is refused as the game's other bad
    # values are.
    check("a batch of 500", server.rpc(token, "update_leaderboard_score", {"score": 500})[0], 200)
    status, reply = server.rpc(token, "update_leaderboard_score", {"score": 501})
    check("a batch of 501", (status, reply.get("code"), reply.get("message")), (400, 3, 'Invalid value for "score".'))
check.done()
PYTHON
