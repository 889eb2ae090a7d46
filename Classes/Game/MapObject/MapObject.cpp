#include "Game/MapObject/MapObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"

MapObject::~MapObject() {
    // A bar still pointing here (closing, or left open) must not call into a dead object.
    if (ObjectDialog* bar = ObjectDialog::getCurInstance()) bar->forgetObject(this);
    removeOtherEffect("");
}

void MapObject::describe(std::string& out) const {
    out += " type=" + type + " state=" + std::to_string(state) + " level=" + std::to_string(level);
    engine::Node::describe(out);
}

ObjectDialog* MapObject::getObjectDialog() const {
    // The bar may have been destroyed and made anew since this object opened it.
    return heldDialog && heldDialog == ObjectDialog::getCurInstance() ? heldDialog : nullptr;
}

void MapObject::showInfo(bool show) {
    // Once another object has taken the bar over, it is that object's to close.
    if (ObjectDialog* bar = getObjectDialog())
        if (bar->getMapObject() == this) bar->closeDialog();
    heldDialog = nullptr;
    if (!canShowInfo || !show) return;
    ObjectDialog* bar = ObjectDialog::getInstance();
    if (!bar) return;
    bar->setListener(this);
    bar->startDialog();
    heldDialog = bar;
}

bool MapObject::checkValid() const { return MapMgr::getInstance()->checkValidPos(posX, posY, width, height); }

void MapObject::addToMapLogic() {
    moveState = 0;
    MapMgr::getInstance()->updateMapLogic(this, -1);
}

void MapObject::RemoveFromMapLogic() {
    if (moveState != 0) return;
    if (state != kStateNotPlaced) MapMgr::getInstance()->unSetBuilding(this);
    setMoveState(2);
}

void MapObject::setMoveState(int m) { moveState = m; }

bool MapObject::isInside(const engine::Vec2& cell) const {
    if (!isEnabled) return false;
    return cell.x >= posX && cell.x < posX + width && cell.y >= posY && cell.y < posY + height;
}

void MapObject::setPosition(int x, int y) {
    if (!isEnabled) return;
    posX = x;
    posY = y;
    if (BaseMap* map = MapMgr::getInstance()->getCityMap()) engine::Node::setPosition(map->isoToPoint(x, y));
}

void MapObject::setSelected(bool on) {
    selected = on;
    showInfo(on);
}

void MapObject::sendMoveObj(const std::string& objectType, int objectId, int x, int y) {
    if (GameDataMgr::isEditMode) return;
    ServerCommunication::getInstance()->sendMoveObj(objectType, objectId, x, y);
}

void MapObject::putToQueueEdit(engine::Ref*, unsigned) { SortBuildingGUI::getInstance()->putToQueue(this); }

int MapObject::getMaxLevel() const { return JsonMgr::getInstance()->getMaxLevel(type); }

engine::Node* MapObject::getDisplayNode() {
    if (!displayNode) {
        displayNode.reset(engine::Node::create());
        displayNode->setName("display");
        addChild(displayNode.get());
    }
    return displayNode.get();
}

namespace {
// Effects drawn larger than their frames.
bool enlarged(const std::string& name) { return name == "HP_DEF" || name == "HP_TROOP"; }
constexpr float kEnlargedScale = 1.4f;
} // namespace

void MapObject::addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                               float opacity, bool) {
    if (!displayNode || hasEffect(name)) return;
    auto* effect = new FramesEffect();
    effect->setName(name);
    effect->create(name, frames, -1);
    if (enlarged(name)) effect->setScale(kEnlargedScale);
    if (opacity >= 0 && opacity <= 255) effect->setOpacity(static_cast<uint8_t>(opacity));
    // A child of the object rather than of the map: it goes with the object whichever of the
    // two is torn down first, and the depth keeps it over the picture.
    addChild(effect, depth);
    effect->setPosition(displayNode->getPosition() + offset);
    effect->retain();
    otherEffects.push_back(effect);
    GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
}

bool MapObject::hasEffect(const std::string& name) const {
    for (FramesEffect* e : otherEffects)
        if (e->getName() == name) return true;
    return false;
}

void MapObject::removeOtherEffect(const std::string& name) {
    std::vector<FramesEffect*> kept;
    for (FramesEffect* e : otherEffects) {
        if (!name.empty() && e->getName() != name) {
            kept.push_back(e);
            continue;
        }
        if (GameEffect* registry = e->getRegistry())
            registry->removeEffect(e);
        else
            e->destroy();
        e->release();
    }
    otherEffects.swap(kept);
}
