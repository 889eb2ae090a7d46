#pragma once
// The dispatch rows of the payments. The payment screens are not built yet: until they are, their rows report what their codes say (or log them where the row reports 0), and the waiting overlay is hidden where the row says so.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace payment_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace payment_replies
