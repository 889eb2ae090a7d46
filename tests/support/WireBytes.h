#pragma once
// Builds reply payloads byte by byte for the protocol tests, independently of the client's
// buffer classes (big-endian numbers, strings with a 16-bit length).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wire_bytes {

class Body {
public:
    Body& byte(int v) { bytes_.push_back(static_cast<char>(v & 0xFF)); return *this; }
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

// A reply payload: controller 1, command, error byte, body.
inline std::vector<char> reply(int command, int error, const Body& body) {
    Body p;
    p.byte(1).shortv(command).byte(error).raw(body);
    return p.bytes();
}

// Map-object head and tail of the city reply.
inline Body& head(Body& b, int id, const std::string& type, double start, double second, int state, int level,
                  int x, int y) {
    return b.intv(id).str(type).dbl(start).dbl(second).byte(state).byte(level).byte(x).byte(y);
}
inline Body& tail(Body& b, double reductionTime, int items, int seconds) {
    return b.dbl(reductionTime).shortv(items).intv(seconds);
}

} // namespace wire_bytes
