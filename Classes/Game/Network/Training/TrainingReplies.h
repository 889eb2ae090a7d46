#pragma once
// The dispatch rows of the army's replies: the troops, the barracks' training, the research and
// the spell factory. A reply whose body is short or malformed is reported by its reader and
// handed to no owner; its case reports 0.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace training_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace training_replies
