// Requests of the mail.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Mail/CmdSendReceiveGiftInMail.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"

// Sends two mail requests, deleting a list of mails and taking the gift of one, each packed after
// its body and queued with waitToSend.
void ServerCommunication::sendDeleteMail(const std::vector<int>& mailIds) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(mail_cmd::DELETE_MAIL));
    // The count leads the ids: mails 7 and 9 give 2, 7, 9, and an empty list sends just 0.
    packet->putInt(static_cast<int>(mailIds.size()));
    for (int id : mailIds) packet->putInt(id);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendReceiveGiftInMail(int mailId) {
    auto* packet = new CmdSendReceiveGiftInMail();
    packet->setCommandId(static_cast<short>(mail_cmd::RECEIVE_GIFT_IN_MAIL));
    packet->setWaitForReply(true);
    packet->putInt(mailId);
    packet->pack();
    waitToSend(packet);
}
