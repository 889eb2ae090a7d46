#pragma once
// Tiny pictures and hand-set particles for painting tests, made in the test.
#include "engine/base/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

#include <functional>
#include <vector>

namespace testing_support {

// A w x h texture whose pixel (x, y from the top) is at(x, y); the colours are taken as
// premultiplied already, as decoded pictures are. Autoreleased.
inline engine::Texture2D* pictureTexture(int w, int h, const std::function<engine::Color4B(int x, int y)>& at) {
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = at(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    engine::Image* image = engine::Image::create();
    image->initWithRawData(rgba.data(), rgba.size(), w, h);
    auto* texture = new engine::Texture2D();
    texture->initWithImage(image, engine::Texture2D::PixelFormat::RGBA8888);
    texture->autorelease();
    return texture;
}

inline engine::Texture2D* plainTexture(int w, int h, const engine::Color4B& c) {
    return pictureTexture(w, h, [c](int, int) { return c; });
}

// An emitter that emits nothing: its particles are the ones the test adds, frozen where they are.
class HandSetParticles : public engine::ParticleSystem {
public:
    static HandSetParticles* make(unsigned capacity) {
        auto* p = new HandSetParticles();
        p->initWithTotalParticles(capacity);
        p->autorelease();
        return p;
    }
    std::vector<engine::Particle>& particles() { return particles_; }
    void add(const engine::Vec2& pos, float size, float rotation, const engine::Color4F& color) {
        engine::Particle p;
        p.pos = pos;
        p.size = size;
        p.rotation = rotation;
        p.color = color;
        p.timeToLive = 1;
        particles_.push_back(p);
    }
};

} // namespace testing_support
