/*
 * Turns PNG and JPEG bytes, or raw RGBA, into one tightly packed buffer of four bytes per pixel.
 * File loading reads the bytes and passes them to initWithImageData(), which picks a decoder by
 * signature. Both decoders work on a local buffer and swap it into the picture as their last step,
 * so a failed decode leaves the earlier pixels and size in place. libpng and libjpeg report fatal
 * errors through callbacks that log the message and jump back to the setjmp point of the running
 * decoder, which frees the library's state and returns false.
 */
#include "engine/textures/Image.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace engine {

Image* Image::create() {
    auto* i = new Image();
    i->autorelease();
    return i;
}

// Goes by the leading bytes, so a wrong file extension does not matter. Data shorter than a
// signature, or null, is UNKNOWN.
Image::Format Image::detectFormat(const unsigned char* d, size_t n) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (d && n >= 8 && std::memcmp(d, png, 8) == 0) return Format::PNG;
    if (d && n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return Format::JPG;
    return Format::UNKNOWN;
}

bool Image::initWithImageFile(const std::string& path) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) return false;
    std::string bytes = fu->getDataFromFile(full);
    if (bytes.empty()) return false;
    filePath_ = full;
    return initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    if (!data || length == 0) return false;
    switch (detectFormat(data, length)) {
    case Format::PNG: fileType_ = Format::PNG; return decodePNG(data, length);
    case Format::JPG: fileType_ = Format::JPG; return decodeJPEG(data, length);
    default: return false;
    }
}

bool Image::initWithRawData(const unsigned char* rgba, size_t length, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    // A 2 x 2 picture needs 16 bytes; fewer are refused and extra ones ignored. The side limit
    // checked above keeps the product at 256 MiB at most.
    size_t need = static_cast<size_t>(width) * height * 4;
    if (length < need) return false;
    pixels_.assign(rgba, rgba + need);
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    return true;
}

void Image::premultiplyAlpha(unsigned char* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        // Full alpha would give back the same colour, so the pixel is skipped.
        if (a == 255) continue;
        if (a == 0) { // most of a figure's picture: (c * 0 + 127) / 255 is 0
            rgba[0] = rgba[1] = rgba[2] = 0;
            continue;
        }
        // Adding 127 rounds to the nearest value instead of down. With colour 200 and alpha 128,
        // (25600 + 127) / 255 gives 100.
        for (int c = 0; c < 3; ++c) rgba[c] = static_cast<unsigned char>((rgba[c] * a + 127) / 255);
    }
}

namespace {
// One figure per thread, so decodes running side by side do not mix theirs.
thread_local size_t t_largestBlock = 0;

void noteBlock(size_t bytes) {
    if (bytes > t_largestBlock) t_largestBlock = bytes;
}

// The decoder's allocations, refused above its cap: a failed allocation is an error it handles.
png_voidp pngAlloc(png_structp, png_alloc_size_t bytes) {
    if (bytes > Image::kMaxPngChunkBytes) return nullptr;
    noteBlock(bytes);
    return std::malloc(bytes);
}
void pngFree(png_structp, png_voidp p) { std::free(p); }

struct PngSource {
    const unsigned char* data;
    size_t length;
    size_t offset;
};

// Serves libpng from memory. The offset it advances also tells decodePNG() how much of the file is
// left once the header has been read.
void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->offset + count > src->length) {
        png_error(png, "read past the end");
        return;
    }
    std::memcpy(out, src->data + src->offset, count);
    src->offset += count;
}

// libpng requires that an error handler does not return, hence the jump.
void pngError(png_structp png, png_const_charp message) {
    engine::log("png: %s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

struct JpegError {
    // Must stay the first member: jpegExit() gets a pointer to mgr and casts it to the whole
    // struct to reach the jump buffer.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    engine::log("jpeg: %s", message);
    std::longjmp(err->jump, 1);
}
// Takes libjpeg's warnings and trace messages, which do not stop a decode; fatal errors go to
// jpegExit() instead.
void jpegSilent(j_common_ptr, int) {}
} // namespace

size_t Image::lastDecodeLargestBlock() { return t_largestBlock; }

std::vector<unsigned char> Image::takeData() {
    std::vector<unsigned char> pixels;
    // The swap moves the buffer out without copying it. The alpha flag, file type and path stay
    // readable afterwards.
    pixels.swap(pixels_);
    width_ = 0;
    height_ = 0;
    return pixels;
}

bool Image::decodePNG(const unsigned char* data, size_t length) {
    t_largestBlock = 0;
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning, nullptr, pngAlloc,
                                               pngFree);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{data, length, 0};
    // Declared before setjmp, so a jump out of libpng does not pass over their construction.
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    // The limits have to be in place before png_read_info(), which already parses the header and
    // the chunks ahead of the image data.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_set_chunk_cache_max(png, kMaxPngAncillaryChunks);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    // Taken before the conversions below change the row size: a row of 100 palette pixels at 8
    // bits is 100 bytes here and 400 after them.
    const size_t rawRowBytes = png_get_rowbytes(png, info); // as stored, before any expansion
    if (w == 0 || h == 0 || w > static_cast<png_uint_32>(kMaxSide) || h > static_cast<png_uint_32>(kMaxSide)) {
        engine::log("png: picture of %ux%u refused", static_cast<unsigned>(w), static_cast<unsigned>(h));
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Decided from the source format, because the filler below gives opaque pictures an alpha byte
    // too.
    bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    // From here to the filler, each stored layout is brought to 8-bit RGBA: palette and grey
    // become RGB, a tRNS chunk becomes alpha, 16-bit samples lose their low byte, and pixels
    // without alpha get 0xFF.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart, so any other row size would not fit
    // them.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // What is left of the file bounds what the image stream can inflate to; refused before the
    // pixels are allocated.
    const size_t streamBytes = static_cast<size_t>(h) * rawRowBytes;
    const size_t left = length - src.offset;
    // An 8192 x 8192 RGBA picture at 8 bits has 268435456 raw bytes, and dividing by 1032 gives
    // 260111, so it is refused with fewer than 260047 bytes left. The extra 64 keeps tiny pictures
    // clear of the limit.
    if (streamBytes / kMaxInflateRatio > left + 64) {
        engine::log("png: %ux%u picture with %zu bytes left for its image", static_cast<unsigned>(w),
                    static_cast<unsigned>(h), left);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    noteBlock(static_cast<size_t>(w) * h * 4);
    pixels.resize(static_cast<size_t>(w) * h * 4);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails as well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    if (alpha) premultiplyAlpha(pixels.data(), static_cast<size_t>(w) * h);
    pixels_.swap(pixels);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    hasAlpha_ = alpha;
    return true;
}

bool Image::decodeJPEG(const unsigned char* data, size_t length) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    // The handlers are installed before the decompressor is created, since creating it can already
    // report an error.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegExit;
    err.mgr.emit_message = jpegSilent;
    std::vector<unsigned char> pixels;
    std::vector<unsigned char> row;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(length));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Set after the header, which fills in libjpeg's default, and before decompression starts,
    // which fixes the output format. Grey pictures come out as RGB too.
    cinfo.out_color_space = JCS_RGB;
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > static_cast<unsigned>(kMaxSide) ||
        cinfo.image_height > static_cast<unsigned>(kMaxSide)) {
        engine::log("jpeg: picture of %ux%u refused", cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    unsigned w = cinfo.output_width, h = cinfo.output_height;
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    pixels.resize(static_cast<size_t>(w) * h * 4);
    row.resize(static_cast<size_t>(w) * 3);
    while (cinfo.output_scanline < h) {
        // Read before the call below, which advances output_scanline.
        unsigned y = cinfo.output_scanline;
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&cinfo, &r, 1);
        unsigned char* out = pixels.data() + static_cast<size_t>(y) * w * 4;
        // Widens three bytes to four; JPEG has no alpha, so each pixel is opaque and needs no
        // premultiplying.
        for (unsigned x = 0; x < w; ++x) {
            out[x * 4 + 0] = row[x * 3 + 0];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
            out[x * 4 + 3] = 0xFF;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    pixels_.swap(pixels);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    hasAlpha_ = false;
    return true;
}

} // namespace engine
