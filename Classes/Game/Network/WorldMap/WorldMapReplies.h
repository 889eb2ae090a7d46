#pragma once
// The dispatch rows of the world map. The world-map manager is not built yet: until it is, its rows log their codes (they report 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace world_map_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace world_map_replies
