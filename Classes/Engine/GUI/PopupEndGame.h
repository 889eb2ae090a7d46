#pragma once
#include "Engine/GUI/framework/Popup.h"

// The end-of-game popup (popup 2001).
class PopupEndGame : public fr::Popup {
public:
    static PopupEndGame* create();
    std::string typeName() const override { return "PopupEndGame"; }
};
