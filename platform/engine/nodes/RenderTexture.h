#pragma once
// An off-screen picture the scene can be drawn into. Headless: drawing records the pass; the
// saved picture has the texture's size.
#include "engine/nodes/Node.h"
#include "engine/textures/Texture2D.h"

#include <string>

namespace engine {

class RenderTexture : public Node {
public:
    enum class ImageFormat { JPEG, PNG };
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format);

    void begin();
    void end();
    // Draws a node (and its children) into the texture between begin and end.
    void drawNode(Node* node);
    // Saves into the writable folder; false when the picture cannot be written.
    bool saveToFile(const std::string& fileName, ImageFormat format);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    int drawnNodes() const { return drawn_; }
    std::string typeName() const override { return "RenderTexture"; }

private:
    int width_ = 0;
    int height_ = 0;
    Texture2D::PixelFormat format_ = Texture2D::PixelFormat::RGBA8888;
    bool drawing_ = false;
    int drawn_ = 0;
};

} // namespace engine
