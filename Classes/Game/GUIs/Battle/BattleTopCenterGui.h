#pragma once
// The countdown at the top of the battle screen: 30 s of scouting, then 180 s of fight. The
// battle counts it (BattleCountdown) and acts when it runs out; this panel shows its caption and
// the seconds left, and reads the rest from the battle manager's countdown.
#include "engine/nodes/Layer.h"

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

    virtual void initGui();
    // The caption of a countdown of that kind (BattleCountdown's) just started.
    virtual void showStart(int kind);
    // The seconds left; the label changes only when they do.
    virtual void showTime(long long seconds);
    virtual void updateEffectTheme();

    // The battle manager's countdown (none without a battle manager).
    bool isCounting() const;
    int getKind() const;
    int getLimit() const;
    int getStartTick() const;
    // What the time label shows.
    const std::string& getTimeText() const { return timeText; }
    // The caption's key ("START_AFTER" or "END_AFTER").
    const std::string& getCaption() const { return captionText; }
    // The theme's buff text ("" without a theme).
    const std::string& getThemeText() const { return themeText; }
    // The theme's label is shown (false without the layout).
    bool isThemeShown() const;

protected:
    void setLabel(const char* name, const std::string& text);

    CustomExt::UIWidget* root = nullptr;     // null when the layout could not be read
    CustomExt::UILabel* timeLabel = nullptr; // root's, or null
    std::string timeText;
    long long shownSeconds = -1; // the seconds timeText shows; -1 before the first
    std::string captionText;
    std::string themeText;
};
