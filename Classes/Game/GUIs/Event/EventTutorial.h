#pragma once
// The event-tutorial dialog: its picture is fetched by address (ImageLoader) and shown when it
// arrives; until then a loading mark shows and the buttons do nothing.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace engine {
class Sprite;
}

class EventTutorial : public BasePopupDialog, public DialogInstance<EventTutorial> {
public:
    static constexpr int kPictureTag = 141;

    static EventTutorial* create() { return createDialog<EventTutorial>(); }
    bool init() override;

    // Shows the picture (none: only ends the wait).
    virtual void updateImage(engine::Sprite* sprite);

    engine::Node* getPictureArea() const { return pictureArea; }
    engine::Node* getLoadingMark() const { return loadingMark; }
    bool areButtonsEnabled() const { return buttonsEnabled; }
    std::string typeName() const override { return "EventTutorial"; }

private:
    engine::Node* pictureArea = nullptr;
    engine::Node* loadingMark = nullptr;
    bool buttonsEnabled = false;
};
