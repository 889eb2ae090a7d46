#pragma once
// The replay speed button (1X, 2X) and, at the end of the recording, play again.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt
namespace fr {
class Button;
}

class GuiReplayBottomRight : public engine::Layer {
public:
    static GuiReplayBottomRight* create() { return engine::create<GuiReplayBottomRight>(); }
    std::string typeName() const override { return "GuiReplayBottomRight"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/replay_bottomright.json";
    static constexpr const char* kSpeedButtonName = "btnNextSpeed";
    static constexpr const char* kPlayAgainButtonName = "buttonPlayAgain";
    // The fastest playback; doubling past it starts again at 1.

    // Reads and wires the layout once; shows the speed button with the current speed.
    virtual void initGui();
    virtual void setTextSpeed(int speed);
    virtual void onNextSpeed(engine::Ref* sender, unsigned event);
    virtual void showPlayAgainButton();
    // This panel and the result go, the clouds close, and the result panel plays again.
    virtual void onPlayAgainClick(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* getRoot() const { return root; }
    std::string getLabelText(const std::string& name) const;
    // The widget and every parent up to the panel are visible.
    bool isWidgetShown(const std::string& name) const;
    fr::Button* getSpeedButton() const { return speedButton; }
    fr::Button* getPlayAgainButton() const { return playAgainButton; }

protected:
    CustomExt::UIWidget* root = nullptr;   // null when the layout could not be read
    fr::Button* speedButton = nullptr;     // hosted by the layout, or null
    fr::Button* playAgainButton = nullptr; // hosted by the layout, or null
};
