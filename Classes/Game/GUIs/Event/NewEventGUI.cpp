#include "Game/GUIs/Event/NewEventGUI.h"

NewEventGUI::~NewEventGUI() { resetData(); }

void NewEventGUI::resetData() {
    for (engine::Ref*& picture : pictures) {
        if (picture) picture->release();
        picture = nullptr;
    }
}

void NewEventGUI::setTab(engine::Ref* picture, int index) {
    if (index < 0 || index >= kPictureSlots) return;
    if (picture) picture->retain();
    if (pictures[index]) pictures[index]->release();
    pictures[index] = picture;
}

engine::Ref* NewEventGUI::getTab(int index) const {
    return index >= 0 && index < kPictureSlots ? pictures[index] : nullptr;
}
