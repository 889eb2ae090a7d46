#pragma once
// The game-server session's one table from a reply's command id to its case. A case builds the
// reply class from the packet's bytes (it reads the header again from byte 0), reads what it
// needs and makes one call on the reply's owner (the work marked "ok" only when the error byte is
// 0), and returns the code to report to errorCodeHandler: the error byte for rows that report it,
// 0 for the others. Ids without a row build nothing and report 0.
//
// Adding a row: write the case in the replies file of its area (Network/<Area>/<Area>Replies.cpp)
// and list its id there; this table only gathers the areas' rows.
#include "Game/Network/ReplyTable.h"

class ServerCommunication;

class ReplyDispatchTable {
public:
    using Table = ReplyTable<ServerCommunication>;
    using Case = Table::Case;
    using Row = Table::Row;

    // The row of a command id, or null.
    static const Row* find(int commandId);
    static int rowCount();
};
