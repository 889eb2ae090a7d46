#pragma once
// A packet: the message buffer plus the header the frame codec writes or reads
// (controller id, command id and, on replies, the error byte).
#include "Engine/Network/packet/MessageBuffer.h"

class CPacket : public MessageBuffer {
public:
    CPacket();
    explicit CPacket(int capacity);                                        // outgoing; the maker sets the command id
    CPacket(const char* bytes, int count) : MessageBuffer(bytes, count) {} // incoming: a copy of the payload
    ~CPacket() override = default;

    char* getData() { return data; }
    const char* getData() const { return data; }
    // Bytes written so far (the body of an outgoing packet).
    int getSize() const { return position; }

    // A request whose valid body can outgrow its class's capacity sizes itself first: an empty
    // packet is re-made with room for `bytes`; a smaller size or a packet written to is kept.
    void reserveBody(int bytes);

    // Called by every sender after the body is written; nothing to do for a plain packet.
    void pack() {}

    // Reads controller, command and error byte from the cursor, once.
    void parseHeader();

    short getCommandId() const { return commandId; }
    void setCommandId(short id) { commandId = id; }
    int getControllerId() const { return controllerId; }
    void setControllerId(int id) { controllerId = id; }
    unsigned char getErrorCode() const { return errorCode; }
    bool isHeaderParsed() const { return headerParsed; }
    bool isWaitForReply() const { return waitForReply; }
    void setWaitForReply(bool wait) { waitForReply = wait; }

protected:
    bool headerParsed = false;
    short commandId = 0;
    int controllerId = 1;
    unsigned char errorCode = 0;
    bool waitForReply = false;

    friend class PacketFactory; // reads controller and command when it decodes a frame
};
