// Acknowledgements and end reports of a player who deploys far faster than 149 six-character
// codes a period: no packet writes past its room, every deployment reaches the server exactly once
// and in order, and an acknowledgement that fits its class keeps the class's bytes.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Battle/CmdSendAckBattle.h"
#include "Game/Network/Battle/CmdSendEndBattle.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "support/AppFixture.h"
#include "support/DeploymentRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Sent {
    int command = 0;
    int capacity = 0;
    int size = 0;
    std::vector<char> body;
};

class BattleReportCapacity : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        sent.clear();
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back({p.getCommandId(), p.getCapacity(), p.getSize(),
                            std::vector<char>(p.getData(), p.getData() + p.getSize())});
        };
        battle = BattleMgr::getInstance();
        battle->setAckAllowed(true);
        battle->setReported(true);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    // n deployments whose codes are `length` characters long (a hero's skill code and more).
    void deploy(int n, size_t length) {
        for (int i = 0; i < n; ++i) {
            auto* r = new CmdSendAddTroop();
            r->code = "S_" + std::to_string(i) +
                      std::string(length, 'K').substr(0, length - 2 - std::to_string(i).size());
            r->cell = 2000 + i;
            r->tick = 5 + i;
            battle->queueAddTroop(r);
        }
    }
    std::vector<Sent> sent;
    BattleMgr* battle = nullptr;
};

TEST_F(BattleReportCapacity, FourHundredLongCodesInOnePeriodArriveOnceInOrderWithinTheirPackets) {
    struct Case {
        const char* name;
        int deployments;
        size_t codeLength;
        bool endsAfterAck; // one acknowledgement, then the end report; else only the end report
    };
    const std::vector<Case> cases = {
        {"400 codes of 40 characters, acknowledged then ended", 400, 40, true},
        {"400 codes of 40 characters, ended at once", 400, 40, false},
        {"1200 codes of 60 characters, ended at once", 1200, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        deploy(c.deployments, c.codeLength);
        battle->setTick(BattleMgr::kAckTicks);
        if (c.endsAfterAck) {
            battle->sendCmdAck();
            deploy(10, c.codeLength); // a few more before the end
        }
        battle->sendCmdEndBattle(0);
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent.front().command, battle_cmd::ADD_TROOP);
        EXPECT_EQ(sent.back().command, battle_cmd::END_BATTLE);
        std::vector<testing_support::DeploymentRecord> all;
        for (const Sent& s : sent) {
            // Every byte written landed in the packet's room.
            EXPECT_LE(s.size, s.capacity);
            const testing_support::DeploymentRecords records = testing_support::deploymentRecords(s.command, s.body);
            EXPECT_TRUE(records.ok) << s.command;
            all.insert(all.end(), records.records.begin(), records.records.end());
        }
        const int total = c.deployments + (c.endsAfterAck ? 10 : 0);
        ASSERT_EQ(all.size(), static_cast<size_t>(total));
        for (int i = 0; i < total; ++i) {
            EXPECT_EQ(all[static_cast<size_t>(i)].sequence, i);
            EXPECT_EQ(all[static_cast<size_t>(i)].code.size(), c.codeLength);
        }
        EXPECT_TRUE(battle->getPendingTroops().empty());
    }
}

TEST_F(BattleReportCapacity, AnAcknowledgementThatFitsItsClassKeepsItsBytesAndRoom) {
    // 149 six-character codes: 8 + 149 x 20 = 2988 bytes, within the class's 3000.
    deploy(150, 6);
    battle->setTick(BattleMgr::kAckTicks);
    battle->sendCmdAck();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].command, battle_cmd::ACK_BATTLE);
    EXPECT_EQ(sent[1].capacity, CmdSendAckBattle::kCapacity);
    EXPECT_EQ(sent[1].size, 8 + 149 * 20);
}

TEST_F(BattleReportCapacity, AnEndReportThatFitsItsClassKeepsItsRoom) {
    // The fixed part (38 bytes and the check sum text) and the pending records within 3000.
    deploy(60, 6);
    battle->setTick(BattleMgr::kAckTicks);
    battle->sendCmdEndBattle(0);
    ASSERT_EQ(sent.size(), 2u);
    const std::string check = battle->getCheckSum();
    EXPECT_EQ(sent[1].command, battle_cmd::END_BATTLE);
    EXPECT_EQ(sent[1].capacity, CmdSendEndBattle::kCapacity);
    EXPECT_EQ(sent[1].size, 38 + static_cast<int>(check.size()) + 59 * 20);
}

} // namespace
