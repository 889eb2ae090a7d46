/*
 * Decodes block by block, moving the source pointer forward through the data. Each block may start
 * with 8 bytes of alpha, which are read first, and ends with 8 bytes of colour: two 16-bit end
 * colours and sixteen 2-bit indices. The palette is built from the end colours, then each pixel
 * inside the picture is written at its place in the destination. s3tc_level_size gives the number
 * of source bytes this walk covers.
 */
#include "Game/ResMgr/S3TCSupport/s3tc_decode.h"

namespace {
struct Rgba {
    uint8_t r, g, b, a;
};

// Repeats the high bits in the low ones so that the full range is reached: red 31 gives 248 + 7 =
// 255, where a plain shift would stop at 248.
Rgba from565(uint16_t c) {
    uint8_t r = static_cast<uint8_t>((c >> 11) & 0x1F), g = static_cast<uint8_t>((c >> 5) & 0x3F),
            b = static_cast<uint8_t>(c & 0x1F);
    return Rgba{static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
                static_cast<uint8_t>((b << 3) | (b >> 2)), 255};
}

// Puts the bytes together by hand, so the result depends neither on the machine's byte order nor
// on the alignment of the pointer.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The four colours of a colour block; DXT1 blocks with colour0 <= colour1 have three and transparent black.
void palette(const uint8_t* block, bool dxt1, Rgba out[4]) {
    uint16_t c0 = le16(block), c1 = le16(block + 2);
    out[0] = from565(c0);
    out[1] = from565(c1);
    // Compares the raw 16-bit values, not the expanded colours, since their order is what selects
    // the mode. With end values 255 and 0 in a channel, four-colour mode adds 170 and 85, the
    // other mode 127.
    if (!dxt1 || c0 > c1) {
        out[2] = Rgba{static_cast<uint8_t>((2 * out[0].r + out[1].r) / 3),
                      static_cast<uint8_t>((2 * out[0].g + out[1].g) / 3),
                      static_cast<uint8_t>((2 * out[0].b + out[1].b) / 3), 255};
        out[3] = Rgba{static_cast<uint8_t>((out[0].r + 2 * out[1].r) / 3),
                      static_cast<uint8_t>((out[0].g + 2 * out[1].g) / 3),
                      static_cast<uint8_t>((out[0].b + 2 * out[1].b) / 3), 255};
    } else {
        out[2] = Rgba{static_cast<uint8_t>((out[0].r + out[1].r) / 2), static_cast<uint8_t>((out[0].g + out[1].g) / 2),
                      static_cast<uint8_t>((out[0].b + out[1].b) / 2), 255};
        out[3] = Rgba{0, 0, 0, 0};
    }
}
} // namespace

size_t s3tc_level_size(int width, int height, int flag) {
    if (width <= 0 || height <= 0) return 0;
    // Part blocks count as whole ones: 5 x 5 pixels need 2 x 2 blocks, so 32 bytes for DXT1 and 64
    // otherwise. The unsigned sum keeps the + 3 from overflowing an int.
    size_t blocks = static_cast<size_t>((static_cast<unsigned>(width) + 3) / 4) *
                    static_cast<size_t>((static_cast<unsigned>(height) + 3) / 4);
    return blocks * (flag == DXT1 ? 8 : 16);
}

void s3tc_decode(const uint8_t* src, uint8_t* dst, int width, int height, int flag) {
    if (!src || !dst || width <= 0 || height <= 0) return;
    if (flag != DXT1 && flag != DXT3 && flag != DXT5) return;
    const int bw = (width + 3) / 4, bh = (height + 3) / 4;
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            uint8_t alpha[16];
            for (auto& a : alpha) a = 255;
            if (flag == DXT3) {
                for (int i = 0; i < 16; ++i) {
                    // Two pixels share a byte, the low four bits being the first. Times 17 spreads
                    // 0 to 15 over 0 to 255.
                    uint8_t nib = (src[i / 2] >> ((i % 2) * 4)) & 0x0F;
                    alpha[i] = static_cast<uint8_t>(nib * 17);
                }
                src += 8;
            } else if (flag == DXT5) {
                uint8_t a[8];
                a[0] = src[0];
                a[1] = src[1];
                // The order of the two end values picks the mode. 255 and 0 give six steps between
                // them, from 218 down to 36; 0 and 255 give four, 51 to 204, with plain 0 and 255
                // added as the last two entries.
                if (a[0] > a[1]) {
                    for (int i = 2; i < 8; ++i) a[i] = static_cast<uint8_t>(((8 - i) * a[0] + (i - 1) * a[1]) / 7);
                } else {
                    for (int i = 2; i < 6; ++i) a[i] = static_cast<uint8_t>(((6 - i) * a[0] + (i - 1) * a[1]) / 5);
                    a[6] = 0;
                    a[7] = 255;
                }
                // The sixteen 3-bit indices cross byte borders (pixel 5 uses bits 15 to 17), so
                // the six bytes are joined into one number first.
                uint64_t bits = 0;
                for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(src[2 + i]) << (8 * i);
                for (int i = 0; i < 16; ++i) alpha[i] = a[(bits >> (3 * i)) & 7];
                src += 8;
            }
            Rgba colours[4];
            palette(src, flag == DXT1, colours);
            uint32_t indices = le32(src + 4);
            // The block is fully read by now, so skipping pixels outside the picture below cannot
            // put the source out of step. In a picture 5 pixels wide the second block of a row
            // writes only its first column.
            src += 8;
            for (int y = 0; y < 4; ++y) {
                int py = by * 4 + y;
                if (py >= height) break;
                for (int x = 0; x < 4; ++x) {
                    int px = bx * 4 + x;
                    if (px >= width) continue;
                    int i = y * 4 + x;
                    Rgba c = colours[(indices >> (2 * i)) & 3];
                    uint8_t* out = dst + (static_cast<size_t>(py) * width + px) * 4;
                    out[0] = c.r;
                    out[1] = c.g;
                    out[2] = c.b;
                    // DXT1 has its transparency in the palette; the other two take it from the
                    // alpha half of the block.
                    out[3] = flag == DXT1 ? c.a : alpha[i];
                }
            }
        }
    }
}
