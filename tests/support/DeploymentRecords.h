#pragma once
// The deployment records a battle message carries, read back for the tests. A 9002 body is one
// record: code, cell, tick, sequence. A 9012 body is the tick, then a list; a 9003 body the tick,
// the report's numbers, its check sum and flag, then a list. A list is the count, each record's
// code, cell and tick, then each record's sequence. Every length is checked: a short body, a
// count the bytes cannot hold or bytes left over read as not ok.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Battle/BattleCommands.h"

#include <string>
#include <vector>

namespace testing_support {

struct DeploymentRecord {
    std::string code;
    int cell = 0;
    int tick = 0;
    int sequence = 0;
};

struct DeploymentRecords {
    bool ok = false;
    std::vector<DeploymentRecord> records;

    std::vector<int> sequences() const {
        std::vector<int> out;
        for (const DeploymentRecord& r : records) out.push_back(r.sequence);
        return out;
    }
};

// The numbers of a 9003 body between its tick and its check sum.
constexpr int kEndReportNumbers = 6;
// The least bytes a listed record takes: an empty code (its 16-bit length), cell, tick, sequence.
constexpr int kListedRecordBytes = 2 + 4 + 4 + 4;

// The records of a 9002, 9012 or 9003 body; not ok for any other command.
inline DeploymentRecords deploymentRecords(int command, const std::vector<char>& body) {
    DeploymentRecords out;
    CPacket in(body.data(), static_cast<int>(body.size()));
    if (command == battle_cmd::ADD_TROOP) {
        DeploymentRecord r;
        r.code = in.getString();
        r.cell = in.getInt();
        r.tick = in.getInt();
        r.sequence = in.getInt();
        out.records.push_back(r);
    } else if (command == battle_cmd::ACK_BATTLE || command == battle_cmd::END_BATTLE) {
        in.getInt(); // the message's tick
        if (command == battle_cmd::END_BATTLE) {
            for (int k = 0; k < kEndReportNumbers; ++k) in.getInt();
            in.getString(); // check sum
            in.getInt();
        }
        const int n = in.getInt();
        if (in.hasOverrun() || n < 0 || static_cast<long long>(n) * kListedRecordBytes > in.getRemaining()) return out;
        out.records.resize(static_cast<size_t>(n));
        for (DeploymentRecord& r : out.records) {
            r.code = in.getString();
            r.cell = in.getInt();
            r.tick = in.getInt();
        }
        for (DeploymentRecord& r : out.records) r.sequence = in.getInt();
    } else {
        return out;
    }
    out.ok = !in.hasOverrun() && in.getRemaining() == 0;
    return out;
}

} // namespace testing_support
