#pragma once
// The top-clan tutorial dialog of the clan tournament: shows the top clan's picture, fetched by
// address (TopClanImageLoader).
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace engine {
class Sprite;
}

class TopClanTutorialDialog : public BasePopupDialog, public DialogInstance<TopClanTutorialDialog> {
public:
    static constexpr int kPictureTag = 141;

    static TopClanTutorialDialog* create() { return createDialog<TopClanTutorialDialog>(); }
    bool init() override;

    // Shows the picture; none changes nothing.
    virtual void updateImage(engine::Sprite* sprite);

    engine::Node* getPictureArea() const { return pictureArea; }
    std::string typeName() const override { return "TopClanTutorialDialog"; }

private:
    engine::Node* pictureArea = nullptr;
};
