"""Raw HTTP and WebSocket traffic to a nelka-server on loopback, for the scripts that test what only the listening
server can get wrong."""
import base64, json, mmap, os, resource, socket, struct, subprocess, sys, tempfile, time

KEY = "secret"


class Client:
    """Speaks to a nelka-server that listens on a port of loopback."""

    def __init__(self, port):
        self.port = port

    def connect(self, timeout=10, source="127.0.0.1", receive_buffer=None):
        """A connection from `source`, which may be any address of loopback: 127.0.0.2 is another peer. A small
        `receive_buffer` makes a client that does not read show it soon."""
        link = socket.socket()
        link.settimeout(timeout)
        if receive_buffer:
            link.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        link.bind((source, 0))
        link.connect(("127.0.0.1", self.port))
        return link

    def exchange(self, request, timeout=10):
        """Sends raw bytes and returns all that comes back until the server hangs up, and whether it did."""
        with self.connect(timeout) as link:
            try:
                link.sendall(request)
            except (BrokenPipeError, ConnectionResetError):
                pass  # refused before it was all sent; the answer may still have come
            return read_until_closed(link)

    def call(self, method, path, body=b"", authorization=None, timeout=10):
        """One request on a connection of its own: the status and the parsed reply."""
        headers = f"Authorization: {authorization}\r\n" if authorization else ""
        request = (f"{method} {path} HTTP/1.1\r\nHost: x\r\n{headers}Content-Length: {len(body)}\r\n"
                   "Connection: close\r\n\r\n").encode() + body
        with self.connect(timeout) as link:
            link.sendall(request)
            stream = link.makefile("rb")
            status_line = stream.readline()
            if not status_line:
                raise ConnectionError(f"no answer to {method} {path}")
            length = 0
            while (line := stream.readline().strip()):
                name, _, value = line.partition(b":")
                if name.lower() == b"content-length":
                    length = int(value)
            content = stream.read(length)
        return int(status_line.split(b" ", 2)[1]), json.loads(content) if content.strip() else None

    def log_in(self, device, timeout=10):
        basic = "Basic " + base64.b64encode(f"{KEY}:".encode()).decode()
        body = json.dumps({"id": device}).encode()
        status, reply = self.call("POST", "/v2/account/authenticate/device?create=true", body, basic, timeout)
        assert status == 200, f"login answered {status}"
        return reply["token"]

    def rpc(self, token, function, payload=None, timeout=10):
        body = json.dumps(json.dumps(payload)).encode() if payload is not None else b""
        return self.call("POST", f"/v2/rpc/{function}", body, f"Bearer {token}", timeout)

    def open_socket(self, token, source="127.0.0.1", receive_buffer=None):
        link = self.connect(source=source, receive_buffer=receive_buffer)
        link.sendall(handshake(token))
        stream = link.makefile("rb")
        status = stream.readline()
        assert b" 101 " in status, f"handshake answered {status!r}"
        while stream.readline().strip():
            pass
        return WebSocket(link, stream)


class Server(Client):
    """A nelka-server on a free port of loopback, with an empty database, ended with the `with` block."""

    def __init__(self, program, *arguments, descriptors=None):
        self.folder = tempfile.TemporaryDirectory()

        def limit_descriptors():
            if descriptors:
                resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))

        self.process = subprocess.Popen(
            [program, "--port", "0", "--data", self.folder.name, "--key", KEY, *arguments],
            stdout=subprocess.PIPE, preexec_fn=limit_descriptors)
        super().__init__(int(self.process.stdout.readline().rsplit(b":", 1)[1]))
        self.sanitized = built_with_address_sanitizer(program)

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.process.terminate()
        self.process.wait()
        self.folder.cleanup()

    def resident_mib(self):
        """The memory that the server holds now."""
        for line in open(f"/proc/{self.process.pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024

    def cpu_seconds(self):
        """The processor time that the server has used so far, in user and system mode."""
        fields = open(f"/proc/{self.process.pid}/stat").read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def built_with_address_sanitizer(program):
    """Whether the program carries AddressSanitizer's runtime, whose allocator keeps freed memory in quarantine."""
    with open(program, "rb") as binary, mmap.mmap(binary.fileno(), 0, access=mmap.ACCESS_READ) as image:
        return image.find(b"__asan_init") >= 0


def handshake(token):
    return (f"GET /ws?token={token} HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n").encode()


def read_until_closed(link):
    """All bytes until the peer hangs up, and True; or what came before the timeout, and False."""
    received = b""
    try:
        while chunk := link.recv(65536):
            received += chunk
        return received, True
    except socket.timeout:
        return received, False
    except ConnectionResetError:
        return received, True


def frame(opcode, data, masked=True):
    """One final WebSocket frame as a client sends it; a client must mask, so unmasked is a fault."""
    mask_bit = 0x80 if masked else 0
    if len(data) < 126:
        header = bytes([0x80 | opcode, mask_bit | len(data)])
    else:
        header = struct.pack(">BBH", 0x80 | opcode, mask_bit | 126, len(data))
    return header + (bytes(4) if masked else b"") + data


class WebSocket:
    def __init__(self, link, stream):
        self.link, self.stream = link, stream

    def send(self, envelope):
        self.link.sendall(frame(1, json.dumps(envelope).encode()))

    def receive(self):
        """The next text message, parsed; or ("close", code) when the server closes the socket."""
        kind, length = self.stream.read(2)
        if length == 126:
            length = struct.unpack(">H", self.stream.read(2))[0]
        body = self.stream.read(length)
        if kind == 0x88:
            return "close", struct.unpack(">H", body[:2])[0] if len(body) >= 2 else body
        if kind == 0x89:
            self.link.sendall(frame(0xA, body))
            return self.receive()
        return json.loads(body)

    def close(self):
        self.link.close()


class Checks:
    """Compares each case's outcome with the wanted one, and reports all that differ at the end."""

    def __init__(self):
        self.faults = []

    def __call__(self, case, got, wanted):
        if got != wanted:
            self.faults.append(f"{case}: got {got!r}, wanted {wanted!r}")

    def memory(self, server, case, grown_mib, bound_mib):
        """That the server's memory grew by less than the bound. A sanitized build's memory says nothing of the
        server's own, since its allocator holds what is freed; there the case is skipped, and says so."""
        if server.sanitized:
            print(f"{case}: skipped, since the build is sanitized")
        else:
            self(case, grown_mib < bound_mib, True)

    def done(self):
        if self.faults:
            sys.exit("\n".join(self.faults))


def timed(work):
    """What `work` returns, and how many seconds it took."""
    start = time.monotonic()
    result = work()
    return result, time.monotonic() - start
