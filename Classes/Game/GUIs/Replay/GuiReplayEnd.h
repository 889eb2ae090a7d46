#pragma once
// The replay's result panel: stars, percent, both sides, the loot and the troops used.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class GuiReplayEnd : public engine::Layer {
public:
    static GuiReplayEnd* create() { return engine::create<GuiReplayEnd>(); }
    std::string typeName() const override { return "GuiReplayEnd"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/GuiReplayEnd.json";

    virtual void initGUI();
    virtual void loadResultInfo();
    // Play again (the clouds' callback).
    virtual void replay();

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
