#include "Game/Network/Chat/CmdSendGlobalChat.h"

CmdSendGlobalChat::CmdSendGlobalChat() : CPacket(kCapacity) {
    setCommandId(4005);
    setControllerId(1);
}

void CmdSendGlobalChat::putData(const std::string& text) {
    putString(text);
    pack();
}
