#pragma once
// The battle's screens behind BattleHudView: the head-up display (BattleGui and its panels) and
// the result screen (BattleGuiEnd). One head-up display is made by the battle manager's
// initGui and lives as long as that manager; one result screen is kept between battles while
// it has the layout the next battle ends on. Both are held by an instance of their own, so a
// process reset lets them go; this view only finds them.
#include "Game/Views/BattleHudView.h"

class BattleGui;
class BattleGuiEnd;

class BattleHud : public BattleHudView {
public:
    // The result screen's place on the game screen, over the battle.
    static constexpr int kResultScreenZ = 10;

    // The head-up display, or null before initGui.
    static BattleGui* gui();
    // The result screen, or null before the first result.
    static BattleGuiEnd* resultScreen();

    void initGui() override;
    void removeScreens() override;
    void releaseScreens() override;

    void showBattleGuis(int state, bool hideNext) override;
    void showBattleGui() override;
    void hideBattleGui() override;
    void showRockMazeBattleGui() override;
    void stepTroopShop() override;
    void showDarkElixir(bool shown) override;
    void showAresSword(bool shown, bool enabled) override;
    void setEndButtonEnabled(bool enabled) override;
    void setNextButtonVisible(bool visible) override;
    void setHomeButtonVisible(bool visible) override;
    bool isSearching() const override;
    void endGame() override;

    void showOpponent(const std::string& name, int gold, int elixir, int trophiesWin, int trophiesLose,
                      int darkElixir) override;
    void showLoot(int gold, int elixir, int darkElixir) override;
    void showRoseSeeds() override;
    void showGoatFood() override;
    void showTheme() override;

    void showCountdown(int kind) override;
    void showCountdownTime(long long seconds) override;
    void setCountdownVisible(bool visible) override;

    void showDestruction() override;
    void showPercent(int percent) override;
    void playStarEffect(int star) override;
    void showStar(int star) override;

    void showArmy(const std::vector<TroopStruct>& army) override;
    void subTroop(const std::string& code, int n) override;
    void showOlympusPack() override;

    void keepResultScreenFor(int state) override;
    void showResultScreen(int state) override;
    void hideResultScreen() override;
};
