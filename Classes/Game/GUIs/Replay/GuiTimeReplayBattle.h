#pragma once
// The replay clock: the time left of the recording, counted in battle ticks.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class GuiTimeReplayBattle : public engine::Layer {
public:
    static GuiTimeReplayBattle* create() { return engine::create<GuiTimeReplayBattle>(); }
    std::string typeName() const override { return "GuiTimeReplayBattle"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleGui_Center.json";

    virtual void initGui();
    // duration in seconds from startTick.
    virtual void setTime(long duration, int startTick);
    // One replay tick.
    virtual void loop();
    virtual void updateEffectTheme();

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
};
