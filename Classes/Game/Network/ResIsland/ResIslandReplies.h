#pragma once
// The dispatch rows of the resource-island event's replies (7063 to 7066). A reply whose body is
// short or malformed is reported by its reader and handed to no owner.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace res_island_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace res_island_replies
