#pragma once
// The dispatch rows of the achievements. Until the achievement list exists, their rows report what their codes say (or log them where the row reports 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace achievement_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace achievement_replies
