#pragma once
// Builds payloads and whole frames byte by byte for the tests, independently of the client's
// buffer classes and frame codec (big-endian numbers, strings with a 16-bit length).
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wire_bytes {

class Body {
public:
    Body& byte(int v) {
        bytes_.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    Body& boolean(bool v) { return byte(v ? 1 : 0); }
    Body& shortv(int v) { return be(static_cast<uint64_t>(v), 2); }
    Body& intv(int v) { return be(static_cast<uint32_t>(v), 4); }
    Body& dbl(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return be(bits, 8);
    }
    Body& str(const std::string& s) {
        shortv(static_cast<int>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Body& raw(const Body& other) {
        bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
        return *this;
    }
    const std::vector<char>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    Body& be(uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::vector<char> bytes_;
};

// The controller id every reply of the game and chat servers carries.
constexpr int kReplyController = 1;
// Frame header: bits 7 and 4 set, no compression, two-byte length. Bit 5 marks a deflated
// payload, bit 3 a four-byte length.
constexpr unsigned char kPlainHeader = 0x90;
constexpr unsigned char kWideLengthBit = 0x08;
// deflate window bits: a zlib wrapper, or a gzip one.
constexpr int kZlibWindow = 15;
constexpr int kGzipWindow = 15 + 16;

// The same bytes in another container (std::string, std::vector<char> or <unsigned char>).
template <class Bytes> Bytes as(const std::vector<char>& bytes) {
    Bytes out;
    for (char c : bytes) out.push_back(static_cast<typename Bytes::value_type>(c));
    return out;
}

// A reply payload: controller, command, error byte, body.
template <class Bytes> Bytes replyPayload(int command, int error, const Bytes& body) {
    Body head;
    head.byte(kReplyController).shortv(command).byte(error);
    Bytes p = as<Bytes>(head.bytes());
    p.insert(p.end(), body.begin(), body.end());
    return p;
}
inline std::vector<char> reply(int command, int error, const Body& body) {
    return replyPayload(command, error, body.bytes());
}

// A frame: the header byte, the big-endian length of what follows (four bytes when the header
// has the wide bit, else two), then the bytes as given: deflated already if the header says so,
// or not, for a frame that must fail to inflate.
template <class Bytes> Bytes framed(unsigned char header, const Bytes& wire) {
    Body head;
    head.byte(header);
    const int length = static_cast<int>(wire.size());
    if (header & kWideLengthBit)
        head.intv(length);
    else
        head.shortv(length);
    Bytes f = as<Bytes>(head.bytes());
    f.insert(f.end(), wire.begin(), wire.end());
    return f;
}

// The bytes deflated as the servers send them, at the fastest level.
template <class Bytes> Bytes deflated(const Bytes& payload, int windowBits = kZlibWindow) {
    z_stream s{};
    deflateInit2(&s, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&s, payload.size()) + 32, 0);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<typename Bytes::value_type*>(payload.data()));
    s.avail_in = static_cast<uInt>(payload.size());
    s.next_out = reinterpret_cast<Bytef*>(&out[0]);
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Map-object head and tail of the city reply.
inline Body& head(Body& b, int id, const std::string& type, double start, double second, int state, int level, int x,
                  int y) {
    return b.intv(id).str(type).dbl(start).dbl(second).byte(state).byte(level).byte(x).byte(y);
}
inline Body& tail(Body& b, double timeBuffStart, int items, int seconds) {
    return b.dbl(timeBuffStart).shortv(items).intv(seconds);
}

} // namespace wire_bytes
