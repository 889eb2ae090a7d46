#pragma once
// The dispatch rows of the bomber event's replies (7069, 7070). A reply whose body is short is
// reported and handed to its owner as a failure, never half-read.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace bomber_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace bomber_replies
