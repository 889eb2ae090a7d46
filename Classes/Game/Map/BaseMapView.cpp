/*
 * Puts sprites and effects on the map, keeps the batch nodes that draw them, and draws or dumps
 * the cell grid for debugging. Both ways of adding an effect end in the sprite overload, which
 * hangs the sprite either on the map or in a batch from batchNodes. The grid helpers walk the
 * cells by width and height and place what they show through isoToPoint, so a subclass with its
 * own projection moves them too. Building ids are read from areaMap.
 */
#include "Game/Map/BaseMap.h"

#include "Engine/GUI/NodePlacing.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Map/PathFinding/AStarNode.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"

#include <string>

bool BaseMap::init() {
    if (!CLayerPinchZoom::init()) return false;
    setTouchEnabled(true);
    return true;
}

void BaseMap::onEnter() {
    CLayerPinchZoom::onEnter();
    scheduleUpdate();
}

void BaseMap::onExit() {
    // Drops every selector, not just the update. The scheduleUpdate in onEnter brings back only
    // the update, so any other timer has to be scheduled anew after a return to the stage.
    unscheduleAllSelectors();
    // Fingers down now will never be reported up to a layer off the stage.
    clearTouches();
    CLayerPinchZoom::onExit();
}

// The layer's own set-up again (window-sized, anchored); the camera's bounds stay.
void BaseMap::loadMap() { engine::Layer::init(); }

void BaseMap::touchDelegateRetain() { retain(); }

void BaseMap::touchDelegateRelease() { release(); }

void BaseMap::addEffect(FramesEffect* effect, bool batched, int zOrder, const std::string& shaderKey) {
    // A null effect and an effect without a sprite take the same early return, which is why the
    // log call checks the pointer once more.
    engine::Sprite* sprite = effect ? effect->getSprite() : nullptr;
    if (!sprite) {
        engine::log("BaseMap: effect %s has no sprite to put on the map", effect ? effect->getDirectory().c_str() : "");
        return;
    }
    addEffect(sprite, batched, zOrder, shaderKey);
    sprite->setVisible(effect->isVisible());
    sprite->setPosition(effect->getPosition());
}

void BaseMap::addEffect(engine::Sprite* sprite, bool batched, int zOrder, const std::string& shaderKey) {
    if (!sprite) return;
    if (batched) {
        engine::SpriteBatchNode* batch = addBatchNodeForTexture(sprite->getTexture(), shaderKey);
        if (batch) {
            fr::putUnder(batch, sprite, zOrder);
            sprite->setShaderProgramKey(shaderKey);
            return;
        }
        engine::log("BaseMap: no batch for %s, put on the map", sprite->getSourceName().c_str());
    }
    // Reached by unbatched sprites and by batched ones that got no batch: the sprite is still
    // shown, as a direct child of the map.
    fr::putUnder(this, sprite, zOrder);
    sprite->setShaderProgramKey(shaderKey);
}

engine::SpriteBatchNode* BaseMap::addBatchNodeForTexture(engine::Texture2D* texture, const std::string& shaderKey) {
    if (!texture) {
        engine::log("BaseMap: no texture to batch on");
        return nullptr;
    }
    // Texture and shader key must both match, because a batch draws all its sprites with one
    // texture and one shader.
    for (engine::SpriteBatchNode* batch : batchNodes)
        if (batch->getTexture() == texture && batch->getShaderProgramKey() == shaderKey) return batch;
    engine::log("Total batchNode: %d", static_cast<int>(batchNodes.size()));
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(texture, kBatchCapacity);
    if (!batch) return nullptr;
    // The list holds its own reference next to the one from addChild, so its pointers stay valid
    // if a batch is taken off the map. Whoever drops an entry must release it.
    batch->retain();
    batchNodes.push_back(batch);
    addChild(batch, kBatchZOrder);
    batch->setShaderProgramKey(shaderKey);
    return batch;
}

void BaseMap::resetBatchNodeTroop() {
    // Only the sprites go. The batches stay listed and on the map, so the next sprite with the
    // same texture and key finds its batch again.
    for (engine::SpriteBatchNode* batch : batchNodes) batch->removeAllChildrenWithCleanup(true);
}

void BaseMap::draw() {
    CLayerPinchZoom::draw();
    if (!drawGrid) return;
    // The draw colour is shared state: give it back as found.
    const engine::Color4F before = engine::DrawPrimitives::getDrawColor();
    engine::DrawPrimitives::setDrawColor4F(1, 0, 0, 1);
    // The upper bound is inclusive because n cells have n + 1 edges: a width of 132 gives 133
    // lines, x = 0 to 132.
    for (int x = 0; x <= width; ++x) engine::DrawPrimitives::drawLine(isoToPoint(x, 0), isoToPoint(x, height));
    for (int y = 0; y <= height; ++y) engine::DrawPrimitives::drawLine(isoToPoint(0, y), isoToPoint(width, y));
    engine::DrawPrimitives::setDrawColor4F(before.r, before.g, before.b, before.a);
}

void BaseMap::updateScreenViewRect() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // Two opposite corners give the whole rectangle. At scale 0.5 a visible width of 1000 covers
    // 2000 map units.
    const engine::Vec2 low = screenToLocation(origin);
    const engine::Vec2 high = screenToLocation(origin + engine::Vec2(visible.width, visible.height));
    screenViewRect = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

int BaseMap::cellBuildingId(int x, int y) const {
    // A missing areaMap and a missing node both read as -1, so the dumps below also work before
    // there is a graph.
    const AStarNode* node = areaMap ? areaMap->getNode(x, y) : nullptr;
    return node ? node->buildingId : -1;
}

bool BaseMap::trace() const { return trace(engine::FileUtils::getInstance()->getWritablePath() + kTraceFile); }

bool BaseMap::trace(const std::string& path) const {
    if (path.empty()) {
        engine::log("BaseMap: no file to trace the grid to");
        return false;
    }
    std::string out;
    // One text line per y, one pair per x: a cell of type 2 without a building prints as (2,-1).
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            out += "(" + std::to_string(getIsoType(x, y)) + "," + std::to_string(cellBuildingId(x, y)) + ")";
        out += "\n";
    }
    if (engine::FileUtils::getInstance()->writeStringToFile(out, path)) return true;
    engine::log("BaseMap: could not write the grid to %s", path.c_str());
    return false;
}

void BaseMap::showMatrixOfValue() {
    // Shown again, the labels replace the old ones instead of piling up.
    std::vector<engine::Node*> old;
    // Collect first, remove afterwards: removeChild changes the very list this loop walks.
    for (engine::Node* child : getChildren())
        if (child->getTag() == kMatrixLabelTag) old.push_back(child);
    for (engine::Node* child : old) removeChild(child, true);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::LabelTTF* label = engine::LabelTTF::create(std::to_string(cellBuildingId(x, y)), "Arial", 10);
            if (!label) continue;
            label->setPosition(isoToPoint(x, y));
            addChild(label, kMatrixLabelZOrder, kMatrixLabelTag);
        }
    }
}
