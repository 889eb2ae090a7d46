/*
 * Sizes and writes the end report: the fixed figures and checksum text first, then the pending
 * records that fit behind them. The room for records therefore shrinks as the text grows.
 */
#include "Game/Network/Battle/CmdSendEndBattle.h"

#include "Game/Network/Battle/DeploymentReport.h"

namespace {
// Seven ints, the text with two bytes more, and the deployment count: a 32-character text gives 28
// + 2 + 32 + 4 = 66.
int fixedBytes(const std::string& checkSum) { return 4 * 7 + 2 + static_cast<int>(checkSum.size()) + 4; }
} // namespace

size_t CmdSendEndBattle::capacityFor(const std::vector<CmdSendAddTroop*>& pending, const std::string& checkSum) {
    return deployment_report::fitting(pending, deployment_report::kMaxBody - fixedBytes(checkSum));
}

void CmdSendEndBattle::putData(int tick, std::vector<CmdSendAddTroop*>* pending, int stars, int gold, int elixir,
                               int darkElixir, int trophy, int percentage, std::string checkSum, int deployments) {
    std::vector<CmdSendAddTroop*> none;
    std::vector<CmdSendAddTroop*>& list = pending ? *pending : none;
    const size_t count = capacityFor(list, checkSum);
    reserveBody(fixedBytes(checkSum) + deployment_report::bytesFor(list, count));
    putInt(tick);
    putInt(stars);
    putInt(gold);
    putInt(elixir);
    putInt(darkElixir);
    putInt(trophy);
    putInt(percentage);
    putString(checkSum);
    putInt(deployments);
    deployment_report::write(*this, list, count);
}
