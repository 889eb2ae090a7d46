#pragma once
// The dispatch rows of the daily rewards: the spend-G board's state and rolls.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace daily_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace daily_replies
