#pragma once
// The dispatch rows of the daily quests and the goblin shop. Their windows are not built yet: until they are, their rows report what their codes say (or log them where the row reports 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace quest_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace quest_replies
