#pragma once
// Inflate for data that arrives compressed (zlib or gzip wrapper, detected from the header).
#include <cstddef>
#include <memory>

namespace engine {

class ZipUtils {
public:
    // Inflates one whole stream into one new array, which the caller owns as it is (no copy). The
    // output starts at initialGuess bytes and grows as needed; a stream that would inflate past
    // maxOut bytes, is truncated or is corrupt fails; bytes after the end of the stream are
    // ignored. Null on failure; produced is the number of bytes inflated (0 on failure).
    static std::unique_ptr<char[]> inflateMemory(const unsigned char* in, size_t inLength, size_t initialGuess,
                                                 size_t maxOut, size_t& produced);
};

} // namespace engine
