#pragma once
// What the tournament manager asks of the tournament screens: the window and its brackets, the
// roster, the tutorial, the champion's congratulation and the prize form. Installed by the
// screens; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

class TournamentView : public GameProvider<TournamentView> {
public:
    virtual ~TournamentView() = default;

    // Opens the tournament window; withDates: the rounds' dates are shown.
    virtual void showTournament(bool /*withDates*/) {}
    // The open window shows the bracket and the bets again.
    virtual void updateData() {}
    // The open roster shows the choice again; locked: it can no longer be changed.
    virtual void updateMemberList(bool /*locked*/) {}
    virtual void showTutorial() {}
    virtual void showRegisterReceiveGift() {}
    // The congratulation for the reward mail, with the clan's final rank.
    virtual void showCongratulation(int /*mailId*/, int /*rank*/) {}
};
