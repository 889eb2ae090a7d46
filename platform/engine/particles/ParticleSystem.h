#pragma once
// A particle emitter read from a property list (gravity mode). Display only: it steps on the
// engine's scheduler while on stage and draws its randomness from a generator of its own, so
// nothing it does reaches the game's logic.
#include "engine/base/Value.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct Particle {
    Vec2 pos;      // from the emitter's origin
    Vec2 startPos; // the emitter's position at birth (free and relative types)
    Vec2 dir;      // points per second
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
};

class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };

    static constexpr float kDurationInfinity = -1.f;
    static constexpr float kStartSizeEqualToEndSize = -1.f;
    // A file asking for more is refused rather than allocated.
    static constexpr int kMaxParticlesLimit = 10000;
    static constexpr uint32_t kDefaultSeed = 0x5eed1234u;

    // nullptr, with a log line, when the file is missing or not a particle list.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int total);
    ParticleSystem() = default;
    ~ParticleSystem() override;

    virtual bool initWithFile(const std::string& plistFile);
    // `dirname` (empty or ending in '/') prefixes the texture file name.
    virtual bool initWithDictionary(const ValueMap& dict, const std::string& dirname);
    virtual bool initWithTotalParticles(int total);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Emits again from the start; stops emitting (live particles run out).
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particleCount() >= totalParticles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    int getTotalParticles() const { return totalParticles_; }

    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // Additive: source alpha over one; otherwise the blend the file (or the default) gave.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    const std::string& getTextureFileName() const { return textureFile_; }
    const std::string& getSourceFile() const { return sourceFile_; }
    void setRandomSeed(uint32_t seed) { rng_ = seed ? seed : kDefaultSeed; }

    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getLife() const { return life_; }
    void setLife(float life) { life_ = life; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getAngle() const { return angle_; }
    void setAngle(float a) { angle_ = a; }
    void setAngleVar(float v) { angleVar_ = v; }
    float getSpeed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    void setSpeedVar(float v) { speedVar_ = v; }
    const Vec2& getGravity() const { return gravity_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& v) { posVar_ = v; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float s) { endSize_ = s; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }

    void paint(Painter& painter) override;

    std::string typeName() const override { return "ParticleSystem"; }
    void describe(std::string& out) const override;

protected:
    bool addParticle();
    // Uniform in [-1, 1].
    float random11();

    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    bool active_ = true;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    float duration_ = kDurationInfinity;
    float emissionRate_ = 0;
    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_, posVar_;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = kStartSizeEqualToEndSize, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    PositionType positionType_ = PositionType::FREE;
    bool autoRemoveOnFinish_ = false;
    BlendFunc fileBlend_;
    Texture2D* texture_ = nullptr;
    std::string textureFile_;
    std::string sourceFile_;
    uint32_t rng_ = kDefaultSeed;
};

// The emitter as quads; headless, it differs only in name.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int total);
    std::string typeName() const override { return "ParticleSystemQuad"; }
};

} // namespace engine
