#pragma once
// A frame-by-frame animation of the sprite frames "<directory>/00.png", "<directory>/01.png", ...
// advanced by the game's logic ticks (one frame every frameDelay x 4 ticks), not by the frame clock.
// Made with a plain allocation; the maker keeps that first reference, which passes to the registry
// (GameEffect) while the effect is registered there.
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine
class GameEffect;
struct EffectDirectoryFrames;

class FramesEffect : public engine::Node {
public:
    // The z-order play() puts the effect at on its parent.
    static constexpr int kPlayZOrder = 100000;

    ~FramesEffect() override;
    // Stores the arguments and shows frame 0 at once; wantedCycles -1 plays for ever.
    void create(const std::string& directory, int frameCount, int wantedCycles);
    // create(), placed at `point` on `parent` and registered with the game's effect registry.
    void play(engine::Node* parent, const std::string& directory, int frameCount, const engine::Vec2& point,
              int wantedCycles);
    // A picture-only effect named `directory`, played once on `parent` at `point`; `effects`
    // takes the first reference when play() found no registry. Returns the effect.
    static FramesEffect* playOnce(engine::Node* parent, const std::string& directory, int frameCount,
                                  const engine::Vec2& point, GameEffect* effects);
    std::string getImageName() const;
    void changeFrame(const std::string& name);
    // Each frame lasts delay x 4 ticks.
    void updatefps(double delay) { frameDelay = delay; }
    // One logic tick.
    void loop();
    // Off the stage, its sprite dropped; the effect itself lives on and stays registered.
    void destroy();

    // A map may have taken the sprite over: it follows the effect's position.
    void setPosition(const engine::Vec2& point) override;
    void setPosition(float x, float y) { setPosition(engine::Vec2(x, y)); }

    engine::Sprite* getSprite() const { return sprite; }
    int getCurrentFrame() const { return currentFrame; }
    int getCycles() const { return cycles; }
    int getFrameCount() const { return frameCount; }
    int getWantedCycles() const { return wantedCycles; }
    double getFrameDelay() const { return frameDelay; }
    const std::string& getDirectory() const { return directory; }
    int getEffectId() const { return effectId; }
    void setEffectId(int id) { effectId = id; }
    // The registry holding the effect, or null.
    GameEffect* getRegistry() const { return registry; }
    std::string typeName() const override { return "FramesEffect"; }
    void describe(std::string& out) const override;

protected:
    engine::Sprite* sprite = nullptr; // one reference
    int frameCount = 0;
    int wantedCycles = 0;
    int currentFrame = 0;
    int cycles = 0;
    int effectId = -1;
    std::string directory;
    int tickCounter = 0;
    double frameDelay = 1.0;

private:
    friend class GameEffect;
    bool frameDue();
    // Frame `index` by its name, unless it was found missing since the frame cache last changed.
    void showFrame(int index);
    // changeFrame; false when no frame of that name could be had. `quiet`: its miss was logged.
    // `index`: the frame number the name is of (-1: none), whose look-ups the directory shares.
    bool showFrameNamed(const std::string& name, bool quiet, int index = -1);
    // The name of frame `index`, the current one, as getImageName builds it.
    const std::string& frameName(int index);
    bool hasFrame(int index, const std::string& name);
    // What the directory knows of frame `index`: true with the frame found (null: known missing).
    bool knownFrame(int index, engine::SpriteFrame*& frame);
    // Notes the frame found for `index`, or (null) its miss.
    void noteFrame(int index, engine::SpriteFrame* frame);
    void onAddedToParent() override;
    GameEffect* registry = nullptr;       // set by the registry while it holds the effect
    unsigned long long registryOrder = 0; // its place in the registry's order
    bool setAside = false;                // off the stage, so the registry's walk passes it by
    bool spriteMissing = false;           // a frame was asked for and could not be had
    // Frames (by index) whose miss was logged: kKnownMissing while known missing as of
    // missingAsOf, the frame cache's generation then, kMissedBefore once that changed; a miss is
    // looked up, and logged, once per frame.
    enum : char { kNotMissed, kMissedBefore, kKnownMissing };
    std::vector<char> missingFrames;
    unsigned long long missingAsOf = 0;
    // Frames (by index) found while the sprite was on show, as of foundAsOf, the frame cache's
    // revision then.
    std::vector<engine::SpriteFrame*> foundFrames;
    unsigned long long foundAsOf = 0;
    EffectDirectoryFrames* shared = nullptr; // the directory's, from create()
    std::string unsharedName;
};
