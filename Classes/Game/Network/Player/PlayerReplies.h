#pragma once
// The dispatch rows of the player's replies: the profile, money, clock, gifts and items. A reply
// whose body is short or malformed is reported by its reader and handed to no owner; its case
// reports 0.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace player_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace player_replies
