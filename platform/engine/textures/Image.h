#pragma once
// A decoded picture: PNG or JPEG from a file or from memory, always as 8-bit RGBA rows, top row
// first. Pictures larger than kMaxSide in either direction are refused. Pictures with alpha are
// premultiplied at decode, as a phone's loader does: the default blend (one, one minus source
// alpha) expects it.
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    enum class Format { JPG = 0, PNG = 1, UNKNOWN = 10 };
    static constexpr int kMaxSide = 8192;
    // No block the PNG decoder asks for may be larger: its own rows and tables are far smaller,
    // and a text or metadata chunk that claims more is dropped, not allocated.
    static constexpr size_t kMaxPngChunkBytes = 8u << 20;
    // Metadata chunks kept per picture; a picture needs none of them.
    static constexpr unsigned kMaxPngAncillaryChunks = 64;
    // Deflate inflates at most about 1032 times: a longer picture needs a longer image stream.
    static constexpr size_t kMaxInflateRatio = 1032;

    static Image* create();
    // Reads the file at the full path of `path`.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, size_t length);
    // 8-bit RGBA pixels, copied as they are: callers hand premultiplied RGBA.
    bool initWithRawData(const unsigned char* rgba, size_t length, int width, int height);

    // c = (c * a + 127) / 255 for the colour of each of `pixelCount` RGBA pixels.
    static void premultiplyAlpha(unsigned char* rgba, size_t pixelCount);

    static Format detectFormat(const unsigned char* data, size_t length);
    // The largest block the last decode on this thread took (the decoder's and the pixels).
    static size_t lastDecodeLargestBlock();

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Format getFileType() const { return fileType_; }
    // Whether the source had an alpha channel (or transparency); its colour is then premultiplied.
    bool hasAlpha() const { return hasAlpha_; }
    int getBitsPerComponent() const { return 8; }
    const unsigned char* getData() const { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    // Hands the pixels over to whoever keeps them (a texture), so a large picture is never held
    // twice: the picture is left empty, 0 x 0.
    std::vector<unsigned char> takeData();
    const std::string& getFilePath() const { return filePath_; }

private:
    bool decodePNG(const unsigned char* data, size_t length);
    bool decodeJPEG(const unsigned char* data, size_t length);

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    Format fileType_ = Format::UNKNOWN;
    std::vector<unsigned char> pixels_;
    std::string filePath_;
};

} // namespace engine
