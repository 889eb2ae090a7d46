#pragma once
// The dispatch rows of the session's own replies: the greeting, the log-in and the server's
// closing of the connection.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace login_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace login_replies
