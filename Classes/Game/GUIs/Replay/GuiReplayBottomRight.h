#pragma once
// The replay speed button (1X, 2X) and, at the end of the recording, play again.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class GuiReplayBottomRight : public engine::Layer {
public:
    static GuiReplayBottomRight* create() { return engine::create<GuiReplayBottomRight>(); }
    std::string typeName() const override { return "GuiReplayBottomRight"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/replay_bottomright.json";

    virtual void initGui();
    virtual void setTextSpeed(int speed);
    virtual void showPlayAgainButton();

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
