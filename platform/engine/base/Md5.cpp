/*
 * Hashes the bytes in one OpenSSL call and spells the digest in hexadecimal, giving an empty
 * string if the call fails.
 */
#include "engine/base/Md5.h"

#include <openssl/evp.h>

namespace engine {

std::string md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string();
    static const char* const kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: 0x3a gives '3', then 'a'.
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 0x0f]);
    }
    return out;
}

} // namespace engine
