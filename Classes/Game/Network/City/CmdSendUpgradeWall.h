#pragma once
// Request 2008: walls upgraded (one wall or the upgradeable walls of a row).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/City/CityCommands.h"

class ListWall;

class CmdSendUpgradeWall : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendUpgradeWall() : CPacket(kCapacity) { setCommandId(city_cmd::UPGRADE_WALL); }
    // Builder-hut id, short count of the walls that can be upgraded, their ids in row order, the
    // option byte. The packet grows to hold a row longer than its capacity.
    void putData(ListWall* row, int builderId, bool option);
};
