#pragma once
// The dispatch rows of the weekly farm ranking. The ranking tab is not built yet: until it is, its rows report what their codes say.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace tournament_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace tournament_replies
