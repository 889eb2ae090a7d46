#include "Engine/Network/packet/CPacket.h"

CPacket::CPacket() = default;

CPacket::CPacket(int capacity) : MessageBuffer(capacity) {}

void CPacket::reserveBody(int bytes) {
    // Only an empty packet is re-made, so nothing written is lost.
    if (bytes <= capacity || position != 0) return;
    freeData();
    data = new char[bytes]();
    capacity = limit = bytes;
}

void CPacket::parseHeader() {
    if (headerParsed) return;
    headerParsed = true;
    controllerId = getByte();
    commandId = getShort();
    errorCode = static_cast<unsigned char>(getByte());
}
