/*
 * Starts a request with a zeroed 10000-byte body under controller 1.
 */
#include "Engine/Network/packet/CmdSendCustomMessage.h"

CmdSendCustomMessage::CmdSendCustomMessage(short commandId_) : CPacket(kCapacity) {
    commandId = commandId_;
    controllerId = 1;
}
