#pragma once
// Request 2007: walls moved (one wall or a whole row).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/City/CityCommands.h"

class ListWall;

class CmdSendMoveListWall : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendMoveListWall() : CPacket(kCapacity) { setCommandId(city_cmd::MOVE_LIST_WALL); }
    // Short count, then for every wall of the row: int id, byte x, byte y. The packet grows to
    // hold a row longer than its capacity.
    void putData(ListWall* row);
};
