#pragma once
// The rasterizer under the painter: triangles in target pixels (origin bottom-left), covered by
// pixel centres under a top-left fill rule, texture and colour interpolated affinely, shaded,
// depth tested and blended into a frame buffer.
#include "engine/textures/GL.h"
#include "engine/textures/GLProgram.h"

#include <cstdint>

namespace engine {

class FrameBuffer;
class FragmentProgram;

namespace raster {

// Vertices are refused beyond this many pixels from the origin (the fixed-point edge sums then
// stay exact).
constexpr float kMaxCoordinate = 1 << 20;
// Sub-pixel steps of a snapped vertex position.
constexpr int kSubPixelBits = 8;

struct Vertex {
    float x = 0.f, y = 0.f; // target pixels
    float u = 0.f, v = 0.f; // texels of the stored picture, y down
    float r = 255.f, g = 255.f, b = 255.f, a = 255.f;
};

struct Bounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x0 <= x < x1, y0 <= y < y1, origin bottom-left
};

// Everything a draw's fragments share.
struct DrawState {
    const TexturePixels* texture = nullptr; // nullptr: untextured (texel is white)
    GLProgram::Shading shading = GLProgram::Shading::TextureColor;
    const FragmentProgram* program = nullptr; // for Shading::Program
    int alphaReference = 0;                   // 0..255; the alpha test discards alpha <= this
    uint8_t uniformColor[4] = {255, 255, 255, 255};
    unsigned blendSrc = GL_ONE;
    unsigned blendDst = GL_ONE_MINUS_SRC_ALPHA;
    bool depthTest = false;
    float depth = 0.f;
    Bounds clip;
};

// Fills one triangle; a degenerate one or one beyond kMaxCoordinate draws nothing.
void fillTriangle(FrameBuffer& target, const DrawState& state, const Vertex& v0, const Vertex& v1, const Vertex& v2);

} // namespace raster
} // namespace engine
