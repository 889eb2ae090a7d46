// The dispatcher's cases of the player, city, battle, item and training replies over arbitrary
// payloads: the first two bytes pick a command of these groups, the rest is the reply after its
// command id (error byte and body). A case must never read outside the payload, act on a short
// body, or crash in the handler it calls.
#include "Engine/Network/packet/CPacket.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "support/WireBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Rows whose cases read a body or act on the city; rows that quit or restart the application are
// left out.
const int kCommands[] = {1001,  1002,  1003,  1008,  1009,  1010,  1013,  1015,  1016,  1018,  1019, 1025,
                         1033,  1038,  1040,  1044,  1045,  2001,  2002,  2003,  2004,  2005,  2006, 2011,
                         2012,  2013,  2014,  2016,  2018,  2019,  2020,  2021,  2027,  2030,  9001, 9002,
                         9009,  9010,  9011,  9013,  9014,  10001, 11001, 11002, 11003, 11004, 11005,
                         11008, 11009, 11010, 11014};

template <class T> T* make(int id, const std::string& type) {
    auto* o = new T();
    o->id = id;
    o->type = type;
    return o;
}

// The ids the cases look objects up by, small numbers as a fuzzer writes them.
void city() {
    GameDataMgr::getInstance()->setBuildingList({make<TownHallObject>(1, "TOW_1"), make<BarrackObject>(2, "BAR_1"),
                                                 make<ResourcesObject>(5, "RES_1"), make<TrapObject>(12, "TRA_1"),
                                                 make<DecorationObject>(13, "DEC_1"), make<Rose>(15, "ROS_1"),
                                                 make<ObstacleObject>(20, "OBS_1"), make<SpellFactoryObject>(30, "SPF_1")});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    // The messages that reported codes lead to are another target's; here they show nothing.
    ServerErrorPresenter& p = ServerErrorMessages::presenter();
    p.notice = [](const std::string&) {};
    p.messageBox = [](const std::string&, const std::string&, const std::string&, std::function<void()>) {};
    p.genericFailure = [](int) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int command = kCommands[data[0] % (sizeof(kCommands) / sizeof(kCommands[0]))];
    // Controller, command, then the fuzzer's error byte and body.
    const std::vector<char> payload = wire_bytes::replyPayload(command, data[1],
                                                               std::vector<char>(data + 2, data + size));
    if (GameDataMgr::getInstance()->getBuildingList().empty()) city();
    CPacket packet(payload.data(), static_cast<int>(payload.size()));
    packet.parseHeader();
    ServerCommunication::getInstance()->onReceived(&packet);
    // What a frame's end releases.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
