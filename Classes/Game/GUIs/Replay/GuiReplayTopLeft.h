#pragma once
// The defender at the top left of a replay.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class GuiReplayTopLeft : public engine::Layer {
public:
    static GuiReplayTopLeft* create() { return engine::create<GuiReplayTopLeft>(); }
    std::string typeName() const override { return "GuiReplayTopLeft"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/replay_topleft.json";

    virtual void initGui();

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
