#pragma once
// The replay's panels behind ReplayPanelsView: the end panel, the time, speed and two side panels
// on the game screen, the popup of the attacks since the last visit, and the report window's
// lists. It holds one reference to each panel it made; a reset of the process lets go of any it
// still holds.
#include "Game/Views/ReplayPanelsView.h"

class BeenAttackedGui;
class GuiReplayBottomRight;
class GuiReplayEnd;
class GuiReplayTopLeft;
class GuiReplayTopRight;
class GuiTimeReplayBattle;

class ReplayPanels : public ReplayPanelsView {
public:
    // Where the panels go on the game screen.
    static constexpr int kPanelZ = 100000;
    static constexpr int kSpeedPanelZ = 100001;

    // The one the screens install.
    static ReplayPanels& shared();

    void hideAllGuiReplay() override;
    void showReplayEndGui() override;
    void showGuiTimeReplay() override;
    void showGuiBottomRight() override;
    void showGuiTopLeft() override;
    void showGuiTopRight() override;
    void setReplayTime(long duration, int startTick) override;
    void loopReplayTime() override;
    void hideReplayTime() override;
    void setReplaySpeedText(int speed) override;
    void showPlayAgainButton() override;
    void hideReplayTopLeft() override;
    void hideReplayTopRight() override;
    void updateReplayResource() override;

    void makeBeenAttackedPopup() override;
    void dropBeenAttackedPopup() override;
    void setNewAttacks(const std::vector<LogBattleData>* cityAttacks,
                       const std::vector<LogBattleData>* islandAttacks) override;

    void setReportListsToUpdate() override;
    void closeReportWindow() override;

    GuiReplayEnd* getEndGui() const { return endGui; }
    GuiTimeReplayBattle* getTimeGui() const { return timeGui; }
    GuiReplayBottomRight* getBottomRightGui() const { return bottomRightGui; }
    GuiReplayTopLeft* getTopLeftGui() const { return topLeftGui; }
    GuiReplayTopRight* getTopRightGui() const { return topRightGui; }
    BeenAttackedGui* getBeenAttackedGui() const { return beenAttackedGui; }
    // Holds a result panel made elsewhere (one reference) in place of the one it holds, which it
    // lets go of without closing; null holds none.
    void keepEndGui(GuiReplayEnd* panel);

    // Lets go of every panel without touching the scene (the process is being reset).
    void forgetAll();

private:
    // Closes and lets go of one panel.
    template <class Panel> static void dropPanel(Panel*& panel);

    BeenAttackedGui* beenAttackedGui = nullptr; // one reference each, or null
    GuiReplayEnd* endGui = nullptr;
    GuiTimeReplayBattle* timeGui = nullptr;
    GuiReplayBottomRight* bottomRightGui = nullptr;
    GuiReplayTopLeft* topLeftGui = nullptr;
    GuiReplayTopRight* topRightGui = nullptr;
};
