#!/usr/bin/env python3
"""Loopback HTTP server of the hard transfer cases, for the HTTP clients' and the file
downloader's tests.

Listens on 127.0.0.1 (an ephemeral port unless --port is given), prints "PORT <n>" on stdout
(and writes it to --port-file) and answers, for GET, POST, PUT and DELETE alike:

    /echo                      200, body "<METHOD> <request body>"
    /headers                   200, body the request's header lines ("Name: value", one a line)
    /status/<n>                status n, body "status <n>"
    /redirect/<k>              302 to /redirect/<k-1>; /redirect/0 answers 200 "arrived"
    /loop                      302 to /loop, for ever
    /bytes/<n>                 200 with n bytes (byte i is i % 251)
    /stall/<n>                 announces 2n+1 bytes, sends n, then sends nothing more until the
                               client goes (at most "stall_seconds", 60 by default)
    /reset/<n>                 announces 2n bytes, sends n, then resets the connection
    /trickle/<chunks>/<size>/<gap ms>
                               200 with chunks * size bytes, one chunk every gap milliseconds
    /gated/<head>/<tail>/<name>
                               200 with head + tail bytes: sends head, prints "GATE <name>", waits
                               for the control line {"op": "open", "gate": name} (at most 30 s),
                               then sends tail
    anything else              404 "no route"

Scenario keys (all optional): "stall_seconds", "idle_timeout".

Control lines on stdin (JSON): {"op": "open", "gate": name}, {"op": "stop"}; any line with a
"tag" prints "ACK <tag>" once done.

Output lines: "PORT n", "REQ <method> <path> <request body length>", "GATE <name>",
"ACK <tag>".
"""

import os
import socket
import struct
import sys
import threading
import time
from http.server import ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serving  # noqa: E402

emit = serving.emit

GATE_WAIT_SECONDS = 30
CHUNK = 64 * 1024


class State:
    def __init__(self, scenario, idle_timeout):
        self.scenario = scenario
        self.idle_timeout = idle_timeout
        self.last = time.monotonic()
        self.lock = threading.Lock()
        self.gates = {}

    def gate(self, name):
        with self.lock:
            return self.gates.setdefault(name, threading.Event())


def pattern(start, count):
    return bytes((start + i) % 251 for i in range(count))


class Handler(serving.QuietHandler):
    state = None

    def head(self, status, length, extra=None):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(length))
        for name, value in (extra or {}).items():
            self.send_header(name, value)
        self.end_headers()

    def answer(self, status, data, extra=None):
        self.head(status, len(data), extra)
        self.wfile.write(data)

    def numbers(self, parts, count):
        try:
            values = [int(p) for p in parts[:count]]
        except ValueError:
            return None
        if len(values) != count or any(v < 0 for v in values):
            return None
        return values

    def handle_any(self, method):
        st = self.state
        st.last = time.monotonic()
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        emit("REQ %s %s %d" % (method, self.path, len(body)))
        parts = self.path.split("?")[0].strip("/").split("/")
        route, args = parts[0], parts[1:]
        if route == "echo":
            self.answer(200, method.encode() + b" " + body)
        elif route == "headers":
            self.answer(200, "".join("%s: %s\n" % (k, v) for k, v in self.headers.items()).encode())
        elif route == "status" and self.numbers(args, 1):
            code = self.numbers(args, 1)[0]
            self.answer(code, ("status %d" % code).encode())
        elif route == "redirect" and self.numbers(args, 1) is not None:
            left = self.numbers(args, 1)[0]
            if left == 0:
                self.answer(200, b"arrived")
            else:
                self.answer(302, b"", {"Location": "/redirect/%d" % (left - 1)})
        elif route == "loop":
            self.answer(302, b"", {"Location": "/loop"})
        elif route == "bytes" and self.numbers(args, 1) is not None:
            count = self.numbers(args, 1)[0]
            self.head(200, count)
            for start in range(0, count, CHUNK):
                self.wfile.write(pattern(start, min(CHUNK, count - start)))
        elif route == "stall" and self.numbers(args, 1) is not None:
            count = self.numbers(args, 1)[0]
            self.head(200, 2 * count + 1)
            self.wfile.write(pattern(0, count))
            self.wfile.flush()
            self.hold(float(st.scenario.get("stall_seconds", 60)))
        elif route == "reset" and self.numbers(args, 1) is not None:
            count = self.numbers(args, 1)[0]
            self.head(200, 2 * count)
            self.wfile.write(pattern(0, count))
            self.wfile.flush()
            # Linger 0: the close sends a reset, not an orderly end.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
        elif route == "trickle" and self.numbers(args, 3) is not None:
            chunks, size, gap = self.numbers(args, 3)
            self.head(200, chunks * size)
            for i in range(chunks):
                if i:
                    time.sleep(gap / 1000.0)
                self.wfile.write(pattern(i * size, size))
                self.wfile.flush()
        elif route == "gated" and len(args) == 3 and self.numbers(args, 2) is not None:
            head, tail = self.numbers(args, 2)
            self.head(200, head + tail)
            self.wfile.write(pattern(0, head))
            self.wfile.flush()
            gate = st.gate(args[2])
            emit("GATE %s" % args[2])
            gate.wait(GATE_WAIT_SECONDS)
            self.wfile.write(pattern(head, tail))
        else:
            self.answer(404, b"no route")

    def hold(self, seconds):
        """Sends nothing until the client closes its side or `seconds` pass."""
        self.connection.settimeout(0.2)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                if self.connection.recv(1) == b"":
                    break
            except socket.timeout:
                continue
            except OSError:
                break
        self.close_connection = True

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")

    def do_PUT(self):
        self.handle_any("PUT")

    def do_DELETE(self):
        self.handle_any("DELETE")


def control(state, server, stream):
    for msg in serving.control_lines(stream):
        op = msg.get("op")
        if op == "stop":
            break
        if op == "open":
            state.gate(str(msg.get("gate", ""))).set()
        if "tag" in msg:
            emit("ACK %s" % msg["tag"])
    threading.Thread(target=server.shutdown, daemon=True).start()


def main():
    parser = serving.arguments("Loopback server of the hard transfer cases")
    args = parser.parse_args()
    scenario, idle = serving.scenario_of(args)
    state = State(scenario, idle)
    Handler.state = state
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    serving.announce(server.server_address[1], args.port_file)
    serving.serve_http(server, state, control, not args.no_stdin)


if __name__ == "__main__":
    main()
