#!/usr/bin/env python3
"""Loopback information and configuration HTTP server for development and tests.

Listens on 127.0.0.1 (an ephemeral port unless --port is given), prints "PORT <n>" on stdout
(and writes it to --port-file) and serves, from a JSON scenario file:

    GET  /info/            the launch configuration answer ("info")
    GET  /config/          the configuration set ("config_set": file name -> JSON value or text)
    POST /session/         the session-key service: a form with "accessToken"; answers
                           {"sessionKey": ..., "error": 0} for a token listed in "tokens" (any
                           non-empty token when "tokens" is absent), else {"error": 1}
    POST /portal/login     form "username", "password" (MD5 digest): {"status": 3, "data": {"sid"}}
                           when "accounts" maps the name to that digest, else {"status": 1}
    POST /portal/register  adds the account (status 3 with a sid), status 2 when the name is taken
    GET  /res/<file>       "files": file name -> size; answers that many bytes
    GET  /mail/            the message list of the inbox: {"data": "messages"} (the scenario's list of
                           message objects); with "mail_session_key" set, a request whose
                           "Authorization" header is not that key gets 401 and {"error": 1}
    GET  /img/<name>       "images": name -> {"file": path} (the bytes of that file), {"hex": digits}
                           or {"text": text}; with "truncate": n the length announced is the
                           whole body's but only n bytes are sent before the connection closes;
                           404 for a name not listed, 500 for a file that cannot be read

Messenger-service routes (scenario key "pontix", see the messenger section below):

    GET  /v2/access_token  "app_id", "app_secret", "code": {"access_token": "token"} for a known
                           application and a code listed in "codes" (any non-empty code when
                           "codes" is absent), else {"error": 1}
    GET  /query?act=profile  {"result": {"userId": "user_id"}} for the current token
    GET  /query?act=lstfri   "pos", "count": {"result": [...]} the friends pos..pos+count-1 of
                           "friends" (a number of made-up friends 1..n, or a list of objects)
    GET  /message          "act" image|invite, "touid", "message", "image": {"error": 0}
    POST /upload           multipart "act", "appid", "accessTok", file "upload": "upload"
                           ({"error": 0, "result": "{self}/img/uploaded.jpg"} by default)
    Any other token answers {"error": 1}. "app_id", "app_secret", "token", "user_id" have
    defaults matching nothing in the client: a test sets the ones it uses.

Texts in the answers may hold "{self}" (this server's base URL, e.g. http://127.0.0.1:8123),
"{game_port}" and "{chat_port}" (from --game-port / --chat-port or the scenario).

Analytics endpoint (its own section below):

    POST /1/<game key>/<category>  one analytics event ("design", "business" or "user"), a JSON
                           object; the scenario key "analytics": {"game_key": k, "secret_key": s}
                           configures it.
                           The "Authorization" header must be the MD5 (lower-case hex) of the body
                           followed by the secret key: 401 when it is not, 404 for another game
                           key or category (or no "analytics"), 413 above 64 KiB, 400 for a body
                           that is no JSON object, else 200 and the event is recorded

Scenario keys (all optional): "info", "config_set", "tokens", "session_key", "accounts",
"files", "images", "pontix", "analytics", "tournament" (GET /tournament/: the clan tournament's
calendar around a moment and its guide's addresses, see tournament_files), "routes": {"<path>": {"status": n, "body": text,
"close": true, "times": n}} which override a route (for "times" answers, then the route is back to normal), "idle_timeout".

Control lines on stdin (JSON): {"op": "route", "path": p, ...the override...}, {"op": "set",
"key": k, "value": v} (replaces a scenario key), {"op": "stop"}; each prints "ACK <tag>" when
it carries a "tag".

Output lines: "PORT n", "REQ <method> <path with query>" (the values of "accessTok",
"access_token", "accessToken", "app_secret" and "code" shown as ***), "FORM <path>
<name>=<length>..." (names and value lengths only: tokens and digests are not printed),
"UPLOAD <part name>[:<file name>:<bytes>]..." (the multipart upload's parts, in order),
"MAIL <count> authorized|refused" for each message-list request (the key itself is not printed),
"ANALYTICS <category> <body>" for each event accepted and "ANALYTICS-REFUSED <category> <status>
<why>" for each refused (no game key, secret or digest in either; analytics requests print no
REQ line, whose path holds the game key).
"""

import hashlib
import hmac
import json
import os
import re
import sys
import threading
import time
import urllib.parse
from http.server import ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serving  # noqa: E402

emit = serving.emit


class State:
    def __init__(self, scenario, idle_timeout, game_port, chat_port):
        self.scenario = scenario
        self.lock = threading.Lock()
        self.idle_timeout = idle_timeout
        self.last = time.monotonic()
        self.base = ""
        self.game_port = game_port if game_port is not None else scenario.get("game_port", 0)
        self.chat_port = chat_port if chat_port is not None else scenario.get("chat_port", 0)
        self.accounts = dict(scenario.get("accounts", {}))
        self.sid_count = 0
        self.analytics_events = []  # (category, event) of each analytics event accepted

    def fill(self, text):
        return (text.replace("{self}", self.base).replace("{game_port}", str(self.game_port))
                .replace("{chat_port}", str(self.chat_port)))

    def fill_json(self, value):
        if isinstance(value, str):
            text = self.fill(value)
            # A whole-placeholder port stays a number.
            if value in ("{game_port}", "{chat_port}"):
                return int(text)
            return text
        if isinstance(value, list):
            return [self.fill_json(v) for v in value]
        if isinstance(value, dict):
            return {k: self.fill_json(v) for k, v in value.items()}
        return value

    def override(self, path):
        with self.lock:
            routes = self.scenario.setdefault("routes", {})
            spec = routes.get(path)
            if spec is None:
                return None
            if "times" in spec:
                spec["times"] -= 1
                if spec["times"] <= 0:
                    del routes[path]
            return spec


SECRET_QUERY = re.compile(r"(^|[?&])(accessTok|access_token|accessToken|app_secret|code)=[^&]*")


def masked(path):
    """The request path with the values of tokens, secrets and codes hidden."""
    return SECRET_QUERY.sub(lambda m: "%s%s=***" % (m.group(1), m.group(2)), path)


# ---- the messenger service --------------------------------------------------------------------
# Its OAuth token, profile, friend pages, messages and picture upload. Kept apart from the routes
# above; handle_messenger answers the requests it knows and returns False for any other.

MESSENGER_DEFAULTS = {"app_id": "app-id", "app_secret": "app-secret", "token": "messenger-token",
                      "user_id": 7000000000001, "friends": 0,
                      "upload": {"error": 0, "result": "{self}/img/uploaded.jpg"}}


def messenger_setting(state, key):
    return state.scenario.get("pontix", {}).get(key, MESSENGER_DEFAULTS[key])


def messenger_friends(state, pos, count):
    friends = messenger_setting(state, "friends")
    if isinstance(friends, int):
        friends = [{"userId": str(1000 + i), "displayName": "Friend %d" % i, "avatar": "", "usingApp": i % 2 == 0}
                   for i in range(1, friends + 1)]
    return friends[max(0, pos):max(0, pos) + max(0, count)]


def multipart_parts(content_type, body):
    """(name, file name or None, value bytes) of each part of a multipart/form-data body."""
    m = re.search(r"boundary=([^;]+)", content_type or "")
    if not m:
        return []
    parts = []
    for chunk in body.split(b"--" + m.group(1).strip().encode()):
        head, sep, value = chunk.partition(b"\r\n\r\n")
        name = re.search(rb'name="([^"]*)"', head)
        if not sep or not name:
            continue
        file_name = re.search(rb'filename="([^"]*)"', head)
        # A part ends with CRLF; a text part also leaves the CRLF that opens the next one.
        for _ in range(1 if file_name else 2):
            value = value[:-2] if value.endswith(b"\r\n") else value
        parts.append((name.group(1).decode("utf-8", "replace"),
                      file_name.group(1).decode("utf-8", "replace") if file_name else None, value))
    return parts


def handle_messenger(handler, method, path):
    st = handler.state
    query = dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(handler.path).query, keep_blank_values=True))
    token = messenger_setting(st, "token")
    if method == "GET" and path == "/v2/access_token":
        codes = st.scenario.get("pontix", {}).get("codes")
        code = query.get("code", "")
        ok = (query.get("app_id") == messenger_setting(st, "app_id")
              and query.get("app_secret") == messenger_setting(st, "app_secret")
              and code != "" and (codes is None or code in codes))
        handler.send_text(200, json.dumps({"access_token": token} if ok else {"error": 1}))
    elif method == "GET" and path == "/query":
        if query.get("accessTok") != token:
            handler.send_text(200, json.dumps({"error": 1}))
        elif query.get("act") == "profile":
            handler.send_text(200, json.dumps({"result": {"userId": messenger_setting(st, "user_id")}}))
        elif query.get("act") == "lstfri":
            try:
                pos, count = int(query.get("pos", "0")), int(query.get("count", "0"))
            except ValueError:
                handler.send_text(400, "bad page", "text/plain")
                return True
            handler.send_text(200, json.dumps({"result": st.fill_json(messenger_friends(st, pos, count))}))
        else:
            handler.send_text(404, "no route", "text/plain")
    elif method == "GET" and path == "/message":
        ok = query.get("accessTok") == token and query.get("act") in ("image", "invite")
        handler.send_text(200, json.dumps({"error": 0 if ok else 1}))
    elif method == "POST" and path == "/upload":
        length = int(handler.headers.get("Content-Length", "0") or 0)
        body = handler.rfile.read(length) if length else b""
        parts = multipart_parts(handler.headers.get("Content-Type"), body)
        emit("UPLOAD " + " ".join(n if f is None else "%s:%s:%d" % (n, f, len(v)) for n, f, v in parts))
        fields = {n: v.decode("utf-8", "replace") for n, f, v in parts if f is None}
        if fields.get("accessTok") != token or fields.get("act") != "image":
            handler.send_text(200, json.dumps({"error": 1}))
        else:
            handler.send_text(200, json.dumps(st.fill_json(messenger_setting(st, "upload"))))
    else:
        return False
    return True


# ---- the HTTP handler -------------------------------------------------------------------------


class Handler(serving.QuietHandler):
    state = None

    def send_text(self, status, text, content_type="application/json"):
        data = text.encode("utf-8") if isinstance(text, str) else text
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def read_form(self, path):
        length = int(self.headers.get("Content-Length", "0") or 0)
        raw = self.rfile.read(length).decode("utf-8", "replace") if length else ""
        form = dict(urllib.parse.parse_qsl(raw, keep_blank_values=True))
        emit("FORM %s %s" % (path, " ".join("%s=%d" % (k, len(v)) for k, v in form.items())))
        return form

    def handle_any(self, method):
        st = self.state
        st.last = time.monotonic()
        emit("REQ %s %s" % (method, masked(self.path)))
        path = urllib.parse.urlsplit(self.path).path
        spec = st.override(path)
        if spec is None and handle_messenger(self, method, path):
            return
        form = self.read_form(path) if method == "POST" else {}
        if spec is not None:
            if spec.get("close"):
                self.close_connection = True
                self.wfile.flush()
                self.connection.shutdown(2)
                return
            if "redirect" in spec:
                self.send_response(302)
                self.send_header("Location", st.fill(spec["redirect"]))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            body = spec.get("body", "")
            if not isinstance(body, str):
                body = json.dumps(st.fill_json(body))
            self.send_text(int(spec.get("status", 200)), st.fill(body))
            return
        sc = st.scenario
        if method == "GET" and path == "/info/":
            self.send_text(200, json.dumps(st.fill_json(sc.get("info", {}))))
        elif method == "GET" and path == "/config/":
            files = {}
            for name, value in sc.get("config_set", {}).items():
                files[name] = value if isinstance(value, str) else json.dumps(value)
            self.send_text(200, json.dumps(files))
        elif method == "POST" and path == "/session/":
            token = form.get("accessToken", "")
            tokens = sc.get("tokens")
            ok = token != "" and (tokens is None or token in tokens)
            answer = {"sessionKey": sc.get("session_key", "dev-session-key"), "error": 0} if ok else {"error": 1}
            self.send_text(200, json.dumps(answer))
        elif method == "POST" and path == "/portal/login":
            name, digest = form.get("username", ""), form.get("password", "")
            if name and st.accounts.get(name) == digest:
                st.sid_count += 1
                answer = {"status": 3, "data": {"sid": "sid-%s-%d" % (hashlib.md5(name.encode()).hexdigest()[:8],
                                                                        st.sid_count)}}
            else:
                answer = {"status": 1}
            # The portal wraps its object in other text.
            self.send_text(200, "portal(" + json.dumps(answer) + ");", "text/plain")
        elif method == "POST" and path == "/portal/register":
            name, digest = form.get("username", ""), form.get("password", "")
            if not name or name in st.accounts:
                answer = {"status": 2}
            else:
                st.accounts[name] = digest
                st.sid_count += 1
                answer = {"status": 3, "data": {"sid": "sid-new-%d" % st.sid_count}}
            self.send_text(200, "portal(" + json.dumps(answer) + ");", "text/plain")
        elif method == "GET" and path.startswith("/res/"):
            size = sc.get("files", {}).get(path[len("/res/"):])
            if size is None:
                self.send_text(404, "missing", "text/plain")
            else:
                self.send_text(200, b"\0" * int(size), "application/octet-stream")
        elif method == "GET" and path == "/mail/":
            self.send_messages(sc)
        elif method == "GET" and path.startswith("/img/"):
            self.send_image(sc.get("images", {}).get(path[len("/img/"):]))
        elif method == "GET" and path == "/tournament/":
            self.send_text(200, json.dumps(tournament_files(st, sc)))
        else:
            self.send_text(404, "no route", "text/plain")

    def send_messages(self, sc):
        wanted = sc.get("mail_session_key")
        given = self.headers.get("Authorization", "").strip()
        if wanted is not None and not hmac.compare_digest(given.encode("utf-8", "replace"),
                                                          str(wanted).encode("utf-8")):
            emit("MAIL 0 refused")
            self.send_text(401, json.dumps({"error": 1}))
            return
        listed = self.state.fill_json(sc.get("messages", []))
        emit("MAIL %d authorized" % len(listed))
        self.send_text(200, json.dumps({"data": listed}))

    def send_image(self, spec):
        if not isinstance(spec, dict):
            self.send_text(404, "missing", "text/plain")
            return
        try:
            if "file" in spec:
                with open(spec["file"], "rb") as f:
                    data = f.read()
            elif "hex" in spec:
                data = bytes.fromhex(spec["hex"])
            else:
                data = str(spec.get("text", "")).encode("utf-8")
        except (OSError, ValueError):
            self.send_text(500, "unreadable picture", "text/plain")
            return
        if "truncate" not in spec:
            self.send_text(200, data, "application/octet-stream")
            return
        # The whole length announced, part of the body sent, then the connection dropped.
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[:max(0, int(spec["truncate"]))])
        self.wfile.flush()
        self.close_connection = True
        self.connection.shutdown(2)

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        if analytics_post(self):
            return
        self.handle_any("POST")

    def do_PUT(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        emit("REQ PUT %s" % self.path)
        self.send_text(200, body, "application/octet-stream")

    def do_DELETE(self):
        emit("REQ DELETE %s" % self.path)
        self.send_text(200, "deleted", "text/plain")


# ---- Analytics endpoint ----------------------------------------------------------------------
# POST /1/<game key>/<category>: one event, checked against the scenario's "analytics" keys.

ANALYTICS_PREFIX = "/1/"
ANALYTICS_CATEGORIES = ("design", "business", "user")
ANALYTICS_MAX_BODY = 64 * 1024


def analytics_refuse(handler, category, status, why):
    emit("ANALYTICS-REFUSED %s %d %s" % (category, status, why))
    handler.send_text(status, json.dumps({"error": why}))


def analytics_post(handler):
    """Answers an analytics request and returns True; False for any other path."""
    path = urllib.parse.urlsplit(handler.path).path
    if not path.startswith(ANALYTICS_PREFIX):
        return False
    st = handler.state
    st.last = time.monotonic()
    parts = path[len(ANALYTICS_PREFIX):].split("/")
    category = parts[1] if len(parts) == 2 and parts[1] in ANALYTICS_CATEGORIES else "-"
    try:
        length = int(handler.headers.get("Content-Length", "0") or 0)
    except ValueError:
        length = -1
    if length < 0 or length > ANALYTICS_MAX_BODY:
        handler.close_connection = True  # the body is not read
        analytics_refuse(handler, category, 413, "body too large")
        return True
    body = handler.rfile.read(length) if length else b""
    with st.lock:
        keys = st.scenario.get("analytics")
    if not isinstance(keys, dict) or category == "-" or parts[0] != keys.get("game_key"):
        analytics_refuse(handler, category, 404, "unknown game or category")
        return True
    wanted = hashlib.md5(body + str(keys.get("secret_key", "")).encode("utf-8")).hexdigest()
    given = handler.headers.get("Authorization", "").strip()
    if not hmac.compare_digest(given.encode("utf-8", "replace"), wanted.encode("ascii")):
        analytics_refuse(handler, category, 401, "authorization does not match the body")
        return True
    try:
        event = json.loads(body.decode("utf-8"))
    except ValueError:
        event = None
    if not isinstance(event, dict):
        analytics_refuse(handler, category, 400, "not a JSON object")
        return True
    with st.lock:
        st.analytics_events.append((category, event))
    emit("ANALYTICS %s %s" % (category, body.decode("utf-8").replace("\n", "\\n")))
    handler.send_text(200, json.dumps({"status": "ok"}))
    return True


def control(state, server, stream):
    for msg in serving.control_lines(stream):
        op = msg.get("op")
        if op == "stop":
            break
        with state.lock:
            if op == "route":
                spec = {k: v for k, v in msg.items() if k not in ("op", "path", "tag")}
                state.scenario.setdefault("routes", {})[msg["path"]] = spec
            elif op == "set":
                state.scenario[msg["key"]] = msg["value"]
                if msg["key"] == "accounts":
                    state.accounts = dict(msg["value"])
        if "tag" in msg:
            emit("ACK %s" % msg["tag"])
    threading.Thread(target=server.shutdown, daemon=True).start()


# ---- the clan tournament: a calendar around a moment, and the guide's pictures ---------------

TOURNAMENT_ROUNDS = ("64", "32", "16", "8", "4", "2")


def tournament_files(state, sc):
    """The configuration files of the scenario key "tournament": {"around": t (default the wall
    clock; the game server's clock for a host run), "round": r (0-5), "prepare_left": s, "phase":
    seconds of each preparation and battle phase, "guide": [picture names under /img/]}: the
    moment t lies in round r's preparation, s seconds before its battles; earlier rounds and
    registration lie before it, one phase each. The answer is a set of configuration texts as a
    device keeps them: "ClanTournamentTime.json" the calendar, "GuideEvents.json" the guide's
    addresses on this server (the game does not take these two from the refreshed set)."""
    spec = sc.get("tournament")
    if not isinstance(spec, dict):
        return {}
    around = int(spec.get("around", time.time()))
    current = max(0, min(5, int(spec.get("round", 0))))
    phase = max(60, int(spec.get("phase", 86400)))
    attack = around + max(1, int(spec.get("prepare_left", 3600)))
    times = {}
    for r in range(6):
        # Each round: its preparation, then its battles, one phase apart.
        times["attack" + TOURNAMENT_ROUNDS[r]] = attack + (r - current) * 2 * phase
        times["ready" + TOURNAMENT_ROUNDS[r]] = times["attack" + TOURNAMENT_ROUNDS[r]] - phase
    times["start"] = times["ready64"] - phase
    times["end"] = times["attack2"] + phase
    times["timeToRegister"] = int(spec.get("time_to_register", 12))
    guide = {str(i + 1): "%s/img/%s" % (state.base, name) for i, name in enumerate(spec.get("guide", []))}
    return {"ClanTournamentTime.json": json.dumps(times),
            "GuideEvents.json": json.dumps({"ClanTournament": guide})}


def main():
    parser = serving.arguments("Loopback information and configuration server")
    parser.add_argument("--game-port", type=int)
    parser.add_argument("--chat-port", type=int)
    args = parser.parse_args()
    scenario, idle = serving.scenario_of(args)
    state = State(scenario, idle, args.game_port, args.chat_port)
    Handler.state = state
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    port = server.server_address[1]
    state.base = "http://127.0.0.1:%d" % port
    serving.announce(port, args.port_file)
    serving.serve_http(server, state, control, not args.no_stdin)


if __name__ == "__main__":
    main()
