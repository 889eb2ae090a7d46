#pragma once
// The dispatch rows of the clan war, the challenges and the clan tournament. Their managers are not built yet: until they are, their rows report what their codes say (or log them where the row reports 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace clan_war_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace clan_war_replies
