/*
 * Writes the tick and as many pending records as the frame has room for, counted first so the body
 * can be reserved.
 */
#include "Game/Network/Battle/CmdSendAckBattle.h"

#include "Game/Network/Battle/DeploymentReport.h"

void CmdSendAckBattle::putData(int tick, std::vector<CmdSendAddTroop*>* pending) {
    std::vector<CmdSendAddTroop*> none;
    std::vector<CmdSendAddTroop*>& list = pending ? *pending : none;
    // The tick takes the 4 bytes held back.
    const size_t count = deployment_report::fittingOrDrop(list, deployment_report::kMaxBody - 4);
    reserveBody(4 + deployment_report::bytesFor(list, count));
    putInt(tick);
    deployment_report::write(*this, list, count);
}
