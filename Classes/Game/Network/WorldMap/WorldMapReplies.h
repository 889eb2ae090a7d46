#pragma once
// The dispatch rows of the world map: each reads its reply and hands it to WorldMapMgr.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace world_map_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace world_map_replies
