#include "engine/base/ZipUtils.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <zlib.h>

namespace engine {

std::unique_ptr<char[]> ZipUtils::inflateMemory(const unsigned char* in, size_t inLength, size_t initialGuess,
                                                size_t maxOut, size_t& produced) {
    produced = 0;
    if (in == nullptr || inLength == 0 || inLength > UINT_MAX || maxOut == 0) return nullptr;
    z_stream stream{};
    // 15 window bits, +32: accept either a zlib or a gzip wrapper.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return nullptr;
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<uInt>(inLength);

    // Not cleared: inflate writes every byte that is kept.
    size_t capacity = std::min(std::max<size_t>(initialGuess, 1), maxOut);
    std::unique_ptr<char[]> buffer(new char[capacity]);
    int rc = Z_OK;
    for (;;) {
        if (produced == capacity) {
            if (capacity >= maxOut) {
                // Full at the cap: the stream may still end here without more output.
                unsigned char probe;
                stream.next_out = &probe;
                stream.avail_out = 1;
                rc = inflate(&stream, Z_NO_FLUSH);
                if (!(rc == Z_STREAM_END && stream.avail_out == 1)) rc = Z_BUF_ERROR;
                break;
            }
            const size_t grown = std::min(capacity * 2, maxOut);
            std::unique_ptr<char[]> bigger(new char[grown]);
            std::copy(buffer.get(), buffer.get() + produced, bigger.get());
            buffer.swap(bigger);
            capacity = grown;
        }
        const size_t room = std::min<size_t>(capacity - produced, UINT_MAX);
        stream.next_out = reinterpret_cast<unsigned char*>(buffer.get()) + produced;
        stream.avail_out = static_cast<uInt>(room);
        rc = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (rc != Z_OK) break;
        if (stream.avail_in == 0 && stream.avail_out != 0) {
            rc = Z_DATA_ERROR; // input ended before the stream did
            break;
        }
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        produced = 0;
        return nullptr;
    }
    return buffer;
}

} // namespace engine
