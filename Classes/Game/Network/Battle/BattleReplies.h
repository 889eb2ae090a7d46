#pragma once
// The dispatch rows of the battle and replay replies. A reply whose body is short or malformed
// is reported by its reader and handed to no owner; its case reports 0.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace battle_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace battle_replies
