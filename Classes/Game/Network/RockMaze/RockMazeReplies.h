#pragma once
// The dispatch rows of the rock maze: its state, the throw, the moves, the purchases, the end of
// a run and the maze battle's reward.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace rock_maze_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace rock_maze_replies
