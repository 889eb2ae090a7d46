#pragma once
// What the renderer draws into: 8-bit RGBA pixels, top row first, and a depth value per pixel.
// The colour is what blending left there (premultiplied when the pictures were); a PNG of it is
// written as it stands.
#include "engine/base/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameBuffer {
public:
    // Larger sides are refused (an empty buffer stays).
    static constexpr int kMaxSide = 8192;
    // Depth of a cleared pixel: behind everything.
    static constexpr float kFarthest = -3.0e38f;

    FrameBuffer() = default;
    FrameBuffer(int width, int height);
    // False (and an empty buffer) when a side is not in 1..kMaxSide.
    bool resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    void clear(const Color4B& color);
    void clearDepth();

    // Row y counts from the top.
    uint8_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    const uint8_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    float* depthRow(int y) { return depth_.data() + static_cast<size_t>(y) * width_; }
    Color4B pixel(int x, int y) const;
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // PNG with alpha; false (with a log line) when the file cannot be written.
    bool writePng(const std::string& path) const;
    // RGB at `quality` (1..100); alpha is dropped.
    bool writeJpeg(const std::string& path, int quality = 85) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::vector<float> depth_;
};

} // namespace engine
