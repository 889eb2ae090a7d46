/*
 * Copies the payload, then takes the four header bytes before the length-prefixed string.
 */
#include "Engine/Network/packet/CmdReceiveHandshake.h"

CmdReceiveHandshake::CmdReceiveHandshake(const char* bytes, int count) : CPacket(bytes, count) {}

void CmdReceiveHandshake::readData() {
    parseHeader();
    message = getString();
}
