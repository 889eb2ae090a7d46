#pragma once
// The attacker at the top right of a replay, with the loot taken so far.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class GuiReplayTopRight : public engine::Layer {
public:
    static GuiReplayTopRight* create() { return engine::create<GuiReplayTopRight>(); }
    std::string typeName() const override { return "GuiReplayTopRight"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/replay_topright.json";

    virtual void initGui();
    // The loot taken so far, from the battle manager.
    virtual void updateResource();

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
