#pragma once
// The dispatch rows of the achievements: the list (8002) into the player's data, the answer to a
// reward (8001) to the reward waiting for it.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace achievement_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace achievement_replies
