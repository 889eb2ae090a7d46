#pragma once
// Standard Base64 (alphabet A-Z a-z 0-9 + /, '=' padding to a multiple of four).
#include <string>

std::string base64_encode(const unsigned char* bytes, int length);
