#pragma once
// Checks shared by the reply readers. A server's counts are checked against the bytes left
// before anything is made, and a body that ends early or lies about a count is reported once and
// not handed on half-read.
#include "Engine/Network/packet/CPacket.h"

namespace reply_reading {

// True when n entries of at least minBytes each can still follow in the body.
inline bool countFits(const MessageBuffer& buffer, long long n, int minBytes) {
    if (n < 0) return false;
    if (minBytes <= 0) minBytes = 1;
    return n <= buffer.getRemaining() / minBytes;
}

// Logs that the reply of this class could not be read whole.
void reportBadBody(const char* replyName, const CPacket& packet);

// Header, then the fixed fields through readFields when the error byte is 0. A reply that ends
// early is reported; complete is set only when it was read whole.
template <class ReadFields>
bool readFixedBody(CPacket& reply, const char* replyName, bool& complete, ReadFields readFields) {
    complete = false;
    reply.parseHeader();
    if (!reply.hasOverrun() && reply.getErrorCode() == 0) readFields();
    if (reply.hasOverrun()) {
        reportBadBody(replyName, reply);
        return false;
    }
    complete = true;
    return true;
}

// Header, then the body through readBody when the error byte is 0. A short header, or a body that
// readBody refuses or reads past, is reported and leaves the lists emptied by clear; complete is
// set only when the reply was read whole.
template <class Clear, class ReadBody>
bool readHeaderAndBody(CPacket& reply, const char* replyName, bool& complete, Clear clear, ReadBody readBody) {
    complete = false;
    clear();
    reply.parseHeader();
    if (reply.hasOverrun()) {
        reportBadBody(replyName, reply);
        return false;
    }
    if (reply.getErrorCode() != 0) {
        complete = true;
        return true;
    }
    if (!readBody() || reply.hasOverrun()) {
        clear();
        reportBadBody(replyName, reply);
        return false;
    }
    complete = true;
    return true;
}

// Minimum sizes of the repeated parts of the city and battle bodies.
constexpr int kStringMin = 2;
constexpr int kObjectHeadMin = 4 + kStringMin + 8 + 8 + 4;  // id, type, two times, 4 bytes
constexpr int kObjectTailMin = 8 + 2 + 4;                   // reduction time, items, seconds
constexpr int kShortFormMin = 4 + kStringMin;               // id, type

} // namespace reply_reading
