#pragma once
// The stage of the clan-war reply tests: the game screen on stage, the player Ada (4242) of the
// clan 31, the requests sent and the error codes reported recorded.
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WarReplyFixtures.h"

#include <utility>
#include <vector>

namespace war_testing {

class WarStage : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        GameDataMgr* data = GameDataMgr::getInstance();
        data->myInfo.userId = war_fixtures::kOwnId;
        data->myInfo.name = "Ada";
        data->myInfo.clan.id = war_fixtures::kOwnClan;
        testing_support::recordPackets(sent);
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            reports.emplace_back(command, code);
        };
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        ServerCommunication::errorReportObserver = nullptr;
        DialogStage::TearDown();
    }
    void fresh() {
        TearDown();
        SetUp();
    }
    static bool deliver(const std::vector<char>& p) { return reply_fixtures::deliver(p); }
    std::vector<testing_support::SentPacket> sent;
    std::vector<std::pair<int, int>> reports;
};

} // namespace war_testing
