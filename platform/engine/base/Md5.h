#pragma once
// RFC 1321 MD5 of bytes, as 32 lower-case hexadecimal digits.
#include <string>

namespace engine {

std::string md5Hex(const std::string& bytes);

} // namespace engine
