#pragma once
// An off-screen picture the scene can be drawn into: a frame buffer of the texture's pixels,
// transparent at first. Like a GPU's render target it keeps its colour from pass to pass; a pass
// (begin .. end) starts with the depth cleared.
#include "engine/nodes/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/textures/Texture2D.h"

#include <string>

namespace engine {

class RenderTexture : public Node {
public:
    enum class ImageFormat { JPEG, PNG };
    // `width` x `height` points, as many pixels times the director's content scale factor;
    // nullptr (with a log line) when no buffer of that size can be had.
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format);

    void begin();
    void end();
    // Paints a node and its tree into the texture between begin and end, placed as it stands in
    // the scene (its parent's world transform), with the director's depth test.
    void drawNode(Node* node);
    // Every pixel to `color` (premultiplied), outside a pass too.
    void clear(const Color4B& color);
    // Saves the pixels into the writable folder; false when the picture cannot be written.
    bool saveToFile(const std::string& fileName, ImageFormat format);

    int getPixelsWide() const { return pixels_.width(); }
    int getPixelsHigh() const { return pixels_.height(); }
    const FrameBuffer& frameBuffer() const { return pixels_; }
    std::string typeName() const override { return "RenderTexture"; }

private:
    FrameBuffer pixels_;
    bool drawing_ = false;
};

} // namespace engine
