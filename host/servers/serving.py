"""What every loopback development server shares: one writer of its output lines, the common
command line, the scenario file, the announcement of its port, and for the HTTP servers the
control lines, the watchdog and the serving loop."""
import argparse
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler

print_lock = threading.Lock()


def emit(line):
    with print_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def arguments(description):
    """The options of every server; callers add their own before parse_args()."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--scenario", help="JSON scenario file")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--port-file")
    parser.add_argument("--idle-timeout", type=float, default=None)
    parser.add_argument("--no-stdin", action="store_true", help="do not read control lines from stdin")
    return parser


def load_scenario(path, depth=0):
    """The scenario of the file; one with "extends" is that file (beside it) with this one's keys
    added: a table of tables ("replies", "once", "data", ...) gains or replaces entries, any other
    key is replaced."""
    with open(path, encoding="utf-8") as f:
        scenario = json.load(f)
    base_name = scenario.pop("extends", None)
    if base_name is None:
        return scenario
    if depth >= 4:
        raise ValueError("%s: scenarios extend each other too deep" % path)
    base = load_scenario(os.path.join(os.path.dirname(os.path.abspath(path)), base_name), depth + 1)
    for key, value in scenario.items():
        if isinstance(value, dict) and isinstance(base.get(key), dict):
            base[key].update(value)
        else:
            base[key] = value
    return base


def scenario_of(args):
    """The scenario (empty without a file) and the idle time-out: the option, else the scenario's,
    else 30 s."""
    scenario = load_scenario(args.scenario) if args.scenario else {}
    idle = args.idle_timeout if args.idle_timeout is not None else float(scenario.get("idle_timeout", 30))
    return scenario, idle


def announce(port, port_file):
    """Writes the port whole to the port file (readers never see half of it), then says it."""
    if port_file:
        with open(port_file + ".tmp", "w") as f:
            f.write("%d\n" % port)
        os.replace(port_file + ".tmp", port_file)
    emit("PORT %d" % port)


class QuietHandler(BaseHTTPRequestHandler):
    """HTTP/1.1 handler base that prints no access log and takes a client giving up (an aborted
    transfer, a stall limit) as no server fault."""

    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def handle(self):
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass


def control_lines(stream):
    """The JSON control lines of the stream, in order; a line that is not JSON is reported."""
    for line in stream:
        line = line.strip()
        if not line:
            continue
        try:
            msg = json.loads(line)
        except ValueError:
            emit("ERROR bad control line")
            continue
        yield msg


def watchdog(state, server, parent):
    """Stops the server when the parent process changes or after state.idle_timeout seconds
    without a request (state.last, monotonic)."""
    while True:
        time.sleep(0.5)
        if os.getppid() != parent:
            break
        if state.idle_timeout and time.monotonic() - state.last > state.idle_timeout:
            break
    server.shutdown()


def serve_http(server, state, control, read_stdin):
    """Runs an HTTP server until it is stopped: control(state, server, stdin) on its own thread
    when read_stdin, and the watchdog."""
    if read_stdin:
        threading.Thread(target=control, args=(state, server, sys.stdin), daemon=True).start()
    threading.Thread(target=watchdog, args=(state, server, os.getppid()), daemon=True).start()
    server.serve_forever(poll_interval=0.2)
    server.server_close()
