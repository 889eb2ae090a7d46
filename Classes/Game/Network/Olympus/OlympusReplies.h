#pragma once
// The dispatch rows of the Olympus event's replies (7057 to 7061). A reply whose body is short
// or malformed is reported by its reader and handed to no owner.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace olympus_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace olympus_replies
