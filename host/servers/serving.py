"""What every loopback development server shares: one writer of its output lines, the common
command line, the scenario file and the announcement of its port."""
import argparse
import json
import os
import sys
import threading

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


def scenario_of(args):
    """The scenario (empty without a file) and the idle time-out: the option, else the scenario's,
    else 30 s."""
    scenario = {}
    if args.scenario:
        with open(args.scenario, encoding="utf-8") as f:
            scenario = json.load(f)
    idle = args.idle_timeout if args.idle_timeout is not None else float(scenario.get("idle_timeout", 30))
    return scenario, idle


def announce(port, port_file):
    """Writes the port whole to the port file (readers never see half of it), then says it."""
    if port_file:
        with open(port_file + ".tmp", "w") as f:
            f.write("%d\n" % port)
        os.replace(port_file + ".tmp", port_file)
    emit("PORT %d" % port)
