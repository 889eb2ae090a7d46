"""Frame and packet codec of the game and chat servers, written from the protocol tables.

A frame is a header byte, a big-endian payload length and the payload:

    header bit 5  payload compressed with zlib
    header bit 3  32-bit length field instead of 16-bit
    bits 7 and 4 are set and bit 6 clear in what a well-behaved peer sends (0x90 ... 0xB8)

Request payload (client to server): controller byte, signed 16-bit command, body.
Reply payload (server to client): controller byte, signed 16-bit command, error byte, body.
All numbers are big-endian; strings carry an unsigned 16-bit length and no terminator.
"""

import struct
import zlib

BIT_COMPRESSED = 0x20
BIT_WIDE = 0x08
BASE_HEADER = 0x90


def header_byte(wide=False, compressed=False):
    return BASE_HEADER | (BIT_WIDE if wide else 0) | (BIT_COMPRESSED if compressed else 0)


def encode_frame(payload, compress=False, wide=None, header=None, length=None, gzip_wrapper=False):
    """Frame a payload. `wide` defaults to what the length needs; `header` and `length` force the
    header byte and the length field (for broken frames); the payload is sent as given."""
    wire = payload
    if compress:
        if gzip_wrapper:
            c = zlib.compressobj(6, zlib.DEFLATED, 16 + 15)
            wire = c.compress(payload) + c.flush()
        else:
            wire = zlib.compress(payload)
    if length is None:
        length = len(wire)
    if wide is None:
        wide = length > 0xFFFF
    if header is None:
        header = header_byte(wide, compress)
    else:
        wide = bool(header & BIT_WIDE)
    if wide:
        head = struct.pack(">BI", header & 0xFF, length & 0xFFFFFFFF)
    else:
        head = struct.pack(">BH", header & 0xFF, length & 0xFFFF)
    return head + wire


def reply_payload(command, error=0, body=b"", controller=1):
    return struct.pack(">BhB", controller & 0xFF, command, error & 0xFF) + body


def request_payload(command, body=b"", controller=1):
    return struct.pack(">Bh", controller & 0xFF, command) + body


class FrameReader:
    """Cuts a byte stream into frames. feed() returns the whole frames now available as
    (header, payload) with the payload inflated when the header says so."""

    def __init__(self, max_frame=8 * 1024 * 1024):
        self.buffer = bytearray()
        self.max_frame = max_frame

    def feed(self, data):
        self.buffer += data
        frames = []
        while True:
            if not self.buffer:
                break
            header = self.buffer[0]
            if header & BIT_WIDE:
                if len(self.buffer) < 5:
                    break
                length = struct.unpack_from(">I", self.buffer, 1)[0]
                start = 5
            else:
                if len(self.buffer) < 3:
                    break
                length = struct.unpack_from(">H", self.buffer, 1)[0]
                start = 3
            if length > self.max_frame:
                raise ValueError("frame length %d above the limit" % length)
            if len(self.buffer) < start + length:
                break
            payload = bytes(self.buffer[start:start + length])
            del self.buffer[:start + length]
            if header & BIT_COMPRESSED:
                payload = zlib.decompress(payload, 15 + 32)
            frames.append((header, payload))
        return frames


def parse_request(payload):
    """(controller, command, body) of a request payload."""
    if len(payload) < 3:
        raise ValueError("request payload of %d bytes" % len(payload))
    controller, command = struct.unpack_from(">Bh", payload, 0)
    return controller, command, payload[3:]


def parse_reply(payload):
    """(controller, command, error, body) of a reply payload."""
    if len(payload) < 4:
        raise ValueError("reply payload of %d bytes" % len(payload))
    controller, command, error = struct.unpack_from(">BhB", payload, 0)
    return controller, command, error, payload[4:]


class Body:
    """Builds a body with the packet encodings."""

    def __init__(self):
        self.parts = []

    def byte(self, v):
        self.parts.append(struct.pack(">B", v & 0xFF))
        return self

    def bool(self, v):
        return self.byte(1 if v else 0)

    def short(self, v):
        self.parts.append(struct.pack(">H", v & 0xFFFF))
        return self

    def int(self, v):
        self.parts.append(struct.pack(">I", v & 0xFFFFFFFF))
        return self

    def long(self, v):
        self.parts.append(struct.pack(">Q", v & 0xFFFFFFFFFFFFFFFF))
        return self

    def double(self, v):
        self.parts.append(struct.pack(">d", float(v)))
        return self

    def string(self, v):
        data = v.encode("utf-8") if isinstance(v, str) else bytes(v)
        self.parts.append(struct.pack(">H", len(data)) + data)
        return self

    def raw(self, v):
        self.parts.append(bytes(v))
        return self

    def bytes(self):
        return b"".join(self.parts)


def build_body(fields):
    """A body from a list of [type, value] pairs (the scenario file form); types are byte, bool,
    short, int, long, double, string, hex (raw bytes as hex text) and repeat ([repeat, n, fields])."""
    body = Body()
    for field in fields:
        kind = field[0]
        if kind == "hex":
            body.raw(bytes.fromhex(field[1]))
        elif kind == "repeat":
            for _ in range(int(field[1])):
                body.raw(build_body(field[2]))
        elif kind in ("byte", "bool", "short", "int", "long", "double", "string"):
            getattr(body, kind)(field[1])
        else:
            raise ValueError("unknown body field type %r" % kind)
    return body.bytes()


class Reader:
    """Reads a body with the packet encodings; raises ValueError past the end."""

    def __init__(self, data):
        self.data = bytes(data)
        self.pos = 0

    def _take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("read of %d bytes past the end" % n)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def byte(self):
        return self._take(1)[0]

    def bool(self):
        return self.byte() == 1

    def short(self):
        return struct.unpack(">h", self._take(2))[0]

    def int(self):
        return struct.unpack(">i", self._take(4))[0]

    def long(self):
        return struct.unpack(">q", self._take(8))[0]

    def double(self):
        return struct.unpack(">d", self._take(8))[0]

    def string(self):
        n = struct.unpack(">H", self._take(2))[0]
        return self._take(n).decode("utf-8", "replace")

    def remaining(self):
        return len(self.data) - self.pos


# The bodies of the clan, clan-chat and mail requests, field by field: (type, name). "ints" is an
# int count followed by that many ints.
_CLAN_DESCRIPTION = (("string", "name"), ("byte", "badge"), ("byte", "entry_type"), ("int", "required_trophies"),
                     ("string", "description"))
CLAN_REQUEST_BODIES = {
    3001: (("int", "receiver"), ("byte", "entries"), ("string", "troop"), ("byte", "count")),
    3002: (("string", "text"),),
    3003: _CLAN_DESCRIPTION,
    3005: (("int", "clan_id"), ("string", "message")),
    3008: (("int", "user_id"),),
    3009: (("int", "user_id"), ("byte", "title")),
    3014: _CLAN_DESCRIPTION,
    3017: (("string", "text"),),
    3025: (("string", "god"),),
    3031: (("int", "user_id"), ("byte", "decision")),
    3034: (("string", "god"),),
    3035: (("byte", "skill"),),
    3037: (("int", "clan_id"),),
    4001: (("string", "text"),),
    4009: (("int", "replay_id"), ("string", "message"), ("byte", "flag")),
    4011: (("ints", "mail_ids"),),
    4013: (("int", "mail_id"),),
}


def clan_request_of(command, body):
    """The fields of a clan, chat or mail request as a dictionary; None for another command.
    Raises ValueError for a body that ends early or runs on."""
    fields = CLAN_REQUEST_BODIES.get(command)
    if fields is None:
        return None
    r = Reader(body)
    out = {}
    for kind, name in fields:
        if kind == "ints":
            n = r.int()
            if n < 0 or n * 4 > r.remaining():
                raise ValueError("%d ids in %d bytes" % (n, r.remaining()))
            out[name] = [r.int() for _ in range(n)]
        else:
            out[name] = getattr(r, kind)()
    if r.remaining():
        raise ValueError("%d bytes after the body of %d" % (r.remaining(), command))
    return out
