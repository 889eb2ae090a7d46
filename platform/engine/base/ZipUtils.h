#pragma once
// Inflate for data that arrives compressed (zlib or gzip wrapper, detected from the header).
#include <cstddef>
#include <vector>

namespace engine {

class ZipUtils {
public:
    // Inflates one whole stream into out. The output starts at initialGuess bytes and grows as
    // needed; a stream that would inflate past maxOut bytes, is truncated or is corrupt fails;
    // bytes after the end of the stream are ignored. Returns false on failure (out is then empty).
    static bool inflateMemory(const unsigned char* in, size_t inLength, std::vector<unsigned char>& out,
                              size_t initialGuess, size_t maxOut);
};

} // namespace engine
