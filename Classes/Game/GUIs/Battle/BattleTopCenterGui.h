#pragma once
// The countdown at the top of the battle screen: 30 s of scouting, then 180 s of fight, counted
// in battle ticks. It starts the fight and ends it on time through the battle manager.
#include "engine/nodes/Layer.h"

#include <cstdint>
#include <string>

namespace CustomExt {
class UILabel;
class UIWidget;
} // namespace CustomExt

class BattleTopCenterGui : public engine::Layer {
public:
    static BattleTopCenterGui* create() { return engine::create<BattleTopCenterGui>(); }
    std::string typeName() const override { return "BattleTopCenterGui"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleGui_Center.json";
    static constexpr int KIND_SCOUTING = 0;
    static constexpr int KIND_FIGHT = 1;

    virtual void initGui();
    // Scouting: 30 s from the current tick.
    virtual void startWait();
    // The fight: 180 s from the current tick.
    virtual void startBattle();
    // One battle tick: at 0 scouting starts the fight, the fight calls endTime.
    virtual void loop();
    // The countdown stops.
    virtual void reset();
    virtual void updateEffectTheme();

    bool isCounting() const { return startTime != 0; }
    int getKind() const { return kind; }
    int getLimit() const { return limit; }
    int getStartTick() const { return startTick; }
    // What the time label shows.
    const std::string& getTimeText() const { return timeText; }
    // The caption's key ("START_AFTER" or "END_AFTER").
    const std::string& getCaption() const { return captionText; }
    // The theme's buff text ("" without a theme).
    const std::string& getThemeText() const { return themeText; }
    // The theme's label is shown (false without the layout).
    bool isThemeShown() const;

protected:
    void start(int seconds, int countdownKind, const char* caption);
    void setLabel(const char* name, const std::string& text);

    CustomExt::UIWidget* root = nullptr;     // null when the layout could not be read
    CustomExt::UILabel* timeLabel = nullptr; // root's, or null
    int limit = 0;
    int64_t startTime = 0; // whole seconds of the synchronised clock; 0: no countdown
    int kind = KIND_SCOUTING;
    int startTick = 0;
    std::string timeText;
    long long shownSeconds = -1; // the seconds timeText shows; -1 before the first
    std::string captionText;
    std::string themeText;
};
