#pragma once
// A recorded battle: the description it was fought on plus what was dropped when. A plain value,
// filled by the replay reply's reader.
#include "Game/Battle/BattleDescription.h"
#include "Game/Replay/ReplayDropStruct.h"

#include <array>
#include <vector>

struct ReplayRecord {
    // The recorded battle as the server kept it; the opponent id is the replay's user id. Its
    // army, trophies, Olympus value and Olympus troops are not recorded (a recorded "Olympus"
    // drop brings nothing out).
    BattleDescription description;
    std::array<int, 6> replayValues{}; // not used by the client
    int percentage = 0;                // the recorded destruction percentage
    long long startTime = 0;
    long long endTime = 0;
    int endTick = 0;
    std::vector<ReplayDropStruct> drops; // in the order they were made
};

// The battle a replay plays: the recorded description with nothing at stake (no trophies, no
// Olympus battle) and the drops, in order, as its army.
BattleDescription describeReplay(const ReplayRecord& record);
