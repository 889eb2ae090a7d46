#pragma once
// What the replay asks of its panels and result, of the popup of the attacks since the last visit
// and of the report window that lists the battle logs.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
//
// The panels are made once each on their first show and kept until hideAllGuiReplay; an
// operation on a panel that is not made does nothing.
#include "Engine/Utility/GameProvider.h"

#include <vector>

struct LogBattleData;

class ReplayPanelsView : public GameProvider<ReplayPanelsView> {
public:
    virtual ~ReplayPanelsView() = default;

    // ---- the panels on the game screen ------------------------------------------------------
    // Closes and lets go of every panel.
    virtual void hideAllGuiReplay() {}
    // Each made once, put in its place on the game screen and shown.
    virtual void showReplayEndGui() {}
    virtual void showGuiTimeReplay() {}
    virtual void showGuiBottomRight() {}
    virtual void showGuiTopLeft() {}
    virtual void showGuiTopRight() {}
    // The time panel: the playback's length in seconds from its first tick; one logic tick; away.
    virtual void setReplayTime(long, int) {}
    virtual void loopReplayTime() {}
    virtual void hideReplayTime() {}
    // The speed panel: the speed it shows; play-again in place of the speed button.
    virtual void setReplaySpeedText(int) {}
    virtual void showPlayAgainButton() {}
    // The two sides' panels: away; the attacker's loot so far.
    virtual void hideReplayTopLeft() {}
    virtual void hideReplayTopRight() {}
    virtual void updateReplayResource() {}

    // ---- the popup of the attacks since the last visit -------------------------------------
    // Made with the replay manager and kept until it ends.
    virtual void makeBeenAttackedPopup() {}
    virtual void dropBeenAttackedPopup() {}
    // The new city and island attacks, which stay the caller's; the popup opens once it holds both.
    virtual void setNewAttacks(const std::vector<LogBattleData>*, const std::vector<LogBattleData>*) {}

    // ---- the report window ------------------------------------------------------------------
    // Its defence and attack lists read the logs again when next shown.
    virtual void setReportListsToUpdate() {}
    // The open window goes (the revenge was asked from it).
    virtual void closeReportWindow() {}
};
