#pragma once
// What the challenge manager asks of the chat panel's challenge tab and of the member dialog.
// Installed by the screens at launch; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"
#include "Game/ClanWar/DataChallenge.h"
#include "Game/Network/Social/SocialRecords.h"

#include <vector>

class ChallengeView : public GameProvider<ChallengeView> {
public:
    virtual ~ChallengeView() = default;

    // The tab's rows become these; the table reloads when the panel is on the running screen
    // (and, with `onlyInTab`, in its challenge tab).
    virtual void setChallengeRows(const std::vector<DataChallenge>&, bool /*onlyInTab*/) {}
    // The panel turns to its challenge tab.
    virtual void showChallengeTab() {}
    // The chat panel's challenge tab button.
    virtual void showChallengeButton(bool) {}
    // The chat panel's badge.
    virtual void showChatBadge() {}
    // The member dialog takes a clan's members (15030) and opens with them.
    virtual void showChallengeMembers(const std::vector<InGameDunmarchUser>&) {}
};
