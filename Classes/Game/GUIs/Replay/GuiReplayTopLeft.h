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

    // Reads the layout once, then fills the defender's side (again on every call).
    virtual void initGui();

    CustomExt::UIWidget* getRoot() const { return root; }
    std::string getLabelText(const std::string& name) const;
    bool isWidgetShown(const std::string& name) const;
    engine::Node* getClanBadge() const;

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
