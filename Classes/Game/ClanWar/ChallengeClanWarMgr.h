#pragma once
// The clan challenges: the own clan's one challenge and those it received, kept from the state
// reply (15029) and the broadcasts (15032 to 15038); the rows of the chat panel's challenge tab.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/ClanWar/DataChallenge.h"

#include <string>
#include <vector>

class MessageBuffer;

class ChallengeClanWarMgr : public ManagerInstance<ChallengeClanWarMgr> {
public:
    virtual ~ChallengeClanWarMgr() = default;

    // Requests: the state (15029), a refusal (15031 with byte 0), the own challenge cancelled
    // (15036).
    void getClanBattleChallenge();
    void sendRejectChallenge(int clanId);
    void sendCancelChallenge();

    // The own clan's detail arrived in the own city: during the challenge days the tab's button
    // shows and the state is asked for; otherwise the button hides.
    void onOwnClanDetail();

    // The tab's rows: the own challenge first (while there is one), then the received ones. A
    // list that is not empty turns the panel to its challenge tab, with the badge.
    void updateChatGui();

    // Replies and broadcasts, their bodies after the header. A body that cannot be read whole
    // changes nothing.
    void onReceiveClanBattleChallenge(MessageBuffer& body);
    void onGetChallengeBroadcast(MessageBuffer& body);
    void onGetChallengeBroadcast2(MessageBuffer& body);
    void onReceiveResponeChallengeBroadcast(MessageBuffer& body);
    void onReceiveResponeChallengeBroadcast2(MessageBuffer& body);
    void onReceiveCancelChallengeBroadcast(MessageBuffer& body);
    void onReceiveCancelChallengeBroadcast2(MessageBuffer& body);
    // 15030: a clan's members for the member dialog.
    void onGetChallengeRequestDetail(MessageBuffer& body);

    // The bet of n members per side ("challengeBet" of the war configuration).
    static int getChallengeCost(int n);
    static bool isNumberCanChallenge(int n);

    int matchedClanId = 0;
    int targetClanId = 0;
    std::string targetClanName;
    int targetMemberCount = 5;
    int targetStatus = DataChallenge::kWaiting;
    std::vector<DataChallenge> received;
    // The rows the chat panel shows.
    std::vector<DataChallenge> chatRows;

protected:
    friend class ManagerInstance<ChallengeClanWarMgr>;
    ChallengeClanWarMgr() = default;

private:
    // The clan-war manager's copy of the matched and the target clan, read by its day rules.
    void tellWar();
    void rowsChanged(bool onlyInTab);
    void addClanUranium(int amount);
    DataChallenge* firstWaiting(std::vector<DataChallenge>& list, int clanId, int kind);
};
