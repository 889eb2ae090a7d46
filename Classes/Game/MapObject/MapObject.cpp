#include "Game/MapObject/MapObject.h"

#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"

MapObject::~MapObject() {
    // A bar still pointing here (closing, or left open) must not call into a dead object.
    if (ObjectDialog* bar = ObjectDialog::getCurInstance()) bar->forgetObject(this);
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

void MapObject::upgrade(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    upgradeOption = button && button->getTag() == ObjectDialog::kTagElixirUpgrade ? 1 : 0;
}

bool MapObject::checkValid() const { return MapMgr::getInstance()->checkValidPos(this); }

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
