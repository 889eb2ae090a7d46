#pragma once
// The tournament's screens behind TournamentView: the window with its brackets, the roster, the
// tutorial, the congratulation and the prize form.
#include "Game/Views/TournamentView.h"

class TournamentScreens : public TournamentView {
public:
    void showTournament(bool withDates) override;
    void updateData() override;
    void updateMemberList(bool locked) override;
    void showTutorial() override;
    void showRegisterReceiveGift() override;
    void showCongratulation(int mailId, int rank) override;
};
