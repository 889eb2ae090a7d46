#include "Game/Network/City/CmdSendUpgradeWall.h"

#include "Game/MapObject/ListWall.h"

void CmdSendUpgradeWall::putData(ListWall* row, int builderId, bool option) {
    putInt(builderId);
    int n = 0;
    for (Wall* wall : row->walls)
        if (wall->isUpgradeable()) ++n;
    putShort(n);
    for (Wall* wall : row->walls)
        if (wall->isUpgradeable()) putInt(wall->id);
    putByte(option ? 1 : 0);
}
