#!/bin/bash
# What only the listening server can get wrong: raw HTTP and WebSocket traffic, much of it hostile.
exec python3 - "$1/nelka-server" <<'PYTHON'
import base64, json, socket, struct, subprocess, sys, tempfile, urllib.request


def connect():
    return socket.create_connection(("127.0.0.1", port), timeout=10)


def first_line(request):
    """The status line of the reply; empty when the server hangs up instead."""
    with connect() as link:
        try:
            link.sendall(request)
            return link.makefile("rb").readline().strip()
        except ConnectionError:
            return b""


def post(size):
    return b"POST /v2/storage HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n\r\n" % size + b" " * size


def handshake(token):
    return (f"GET /ws?token={token} HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n").encode()


def answer_to_frame(token, opcode, data):
    """The text that comes back, or the code that the socket is closed with."""
    with connect() as link:
        link.sendall(handshake(token))
        stream = link.makefile("rb")
        while stream.readline().strip():
            pass
        size = bytes([0x80 | len(data)]) if len(data) < 126 else struct.pack(">BH", 0xFE, len(data))
        link.sendall(bytes([0x80 | opcode]) + size + bytes(4) + data)
        kind, length = stream.read(2)
        body = stream.read(length)
        return struct.unpack(">H", body[:2])[0] if kind == 0x88 else body


def log_in():
    request = urllib.request.Request(f"http://127.0.0.1:{port}/v2/account/authenticate/device", b'{"id":"0123456789"}',
                                     {"Authorization": "Basic " + base64.b64encode(b"secret:").decode()})
    return json.load(urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request))["token"]


def expect(got, wanted):
    assert got == wanted, f"got {got!r}, wanted {wanted!r}"


with tempfile.TemporaryDirectory() as data:
    server = subprocess.Popen([sys.argv[1], "--port", "0", "--data", data, "--key", "secret"], stdout=subprocess.PIPE)
    try:
        port = int(server.stdout.readline().rsplit(b":", 1)[1])
        token = log_in()
        expect(first_line(b"\x00\xff nonsense\r\n\r\n"), b"HTTP/1.1 400 Bad Request")
        expect(first_line(post(300_000)), b"HTTP/1.1 400 Bad Request")
        assert first_line(post(30_000_000)) in (b"", b"HTTP/1.1 400 Bad Request")
        for header in b"Content-Length: 99999999999999", b"Transfer-Encoding: chunked":
            with connect() as link:
                link.sendall(b"POST /v2/storage HTTP/1.1\r\nHost: x\r\n" + header + b"\r\n\r\n7fffffffffff\r\nabc")
        expect(first_line(handshake("forged")), b"HTTP/1.1 401 Unauthorized")
        expect(answer_to_frame(token, 1, b'{"cid":"1","ping":{}}'), b'{"cid":"1","pong":{}}')
        expect(answer_to_frame(token, 1, b'{"cid":1,"ping":{}}'), 1000)
        expect(answer_to_frame(token, 2, b'{"ping":{}}'), 1000)
        expect(answer_to_frame(token, 1, b" " * 4097), 1009)
        expect(first_line(b"GET / HTTP/1.1\r\nHost: x\r\n\r\n"), b"HTTP/1.1 200 OK")
    finally:
        server.terminate()
        server.wait()
PYTHON
