#pragma once
// Tiny pictures made on the spot, as the bytes of their files, and as the hexadecimal text the
// information server's "images" scenario key takes.
#include <string>

namespace testing_support {

// An opaque RGBA PNG of that size, every pixel (r, g, b).
std::string pngBytes(int width, int height, unsigned char r = 200, unsigned char g = 40, unsigned char b = 40);
// A baseline RGB JPEG of that size.
std::string jpegBytes(int width, int height, unsigned char r = 40, unsigned char g = 200, unsigned char b = 40);
std::string hexOf(const std::string& bytes);

} // namespace testing_support
