#include "Game/Events/RockMazePath.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

namespace rock_maze {

namespace {

bool onGrid(const std::vector<int>& codes, Cell c) {
    if (c.column < 0 || c.column >= kColumns || c.row < 0) return false;
    return static_cast<long long>(c.row) * kColumns + c.column < static_cast<long long>(codes.size());
}

int codeAt(const std::vector<int>& codes, Cell c) {
    return codes[static_cast<size_t>(c.row) * kColumns + static_cast<size_t>(c.column)];
}

} // namespace

bool walkBack(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& out) {
    out.clear();
    Cell c = chosen;
    // A path visits each cell once at most; more steps than cells means a circle.
    const size_t limit = stepCodes.size();
    while (true) {
        if (!onGrid(stepCodes, c)) {
            engine::log("rock maze: the path from (%d, %d) leaves the grid at (%d, %d)", chosen.column, chosen.row,
                        c.column, c.row);
            out.clear();
            return false;
        }
        const int d = codeAt(stepCodes, c);
        if (d == 0) return true;
        if (out.size() >= limit) {
            engine::log("rock maze: the path from (%d, %d) does not end within %d cells", chosen.column, chosen.row,
                        static_cast<int>(limit));
            out.clear();
            return false;
        }
        out.push_back(c);
        c.column += d % 2;
        c.row += d / 2;
    }
}

bool sendPath(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& walkedPath) {
    std::vector<Cell> cells;
    if (!walkBack(stepCodes, chosen, cells)) return false;
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::SELECT_SLOT));
    packet->reserveBody(static_cast<int>(4 + 8 * cells.size()));
    packet->putInt(static_cast<int>(cells.size()));
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        packet->putInt(it->column);
        packet->putInt(it->row);
        walkedPath.push_back(*it);
    }
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
    return true;
}

} // namespace rock_maze
