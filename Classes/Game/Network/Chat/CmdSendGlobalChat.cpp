/*
 * Builds a world-chat request for controller 1; putData writes the text and packs it immediately.
 */
#include "Game/Network/Chat/CmdSendGlobalChat.h"

#include "Game/Network/Chat/ChatCommands.h"

CmdSendGlobalChat::CmdSendGlobalChat() : CPacket(kCapacity) {
    setCommandId(chat_cmd::GLOBAL_CHAT);
    setControllerId(1);
}

void CmdSendGlobalChat::putData(const std::string& text) {
    putString(text);
    pack();
}
