#pragma once
// The dispatch rows of the clan war's replies in use so far.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace clan_war_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace clan_war_replies
