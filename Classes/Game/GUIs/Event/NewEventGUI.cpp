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

// ---- opening (the city's top-left panel and its daily popup) ----

#include "engine/base/Log.h"

void NewEventGUI::startDialog() {
    ++openings;
    engine::log("news dialog opened with %d notices", static_cast<int>(messages.size()));
}
