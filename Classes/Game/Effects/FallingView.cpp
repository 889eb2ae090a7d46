/*
 * Spawns, moves and recycles the snow flakes. Each update first starts new flakes at random points
 * and then moves the ones still falling. A flake that reaches its end height rests and fades by
 * its own actions while it stays in activeItems, then comes back through hideItem() to freeItems,
 * where the next spawn looks before it makes a new one. Each list entry owns one reference, which
 * moves along with the flake.
 */
#include "Game/Effects/FallingView.h"

#include "Game/Effects/FallingItem.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/textures/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Start points and fall distances on an unscaled map.
constexpr double kXMax = 3100, kYMin = 500, kYMax = 3000;
// Lengths of a fall, not heights: the end height is the start height minus a value from this
// range.
constexpr double kFallMax = 800, kFallMin = 300;
constexpr double kScaleMin = 0.8, kScaleRange = 0.6;
// Multiplied by a flake's sway of -0.2 to 0.2, this gives a swing of at most 200 units to either
// side.
constexpr float kSwayReach = 1000.f;
constexpr float kFallSpeed = 200.f;
constexpr float kTurnDegrees = 180.f;
// The fall covers two thirds of this height, so a flake ends at a third of its size.
constexpr float kShrinkHeight = 1.5f;
} // namespace

FallingView* FallingView::create() { return engine::create<FallingView>(); }

FallingView::~FallingView() {
    // Items may outlive us in their sprites' fade-outs: they must not call back.
    for (auto* list : {&activeItems, &freeItems})
        for (FallingItem* item : *list) {
            // Clearing the pointer turns a late hide() into a no-op, and stopping the actions
            // keeps a pending fade-out from getting that far.
            item->view = nullptr;
            item->sprite->stopAllActions();
            item->release();
        }
}

// lrand48() returns 0 to 2147483647, so dividing by 2147483648 gives a result that stays below 1.
double FallingView::rnd() { return lrand48() * (1.0 / 2147483648.0); }

bool FallingView::init() {
    if (!Node::init()) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kFlakeFrame);
    batch = engine::SpriteBatchNode::createWithSpriteFrame(frame, kBatchCapacity);
    if (!batch) {
        engine::log("FallingView: no snow without the frame %s", kFlakeFrame);
        return false;
    }
    // The scale is read once here, so flakes keep these bounds even if the map scale changes
    // later.
    const double scale = MapMgr::scale;
    xMin = 0;
    xMax = static_cast<int32_t>(kXMax * scale);
    yMin = static_cast<int32_t>(kYMin * scale);
    yMax = static_cast<int32_t>(kYMax * scale);
    fallMax = static_cast<float>(kFallMax * scale);
    fallMin = static_cast<float>(kFallMin * scale);
    batch->setPosition(engine::Vec2(0, 0));
    addChild(batch);
    // Needs the bounds and the batch node set above, since each step may spawn flakes and moves
    // them 0.02 seconds on.
    for (int i = 0; i < kWarmUpSteps; ++i) update(kWarmUpStep);
    return true;
}

void FallingView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void FallingView::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void FallingView::update(float dt) {
    // Spawning comes before moving because a flake's sprite gets its position only in
    // updateMove(); a reused one would otherwise spend a frame where it last landed.
    updateGenerateItem(dt);
    updateMove(dt);
}

void FallingView::updateGenerateItem(float dt) {
    // At most one batch per call, and time beyond the interval is dropped: a frame of one second
    // yields 10 flakes, not 100.
    if (spawnTimer + dt >= kSpawnInterval) {
        spawnTimer = 0;
        for (int i = 0; i < kFlakesPerSpawn; ++i) generateItem();
    } else {
        spawnTimer += dt;
    }
}

FallingItem* FallingView::dequeueItem() {
    if (!freeItems.empty()) {
        FallingItem* item = freeItems.front();
        freeItems.erase(freeItems.begin());
        return item;
    }
    FallingItem* item = FallingItem::create(this);
    // create() returns an autoreleased item; this reference is the one the list entry will own. A
    // reused item already carries it over from freeItems.
    if (item) item->retain();
    return item;
}

void FallingView::generateItem() {
    FallingItem* item = dequeueItem();
    if (!item) return;
    // A sheet loaded again may bring the frame on another texture, which the batch cannot draw.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kFlakeFrame);
    if (frame && frame->getTexture() == batch->getTexture()) item->sprite->setDisplayFrame(frame);
    item->startX = static_cast<float>(xMin + rnd() * (xMax - xMin));
    item->startY = static_cast<float>(yMin + rnd() * (yMax - yMin));
    // On a map scale of 1 a flake starting at 1000 ends somewhere between 700 and 200.
    item->endY = static_cast<float>(item->startY - (fallMin + rnd() * (fallMax - fallMin)));
    item->speed = static_cast<float>(speedMin + rnd() * (speedMax - speedMin));
    item->sway = static_cast<float>(swayMin + rnd() * (swayMax - swayMin));
    item->scale = static_cast<float>(kScaleMin + rnd() * kScaleRange);
    item->paw();
    activeItems.push_back(item);
}

void FallingView::updateMove(float dt) {
    angle += dt;
    // Keeps the angle bounded, so that adding a small dt still registers in a float however long
    // the snow runs.
    if (angle >= kAngleWrap) angle -= kAngleWrap;
    const float c = std::cos(angle);
    for (size_t i = 0; i < activeItems.size(); ++i) {
        FallingItem* item = activeItems[i];
        // Resting and fading flakes stay in the list until hideItem() takes them out.
        if (!item->falling) continue;
        // Computed afresh from startX rather than added up, so the swing never drifts; the cosine
        // is shared, which keeps the flakes in step.
        item->x = item->startX + c * kSwayReach * item->sway;
        item->y = item->y - kFallSpeed * item->speed * dt;
        // A fall of 300 gives 450: halfway down the factor is (450 - 150) / 450, two thirds, and
        // at the end it is one third.
        const float h = (item->startY - item->endY) * kShrinkHeight;
        item->sprite->setPosition(engine::Vec2(item->x, item->y));
        item->sprite->setRotation(angle * item->sway * kTurnDegrees);
        // A map scale of 0 leaves no fall to shrink over.
        if (h > 0) item->sprite->setScale((h - (item->startY - item->y)) * item->scale / h);
        // Fires once per fall, because finishFall() clears the falling flag tested above.
        if (item->y <= item->endY) item->finishFall();
    }
}

void FallingView::hideItem(FallingItem* item) {
    if (!item) return;
    // This extra reference becomes the one the freeItems entry owns, or is given back below when
    // the flake is already listed there.
    item->retain(); // the entries below may hold the last references
    for (auto it = activeItems.begin(); it != activeItems.end();) {
        if (*it == item) {
            it = activeItems.erase(it);
            item->release();
        } else {
            ++it;
        }
    }
    item->setVisible(false);
    // Once only: a second hide must not hand the same flake out twice.
    if (std::find(freeItems.begin(), freeItems.end(), item) == freeItems.end())
        freeItems.push_back(item);
    else
        item->release();
}

bool FallingView::isInViewArea(FallingItem*) { return true; }

void FallingView::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " active=" + std::to_string(activeItems.size()) + " free=" + std::to_string(freeItems.size());
}
