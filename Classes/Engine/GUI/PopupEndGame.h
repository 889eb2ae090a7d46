#pragma once
#include "Engine/GUI/framework/Popup.h"

// The end-of-game popup (popup 2001): a background with a replay and a back-to-menu button,
// either of which hides it.
class PopupEndGame : public fr::Popup {
public:
    static constexpr const char* kBackground = "bg/popup.png";
    static constexpr const char* kReplayPicture = "btn_play_popup.png";
    static constexpr const char* kMenuPicture = "btn_highscore_popup.png";

    static PopupEndGame* create();
    bool init() override;
    void onReplayAction(engine::Ref* sender, unsigned event);
    void onBackToMenuAction(engine::Ref* sender, unsigned event);
    std::string typeName() const override { return "PopupEndGame"; }
};
