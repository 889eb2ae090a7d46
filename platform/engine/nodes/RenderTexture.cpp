#include "engine/nodes/RenderTexture.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <vector>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* rt = new RenderTexture();
    rt->init();
    rt->width_ = width;
    rt->height_ = height;
    rt->format_ = format;
    rt->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    rt->autorelease();
    return rt;
}

void RenderTexture::begin() { drawing_ = true; }
void RenderTexture::end() { drawing_ = false; }

void RenderTexture::drawNode(Node* node) {
    if (!drawing_ || !node) return;
    ++drawn_;
    for (Node* child : node->getChildren()) drawNode(child);
}

namespace {
bool writeJpeg(const std::string& path, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3, 0);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(f) == 0;
}

bool writePng(const std::string& path, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(w) * 4, 0);
    for (int y = 0; y < h; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}
} // namespace

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
    std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    bool ok = format == ImageFormat::JPEG ? writeJpeg(path, width_, height_) : writePng(path, width_, height_);
    if (!ok) engine::log("RenderTexture: cannot save %s", path.c_str());
    return ok;
}

} // namespace engine
