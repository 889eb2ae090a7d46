/*
 * Loads a particle description from a property list and runs the emission and motion of its
 * particles. initWithFile parses the file; initWithDictionary calls initWithTotalParticles to
 * reset the state, then reads the remaining settings through Reader. Once the node has entered,
 * update spawns through addParticle at emissionRate_, ages and moves the live particles, and last
 * of all may remove the node. addParticle works out each particle's rates of change at birth, so
 * update only has to apply them. The random spread comes from random11, whose state belongs to the
 * system.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/PList.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr unsigned kGlOne = 1;
constexpr unsigned kGlSrcAlpha = 0x0302;
// Beyond this a number in a particle file is a corrupt one.
constexpr double kLargestValue = 1e9;

// Formats with %g, which drops trailing zeros: 3.0 becomes 3 and 2.5 stays 2.5.
std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Reads the numbers of one file; the first key that is there but not a finite number spoils it.
class Reader {
public:
    // Keeps a reference only, so the dictionary must outlive the reader.
    explicit Reader(const ValueMap& dict) : dict_(dict) {}
    bool has(const std::string& key) const { return dict_.count(key) != 0; }
    // A missing key is no error and yields the fallback. A key with an unusable value also yields
    // the fallback, but is remembered in bad_, so a caller can read a whole run of values and
    // check bad() once at the end.
    float number(const std::string& key, float fallback = 0.f) {
        auto it = dict_.find(key);
        if (it == dict_.end()) return fallback;
        const Value& v = it->second;
        bool numeric = v.getType() == Value::Type::INTEGER || v.getType() == Value::Type::DOUBLE;
        double d = v.asDouble();
        if (v.getType() == Value::Type::STRING) {
            // Some tools write numbers as strings; the whole text must be the number.
            const std::string s = v.asString();
            char* end = nullptr;
            d = std::strtod(s.c_str(), &end);
            // strtod stops at the first character it cannot use, so "12px" leaves end short of the
            // text's end and is refused; "12" is accepted.
            numeric = !s.empty() && end == s.c_str() + s.size();
        }
        // The size limit also keeps whole numbers within the range of a 32-bit int, which the cast
        // of maxParticles relies on.
        if (!numeric || !std::isfinite(d) || std::fabs(d) > kLargestValue) {
            // Only the first offender is kept, as the one to name in the log.
            if (bad_.empty()) bad_ = key;
            return fallback;
        }
        return static_cast<float>(d);
    }
    Color4F color(const std::string& prefix, const Color4F& fallback) {
        return Color4F(number(prefix + "Red", fallback.r), number(prefix + "Green", fallback.g),
                       number(prefix + "Blue", fallback.b), number(prefix + "Alpha", fallback.a));
    }
    std::string text(const std::string& key) const {
        auto it = dict_.find(key);
        return it == dict_.end() ? std::string() : it->second.asString();
    }
    const std::string& bad() const { return bad_; }

private:
    const ValueMap& dict_;
    std::string bad_;
};

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createWith<ParticleSystem>([&](ParticleSystem* p) { return p->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
    return createWith<ParticleSystem>([&](ParticleSystem* p) { return p->initWithTotalParticles(total); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createWith<ParticleSystemQuad>([&](ParticleSystemQuad* p) { return p->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int total) {
    return createWith<ParticleSystemQuad>([&](ParticleSystemQuad* p) { return p->initWithTotalParticles(total); });
}

ParticleSystem::~ParticleSystem() {
    // The director unschedules dead objects itself.
    if (texture_) texture_->release();
}

// Puts the emitter back to its starting state with an empty particle list. The blend function
// returns to its default here, so a caller that wants another one must set it afterwards.
bool ParticleSystem::initWithTotalParticles(int total) {
    if (total <= 0 || total > kMaxParticlesLimit) {
        log("ParticleSystem: %d particles is out of range (1 to %d)", total, kMaxParticlesLimit);
        return false;
    }
    totalParticles_ = total;
    particles_.clear();
    // Room for the whole budget is reserved up front, so emitting does not have to reallocate.
    particles_.reserve(static_cast<size_t>(total));
    active_ = true;
    fileBlend_ = BlendFunc();
    blend_ = fileBlend_;
    positionType_ = PositionType::FREE;
    emitCounter_ = 0;
    elapsed_ = 0;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    auto* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(plistFile);
    if (full.empty() || !fu->isFileExist(full)) {
        log("ParticleSystem: particle file %s not found", plistFile.c_str());
        return false;
    }
    Value root;
    std::string error;
    if (!PList::parse(fu->getStringFromFile(full), root, &error) || root.getType() != Value::Type::MAP) {
        log("ParticleSystem: %s is not a particle list: %s", plistFile.c_str(),
            error.empty() ? "no dictionary" : error.c_str());
        return false;
    }
    // Set before the dictionary is read, because the log lines there name this file.
    sourceFile_ = plistFile;
    // The slash stays with the folder, so it can be put straight before a texture name:
    // "fx/fire.plist" gives "fx/", and a bare name gives an empty string.
    const size_t slash = plistFile.find_last_of('/');
    return initWithDictionary(root.asValueMap(), slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

// Returns false for a missing or unusable number. By then many fields may already hold new values,
// so a system that failed here is not to be used. A texture that cannot be found is only logged.
bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& dirname) {
    Reader r(dict);
    if (!r.has("maxParticles")) {
        log("ParticleSystem: %s has no maxParticles", sourceFile_.c_str());
        return false;
    }
    const float total = r.number("maxParticles");
    // The order matters: the value must be known good and whole before it is cast, so 250.5 is
    // refused instead of being cut to 250. initWithTotalParticles then checks the range and sets
    // the default blend function used as a fallback below.
    if (!r.bad().empty() || total != std::floor(total) || !initWithTotalParticles(static_cast<int>(total))) {
        log("ParticleSystem: %s: bad maxParticles", sourceFile_.c_str());
        return false;
    }
    const float emitterType = r.number("emitterType", 0);
    if (emitterType != 0)
        log("ParticleSystem: %s: emitter type %g is read as gravity", sourceFile_.c_str(), emitterType);

    duration_ = r.number("duration", kDurationInfinity);
    life_ = r.number("particleLifespan");
    lifeVar_ = r.number("particleLifespanVariance");
    angle_ = r.number("angle");
    angleVar_ = r.number("angleVariance");
    speed_ = r.number("speed");
    speedVar_ = r.number("speedVariance");
    gravity_ = Vec2(r.number("gravityx"), r.number("gravityy"));
    posVar_ = Vec2(r.number("sourcePositionVariancex"), r.number("sourcePositionVariancey"));
    startColor_ = r.color("startColor", Color4F());
    startColorVar_ = r.color("startColorVariance", Color4F(0, 0, 0, 0));
    endColor_ = r.color("finishColor", Color4F());
    endColorVar_ = r.color("finishColorVariance", Color4F(0, 0, 0, 0));
    startSize_ = r.number("startParticleSize");
    startSizeVar_ = r.number("startParticleSizeVariance");
    // Without an end size the marker value stays, and addParticle then keeps each particle at its
    // starting size.
    endSize_ = r.number("finishParticleSize", kStartSizeEqualToEndSize);
    endSizeVar_ = r.number("finishParticleSizeVariance");
    startSpin_ = r.number("rotationStart");
    startSpinVar_ = r.number("rotationStartVariance");
    endSpin_ = r.number("rotationEnd");
    endSpinVar_ = r.number("rotationEndVariance");
    fileBlend_.src = static_cast<unsigned>(r.number("blendFuncSource", static_cast<float>(fileBlend_.src)));
    fileBlend_.dst = static_cast<unsigned>(r.number("blendFuncDestination", static_cast<float>(fileBlend_.dst)));
    // -1 marks a file without a rate, which is told apart from an explicit 0.
    const float rate = r.number("emissionRate", -1.f);
    // One check covers every number read above, since the reader remembers the first bad key.
    if (!r.bad().empty()) {
        log("ParticleSystem: %s: %s is not a number", sourceFile_.c_str(), r.bad().c_str());
        return false;
    }
    if (life_ < 0 || lifeVar_ < 0 || rate < -1.f) {
        log("ParticleSystem: %s: negative life span or emission rate", sourceFile_.c_str());
        return false;
    }
    blend_ = fileBlend_;
    // Files without a rate emit their whole budget once per life span.
    emissionRate_ = rate >= 0 ? rate : (life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0.f);

    textureFile_ = r.text("textureFileName");
    if (!textureFile_.empty()) {
        // Looked for beside the particle file first, then under its plain name.
        Texture2D* tex = TextureCache::getInstance()->addImage(dirname + textureFile_);
        if (!tex && !dirname.empty()) tex = TextureCache::getInstance()->addImage(textureFile_);
        if (tex)
            setTexture(tex);
        else
            log("ParticleSystem: %s: texture %s not found", sourceFile_.c_str(), textureFile_.c_str());
    } else if (r.has("textureImageData")) {
        log("ParticleSystem: %s: embedded texture data is not read", sourceFile_.c_str());
    }
    return true;
}

// The system holds one reference on its texture, moved here from the old one to the new. Null
// drops the texture.
void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

// Switching off returns to the blend function read from the file, or the default one, which is why
// fileBlend_ is kept apart from blend_.
void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive)
        blend_ = BlendFunc{kGlSrcAlpha, kGlOne};
    else
        blend_ = fileBlend_;
}

// Judged by the factors alone, so a file that asks for this same pair counts as additive without
// setBlendAdditive.
bool ParticleSystem::isBlendAdditive() const { return blend_.src == kGlSrcAlpha && blend_.dst == kGlOne; }

void ParticleSystem::onEnter() {
    // Updates are scheduled on entering and dropped on leaving, so particles hold their age and
    // place while the node is out of the running scene.
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Drops the live particles at once and begins emitting afresh, also after stopSystem.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Ends emission only: particles already alive go on moving in update until their time runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// Gives a value from -1 to 1, both included. The state must not be 0, since shifts and exclusive
// ors would then yield 0 for good.
float ParticleSystem::random11() {
    // xorshift32: cheap, seeded per system, the same sequence on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // 24 bits are used because a float holds that many exactly: 0 maps to -1 and 0xFFFFFF to 1.
    return static_cast<float>(rng_ & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.f - 1.f;
}

// Each property is its base value plus its variance times a number from -1 to 1, so a life of 2
// with variance 0.5 falls between 1.5 and 2.5. Returns false when the budget is used up.
bool ParticleSystem::addParticle() {
    if (isFull()) return false;
    Particle p;
    p.timeToLive = std::max(0.f, life_ + lifeVar_ * random11());
    p.pos = Vec2(posVar_.x * random11(), posVar_.y * random11());
    Color4F start(
        clamp01(startColor_.r + startColorVar_.r * random11()), clamp01(startColor_.g + startColorVar_.g * random11()),
        clamp01(startColor_.b + startColorVar_.b * random11()), clamp01(startColor_.a + startColorVar_.a * random11()));
    Color4F end(clamp01(endColor_.r + endColorVar_.r * random11()), clamp01(endColor_.g + endColorVar_.g * random11()),
                clamp01(endColor_.b + endColorVar_.b * random11()), clamp01(endColor_.a + endColorVar_.a * random11()));
    p.color = start;
    // A zero life span is replaced by 1 as the divisor only; the particle itself still expires in
    // the next update.
    const float ttl = p.timeToLive > 0 ? p.timeToLive : 1.f;
    // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);
    p.size = std::max(0.f, startSize_ + startSizeVar_ * random11());
    if (endSize_ == kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.f, endSize_ + endSizeVar_ * random11());
        p.deltaSize = (endSize - p.size) / ttl;
    }
    const float startSpin = startSpin_ + startSpinVar_ * random11();
    const float endSpin = endSpin_ + endSpinVar_ * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    // A free particle remembers the world position of the node at birth, a relative one the node's
    // position in its parent; a grouped one leaves startPos untouched.
    if (positionType_ == PositionType::FREE)
        p.startPos = convertToWorldSpace(Vec2());
    else if (positionType_ == PositionType::RELATIVE)
        p.startPos = position_;
    // Degrees to radians: 90 with speed 100 gives a velocity of about (0, 100). dir is that
    // velocity, not a unit vector.
    const float a = (angle_ + angleVar_ * random11()) * kPi / 180.f;
    const float s = speed_ + speedVar_ * random11();
    p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
    particles_.push_back(p);
    return true;
}

// The order is emission, then ageing, then removal, so a particle born in this step is also aged
// by the full dt.
void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float every = 1.f / emissionRate_;
        // Time is not saved up while the system is full, so a freed place does not set off a burst
        // of overdue particles.
        if (!isFull()) emitCounter_ += dt;
        // At 4 per second, a step of 0.6 from a counter of 0 emits 2 particles and carries 0.1
        // over to the next step.
        while (!isFull() && emitCounter_ > every) {
            addParticle();
            emitCounter_ -= every;
        }
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    } else if (active_) {
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }

    size_t i = 0;
    while (i < particles_.size()) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. i stays put, because the particle moved in has not been aged yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already acts on this step's move.
        p.dir = Vec2(p.dir.x + gravity_.x * dt, p.dir.y + gravity_.y * dt);
        p.pos = Vec2(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
        p.color = Color4F(clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                          clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt));
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Being empty is not enough: a system that is still active may emit again later.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_) {
        unscheduleUpdate();
        // May free this node: nothing after it.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::describe(std::string& out) const {
    Node::describe(out);
    if (!sourceFile_.empty()) out += " file=\"" + sourceFile_ + "\"";
    out += " particles=" + std::to_string(particleCount()) + "/" + std::to_string(totalParticles_);
    if (!active_) out += " stopped";
    if (isBlendAdditive()) out += " additive";
    // Indexed by the enum's value, so the names must stay in the order of PositionType and grow
    // with it.
    static const char* const kTypes[] = {"free", "relative", "grouped"};
    out += std::string(" position=") + kTypes[static_cast<int>(positionType_)];
    if (duration_ != kDurationInfinity) out += " duration=" + fmt(duration_);
}

} // namespace engine
