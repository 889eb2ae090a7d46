#!/usr/bin/env python3
"""Loopback chat server for development and tests.

The game server's frames, greeting, scenario and control lines (see game_server.py), with the
chat's own answers by default:

    1      the log-in: command 1, error 0 (scenario "login_error" gives another code)
    4005   a world-chat line: broadcast to every logged-in connection as the reply
           int sender (the connection number), string name ("player<n>"), string message,
           double time (seconds since the epoch), int extra 0, int level 1

Anything else is ignored, as the client ignores it on this connection. Scenario "replies"
entries still take precedence, so tests can answer 1 or 4005 otherwise.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_server  # noqa: E402
import wire  # noqa: E402


class ChatConnection(game_server.Connection):
    logged_in = False

    def answer(self, request):
        scenario = self.server.scenario
        command = request[1]
        if str(command) in scenario.get("replies", {}):
            super().answer(request)
            return
        if command == 1:
            error = int(scenario.get("login_error", 0))
            self.logged_in = error == 0
            self.write(wire.encode_frame(wire.reply_payload(1, error)))
        elif command == 4005:
            try:
                text = wire.Reader(request[2]).string()
            except ValueError:
                game_server.emit("ERROR %d short chat line" % self.number)
                return
            body = (wire.Body().int(self.number).string("player%d" % self.number).string(text)
                    .double(time.time()).int(0).int(1).bytes())
            frame = wire.encode_frame(wire.reply_payload(4005, 0, body))
            for conn in self.server.targets("all"):
                if getattr(conn, "logged_in", False):
                    conn.write(frame)


game_server.Connection = ChatConnection

if __name__ == "__main__":
    game_server.main()
