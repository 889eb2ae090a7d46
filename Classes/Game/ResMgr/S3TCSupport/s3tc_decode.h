#pragma once
// S3TC (DXT1, DXT3, DXT5) blocks to 8-bit RGBA pixels, 4 x 4 pixels per block, row of blocks
// by row of blocks. `source` must hold every block of a width x height picture and
// `destination` width x height x 4 bytes.
#include <cstddef>
#include <cstdint>

enum S3TCDecodeFlag { DXT1 = 1, DXT3 = 3, DXT5 = 5 };

// Bytes of the blocks of one width x height level (8 per block for DXT1, else 16).
size_t s3tc_level_size(int width, int height, int flag);

// Any other flag decodes nothing.
void s3tc_decode(const uint8_t* source, uint8_t* destination, int width, int height, int flag);
