#include "Game/Network/City/CmdSendUpgradeWall.h"

#include "Game/MapObject/ListWall.h"

void CmdSendUpgradeWall::putData(ListWall* row, int builderId, bool option) {
    int n = 0;
    for (Wall* wall : row->walls)
        if (wall->isUpgradeable()) ++n;
    // Builder id, count, the ids, the option byte: a long row outgrows the class's capacity.
    reserveBody(4 + 2 + 4 * n + 1);
    putInt(builderId);
    putShort(n);
    for (Wall* wall : row->walls)
        if (wall->isUpgradeable()) putInt(wall->id);
    putByte(option ? 1 : 0);
}
