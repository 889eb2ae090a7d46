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
    static constexpr const char* kCaptionKey = "TIME_REMAIN";

    virtual void initGui();
    // duration in seconds from startTick.
    virtual void setTime(long duration, int startTick);
    // One replay tick.
    virtual void loop();
    virtual void updateEffectTheme();

    long getDuration() const { return duration; }
    int getStartTick() const { return startTick; }
    // The seconds and the text the time label shows (-1 and "" before the first loop).
    long long getRemaining() const { return remaining; }
    const std::string& getTimeText() const { return timeText; }
    // What the caption, time and theme labels show ("" without the layout).
    std::string getLabelText(const std::string& name) const;
    bool isThemeShown() const;

protected:
    CustomExt::UIWidget* root = nullptr; // null when the layout could not be read
    long duration = 0;
    int startTick = 0;
    long long remaining = -1;
    std::string timeText;
};
