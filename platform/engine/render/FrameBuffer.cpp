/*
 * Keeps the renderer's colour and depth arrays in step with one width and height, fills and reads
 * them, and exports the colour as PNG or JPEG. A resize sets both sides and both arrays together,
 * and the row arithmetic used by the pixel reader and the two writers rests on that. The writers
 * turn an empty buffer away, then feed rows top to bottom to the library, and report success only
 * once the file has closed without error.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <png.h>

namespace engine {

FrameBuffer::FrameBuffer(int width, int height) { resize(width, height); }

bool FrameBuffer::resize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        engine::log("FrameBuffer: a %dx%d buffer is refused", width, height);
        // A refused size also drops the previous picture. With both sides 0, pixel() rejects every
        // coordinate and the writers stop at empty().
        width_ = height_ = 0;
        pixels_.clear();
        depth_.clear();
        return false;
    }
    width_ = width;
    height_ = height;
    // The cast comes first so the product is computed in size_t. Every element is overwritten, so
    // nothing drawn earlier survives, even at an unchanged size.
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    depth_.assign(static_cast<size_t>(width) * height, kFarthest);
    return true;
}

void FrameBuffer::clear(const Color4B& c) {
    if (pixels_.empty()) return;
    // One pixel, then doubling copies: a whole frame in a few block moves.
    pixels_[0] = c.r;
    pixels_[1] = c.g;
    pixels_[2] = c.b;
    pixels_[3] = c.a;
    // For three pixels (12 bytes), done goes 4, 8, 12, the last copy being cut to the 4 bytes
    // left. n never exceeds done, so source and destination don't overlap, as memcpy requires.
    for (size_t done = 4; done < pixels_.size();) {
        const size_t n = std::min(done, pixels_.size() - done);
        std::memcpy(pixels_.data() + done, pixels_.data(), n);
        done += n;
    }
}

void FrameBuffer::clearDepth() { std::fill(depth_.begin(), depth_.end(), kFarthest); }

Color4B FrameBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = row(y) + static_cast<size_t>(x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

namespace {
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;
} // namespace

bool FrameBuffer::writePng(const std::string& path) const {
    if (empty()) return false;
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        engine::log("FrameBuffer: cannot write %s", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here with a nonzero value, so a failure in the calls
    // below ends in this branch. It frees both structs, and f closes the file on return.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        engine::log("FrameBuffer: writing %s failed", path.c_str());
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written while the game runs: fast filters over the smallest file.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) png_write_row(png, const_cast<png_bytep>(row(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Taken out of the unique_ptr because its deleter ignores fclose's result. Buffered bytes may
    // reach the disk only at this close, so a full disk can first show here.
    FILE* raw = f.release();
    if (std::fclose(raw) != 0) {
        engine::log("FrameBuffer: writing %s failed", path.c_str());
        return false;
    }
    return true;
}

bool FrameBuffer::writeJpeg(const std::string& path, int quality) const {
    if (empty()) return false;
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        engine::log("FrameBuffer: cannot write %s", path.c_str());
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(width_);
    cinfo.image_height = static_cast<JDIMENSION>(height_);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Out-of-range values are pulled in rather than refused: 0 becomes 1 and 250 becomes 100.
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> rgb(static_cast<size_t>(width_) * 3);
    // jpeg_write_scanlines advances next_scanline, which is why the loop has no counter of its
    // own.
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* src = row(static_cast<int>(cinfo.next_scanline));
        for (int x = 0; x < width_; ++x) {
            // Packs four bytes into three: pixel 2 is read from bytes 8..10 and stored at 6..8.
            // The colour is not divided by alpha.
            rgb[x * 3] = src[x * 4];
            rgb[x * 3 + 1] = src[x * 4 + 1];
            rgb[x * 3 + 2] = src[x * 4 + 2];
        }
        JSAMPROW r = rgb.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    // Must precede fclose, since it writes the data still held by the encoder through the open
    // file.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    FILE* raw = f.release();
    if (std::fclose(raw) != 0) {
        engine::log("FrameBuffer: writing %s failed", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
