#include "Game/Network/City/CmdSendMoveListWall.h"

#include "Game/MapObject/ListWall.h"

void CmdSendMoveListWall::putData(ListWall* row) {
    putShort(static_cast<int>(row->walls.size()));
    for (Wall* wall : row->walls) {
        putInt(wall->id);
        putByte(wall->gridX);
        putByte(wall->gridY);
    }
}
