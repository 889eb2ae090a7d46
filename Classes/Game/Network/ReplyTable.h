#pragma once
// A table from a reply's command id to its case, for one kind of connection. The areas add
// their rows; the table sorts them once and finds a row by binary search. An id listed twice is
// logged: only one of its rows could ever run.
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

class CPacket;

template <class Session> class ReplyTable {
public:
    // Builds the reply from the packet's bytes, does what its row says and returns the code to
    // report (the connections that report no codes ignore it).
    using Case = int (*)(Session& session, CPacket* packet);
    struct Row {
        int commandId;
        Case handle;
    };

    // name: how the log line of a double row calls this table.
    ReplyTable(std::vector<Row> gathered, const char* name) : rows(std::move(gathered)) {
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.commandId < b.commandId; });
        for (size_t i = 1; i < rows.size(); ++i)
            if (rows[i].commandId == rows[i - 1].commandId)
                engine::log("reply %d has two rows in the %s", rows[i].commandId, name);
    }

    // The row of a command id, or null.
    const Row* find(int commandId) const {
        auto it = std::lower_bound(rows.begin(), rows.end(), commandId,
                                   [](const Row& r, int id) { return r.commandId < id; });
        return it != rows.end() && it->commandId == commandId ? &*it : nullptr;
    }
    int rowCount() const { return static_cast<int>(rows.size()); }

private:
    std::vector<Row> rows;
};
