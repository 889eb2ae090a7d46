/*
 * Measures and writes the deployment records shared by both battle reports. A caller first asks
 * how many records fit, reserves that many bytes, then writes the same count; writing also frees
 * those records, so the pointers are dead afterwards.
 */
#include "Game/Network/Battle/DeploymentReport.h"

#include "Game/Network/Training/CmdSendAddTroop.h"
#include "engine/base/Log.h"

namespace deployment_report {

int bytesFor(const std::vector<CmdSendAddTroop*>& pending, size_t count) {
    long long n = 4;
    for (size_t i = 0; i < count && i < pending.size(); ++i) n += pending[i]->reportBytes();
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
}

size_t fitting(const std::vector<CmdSendAddTroop*>& pending, int room) {
    long long used = 4;
    size_t count = 0;
    // Stops at the first record that does not fit, keeping the order. With room 40 and records of
    // 14 bytes, used goes 4, 18, 32; a third would make 46, so the count is 2.
    while (count < pending.size() && used + pending[count]->reportBytes() <= room)
        used += pending[count++]->reportBytes();
    return count;
}

size_t fittingOrDrop(std::vector<CmdSendAddTroop*>& pending, int room) {
    for (auto it = pending.begin(); it != pending.end();) {
        if (4 + (*it)->reportBytes() <= room) {
            ++it;
            continue;
        }
        engine::log("deployment %d: its code of %d bytes fits no report, dropped", (*it)->sequence,
                    static_cast<int>((*it)->code.size()));
        delete *it;
        it = pending.erase(it);
    }
    return fitting(pending, room);
}

void write(CPacket& packet, std::vector<CmdSendAddTroop*>& pending, size_t count) {
    if (count > pending.size()) count = pending.size();
    packet.putInt(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        packet.putString(pending[i]->code);
        packet.putInt(pending[i]->cell);
        packet.putInt(pending[i]->tick);
    }
    // The sequences follow all the records, so a record can be freed only in this second pass.
    for (size_t i = 0; i < count; ++i) {
        packet.putInt(pending[i]->sequence);
        delete pending[i];
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(count));
}

} // namespace deployment_report
