#pragma once
// The small count badge the head-up displays put on their buttons.
#include "engine/nodes/Sprite.h"

#include <string>

class LabelBM;

class NotifyIcon : public engine::Sprite {
public:
    static constexpr const char* kPicture = "tarn_gui/NewProject/notify_icon.png";

    static NotifyIcon* create();
    bool init() override;
    // The number as the game writes amounts.
    virtual void setNumber(int n);
    virtual void setText(const std::string& text);
    LabelBM* getLabel() const { return label; }
    std::string typeName() const override { return "NotifyIcon"; }

protected:
    LabelBM* label = nullptr; // a child
};
