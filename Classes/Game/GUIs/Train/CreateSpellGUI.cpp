#include "Game/GUIs/Train/CreateSpellGUI.h"

#include "Game/MapObject/SpellFactoryObject.h"

void CreateSpellGUI::setBuilding(SpellFactoryObject* shown) {
    factory = shown;
    ++refreshed.training;
    ++refreshed.listItem;
    ++refreshed.quickFinish;
}

engine::Node* CreateSpellGUI::getPanel() {
    if (!panel) panel.reset(engine::Node::create());
    return panel.get();
}
