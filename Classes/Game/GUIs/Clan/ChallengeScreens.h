#pragma once
// The challenge's screens behind ChallengeView: the city's chat panel and the member dialog.
#include "Game/Views/ChallengeView.h"

class ChallengeScreens : public ChallengeView {
public:
    void setChallengeRows(const std::vector<DataChallenge>& rows, bool onlyInTab) override;
    void showChallengeTab() override;
    void showChallengeButton(bool shown) override;
    void showChatBadge() override;
    void showChallengeMembers(const std::vector<InGameDunmarchUser>& members) override;
};
