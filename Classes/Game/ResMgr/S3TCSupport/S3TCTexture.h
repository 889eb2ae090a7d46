#pragma once
// A texture made from a DDS picture object: compressed levels when the device draws S3TC,
// else the picture's decoded RGBA pixels.
#include "engine/textures/Texture2D.h"

#include <string>

class CustomImage;

struct MipmapInfo {
    unsigned char* address = nullptr;
    int len = 0;
};

class S3TCTexture : public engine::Texture2D {
public:
    S3TCTexture();
    ~S3TCTexture() override;

    using engine::Texture2D::initWithImage;
    bool initWithImage(CustomImage* picture);
    bool initWithMipmaps(const MipmapInfo* levels, int count, int pixelFormat, int width, int height);
    // Not offered.
    bool initWithS3TCFile(const std::string& path);

    void drawAtPoint(const engine::Vec2& point) override;
    void drawInRect(const engine::Rect& rect) override;
};
