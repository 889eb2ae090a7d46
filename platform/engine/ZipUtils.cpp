/*
 * Inflates a zlib or gzip buffer held wholly in memory into a vector that doubles as it fills,
 * never past maxOut bytes. Success means the stream's end was reached; on failure out comes back
 * empty.
 */
#include "engine/ZipUtils.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

namespace engine {

bool ZipUtils::inflateMemory(const unsigned char* in, size_t inLength, std::vector<unsigned char>& out,
                             size_t initialGuess, size_t maxOut) {
    out.clear();
    if (in == nullptr || inLength == 0 || inLength > UINT_MAX || maxOut == 0) return false;
    z_stream stream{};
    // 15 window bits, +32: accept either a zlib or a gzip wrapper.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<uInt>(inLength);

    // At least 1 byte, since doubling an empty buffer would never make room.
    out.resize(std::min(std::max<size_t>(initialGuess, 1), maxOut));
    size_t produced = 0;
    int rc = Z_OK;
    for (;;) {
        if (produced == out.size()) {
            if (out.size() >= maxOut) {
                // Full at the cap: the stream may still end here without more output.
                unsigned char probe;
                stream.next_out = &probe;
                stream.avail_out = 1;
                rc = inflate(&stream, Z_NO_FLUSH);
                // An untouched probe byte at the stream's end means the output fits exactly; a
                // written one means it exceeds the cap.
                if (rc == Z_STREAM_END && stream.avail_out == 1) break;
                rc = Z_BUF_ERROR;
                break;
            }
            // A guess of 100 with maxOut 300 grows 100, 200, 300, then the probe decides.
            out.resize(std::min(out.size() * 2, maxOut));
        }
        const size_t room = std::min<size_t>(out.size() - produced, UINT_MAX);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        rc = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK) break;
        // With room left but no input, another call could make no progress.
        if (stream.avail_in == 0 && stream.avail_out != 0) {
            rc = Z_DATA_ERROR; // input ended before the stream did
            break;
        }
    }
    const bool ok = rc == Z_STREAM_END;
    inflateEnd(&stream);
    if (!ok) {
        out.clear();
        return false;
    }
    out.resize(produced);
    return true;
}

} // namespace engine
