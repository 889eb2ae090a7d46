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

    // Reads the layout once, then fills the attacker's side from the battle and replay managers
    // (again on every call).
    virtual void initGui();
    // The loot taken so far, from the battle manager.
    virtual void updateResource();

    CustomExt::UIWidget* getRoot() const { return root; }
    // What the label of that name shows ("" when there is none).
    std::string getLabelText(const std::string& name) const;
    // The widget and every parent up to the panel are visible.
    bool isWidgetShown(const std::string& name) const;
    // The clan badge in "panel_icon", or null.
    engine::Node* getClanBadge() const;

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
