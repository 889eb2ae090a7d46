#include "Game/Network/City/CmdSendMoveListWall.h"

#include "Game/MapObject/ListWall.h"

void CmdSendMoveListWall::putData(ListWall* row) {
    // A long row outgrows the class's capacity; 6 bytes a wall after the count.
    reserveBody(2 + 6 * static_cast<int>(row->walls.size()));
    putShort(static_cast<int>(row->walls.size()));
    for (Wall* wall : row->walls) {
        putInt(wall->id);
        putByte(wall->posX);
        putByte(wall->posY);
    }
}
