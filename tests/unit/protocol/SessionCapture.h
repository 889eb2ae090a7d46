#pragma once
// A clean process whose session records what it reports to the error messages and which
// requests it sends; each test starts without a battle.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/ServerCommunication.h"
#include "support/AppFixture.h"

#include <utility>
#include <vector>

namespace reply_fixtures {

class SessionCapture : public testing_support::AppFixture {
public:
    std::vector<std::pair<int, int>> reports; // (command, reported code)
    std::vector<int> requests;                // command ids sent

protected:
    void SetUp() override {
        AppFixture::SetUp();
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            reports.emplace_back(command, code);
        };
        ServerCommunication::sendObserver = [this](const CPacket& p) { requests.push_back(p.getCommandId()); };
    }
    void TearDown() override {
        ServerCommunication::errorReportObserver = nullptr;
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
};

} // namespace reply_fixtures
