// How a particle system paints: each live particle a quad of its texture, sized, turned and
// coloured as the particle is now.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"
#include "engine/textures/GL.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint8_t byteOf(float v) { return static_cast<uint8_t>(std::lround(std::min(std::max(v, 0.f), 1.f) * 255.f)); }
} // namespace

void ParticleSystem::paint(Painter& painter) {
    if (particles_.empty()) return;
    const GLuint name = texture_ ? texture_->getName() : 0;
    // Without its picture a particle still shows as a square of its colour.
    const bool textured = name != 0 && gl::texturePixels(name) != nullptr;
    const bool premultiplied = (texture_ && texture_->hasPremultipliedAlpha()) || opacityModifyRGB_;
    const float w = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 0.f;
    const float h = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 0.f;
    const PaintStyle style{blend_, shaderKey_};
    for (const Particle& p : particles_) {
        if (p.size <= 0.f) continue;
        // Free particles stay where they were born while the emitter moves on; relative ones
        // follow the emitter's parent; grouped ones the emitter itself.
        Vec2 centre = p.pos;
        if (positionType_ == PositionType::FREE)
            centre = p.pos + convertToNodeSpace(p.startPos);
        else if (positionType_ == PositionType::RELATIVE)
            centre = p.pos + (p.startPos - position_);
        const float half = p.size / 2.f;
        // Degrees clockwise.
        const float turn = -p.rotation * 3.14159265f / 180.f;
        const float c = std::cos(turn), s = std::sin(turn);
        auto corner = [&](float x, float y) { return Vec2(centre.x + x * c - y * s, centre.y + x * s + y * c); };
        const float a = std::min(std::max(p.color.a, 0.f), 1.f);
        const float k = premultiplied ? a : 1.f;
        const Color4B color(byteOf(p.color.r * k), byteOf(p.color.g * k), byteOf(p.color.b * k), byteOf(a));
        const PaintVertex quad[4] = {{corner(-half, -half), Vec2(0, h), color},
                                     {corner(half, -half), Vec2(w, h), color},
                                     {corner(-half, half), Vec2(0, 0), color},
                                     {corner(half, half), Vec2(w, 0), color}};
        if (textured)
            painter.drawTexturedQuad(name, quad, style);
        else
            painter.drawColoredQuad(quad, style);
    }
}

} // namespace engine
