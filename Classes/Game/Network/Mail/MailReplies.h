#pragma once
// The dispatch rows of the clan chat and the mail. The chat panel and the inbox are not built yet: until they are, their rows report what their codes say (or log them where the row reports 0).
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace mail_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace mail_replies
