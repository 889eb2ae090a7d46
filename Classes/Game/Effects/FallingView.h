#pragma once
// The snowfall over the city map: flakes of one texture on one batch node, spawned about a
// hundred a second, swaying in step as they fall and recycled once they have faded.
#include "engine/nodes/Node.h"

#include <cstdint>
#include <vector>

namespace engine {
class SpriteBatchNode;
}
class FallingItem;

class FallingView : public engine::Node {
public:
    static constexpr const char* kFlakeFrame = "snow_1.png";
    static constexpr unsigned kBatchCapacity = 29;
    // Two seconds of snow before the view is first drawn.
    static constexpr int kWarmUpSteps = 100;
    static constexpr float kWarmUpStep = 0.02f;
    static constexpr float kSpawnInterval = 0.1f;
    static constexpr int kFlakesPerSpawn = 10;
    static constexpr float kAngleWrap = 36000.f;

    // nullptr when init fails (no flake frame).
    static FallingView* create();
    ~FallingView() override;

    // The bounds from the map scale, the batch node, then the warm-up.
    bool init() override;
    // Snow falls while the view is on stage.
    void onEnter() override;
    void onExit() override;

    void update(float dt) override;
    virtual void updateGenerateItem(float dt);
    virtual void updateMove(float dt);
    virtual void generateItem();
    // Called by an item that has faded out: from activeItems to freeItems, hidden.
    virtual void hideItem(FallingItem* item);
    // The first free item, or a new one; it comes with the reference an item list holds.
    virtual FallingItem* dequeueItem();
    virtual bool isInViewArea(FallingItem* item);

    // Every entry holds a reference on its item.
    std::vector<FallingItem*> activeItems;
    std::vector<FallingItem*> freeItems;
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float fallMax = 0, fallMin = 0;
    float speedMin = 0.8f, speedMax = 1.f;
    float swayMin = -0.2f, swayMax = 0.2f;
    // A child; the parent of all flakes.
    engine::SpriteBatchNode* batch = nullptr;
    float angle = 0;
    float spawnTimer = 0;

    std::string typeName() const override { return "FallingView"; }
    void describe(std::string& out) const override;

private:
    // A fresh number in [0, 1), from the system library's generator.
    static double rnd();
};
