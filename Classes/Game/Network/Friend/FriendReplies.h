#pragma once
// The dispatch rows of the friends and the messages: each case reads its reply and hands it to
// its owner in Game/Friends.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace friend_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace friend_replies
