#pragma once
// The dispatch rows of the server pushes and the events. The event managers and windows are not built yet: until they are, their rows report what their codes say (or log them where the row reports 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace event_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace event_replies
