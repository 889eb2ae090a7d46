#pragma once
// The picture object behind DDS sprite sheets: recognises picture formats by their first bytes,
// decodes DDS files with S3TC (DXT1, DXT3, DXT5) blocks. The header and every level are checked
// against the bytes read: a short or lying file is refused with a log line.
#include "Game/ResMgr/S3TCSupport/S3TCTexture.h"
#include "engine/base/Ref.h"

#include <string>

class CustomImage : public engine::Ref {
public:
    enum FileType { JPG = 0, PNG = 1, TIFF = 2, WEBP = 3, PVR = 4, ETC = 5, S3TC = 6, ATITC = 7, UNKNOWN = 10 };
    static constexpr int kMaxMipmaps = 16;
    static constexpr int kHeaderSize = 128;

    CustomImage();
    ~CustomImage() override;

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* bytes, int count);
    int detectFormat(const unsigned char* bytes, int count);
    bool initWithS3TCData(const unsigned char* bytes, int count);
    bool initWithRawData(const unsigned char* bytes, int count, int width, int height, int bitsPerComponent,
                         bool premultiplied);
    void premultipliedAlpha();
    // A new texture of this picture, or nullptr.
    S3TCTexture* getTexture();

    static void setPVRImagesHavePremultipliedAlpha(bool on);
    static bool PVRImagesHavePremultipliedAlpha();

    const unsigned char* getData() const { return data; }
    int getDataLen() const { return dataLen; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getFileType() const { return fileType; }
    int getRenderFormat() const { return renderFormat; }
    const MipmapInfo* getMipmaps() const { return mipmaps; }
    int getNumberOfMipmaps() const { return numberOfMipmaps; }
    bool hasPremultipliedAlphaFlag() const { return hasPremultipliedAlpha; }
    const std::string& getFilePath() const { return filePath; }

private:
    void freeData();

    unsigned char* data = nullptr;
    int dataLen = 0;
    int width = 0;
    int height = 0;
    bool unpack = false;
    int fileType = UNKNOWN;
    int renderFormat = -1;
    MipmapInfo mipmaps[kMaxMipmaps];
    int numberOfMipmaps = 0;
    bool hasPremultipliedAlpha = true;
    std::string filePath;
};

// PVRTC formats (10 to 13) draw as RGBA8888 (2); every other format stays.
int getDevicePixelFormat(int format);
// The smallest power of two not below n (0 gives 0).
unsigned long ccNextPOTzz(unsigned long n);
