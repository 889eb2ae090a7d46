#pragma once
// The dispatch rows of the friends and the messages. The friend lists and the message data are not built yet: until they are, their rows report what their codes say (or log them where the row reports 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace friend_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace friend_replies
