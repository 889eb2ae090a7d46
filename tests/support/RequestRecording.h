#pragma once
// The fixture of the request-encoding tests: the app set up, and every packet the session sends
// from the test's start recorded in `sent` until it ends.
#include "Game/Network/ServerCommunication.h"
#include "support/AppFixture.h"
#include "support/SentPackets.h"

#include <vector>

namespace testing_support {

class RequestRecording : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        recordPackets(sent);
        session = ServerCommunication::getInstance();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    std::vector<SentPacket> sent;
    ServerCommunication* session = nullptr;
};

} // namespace testing_support
