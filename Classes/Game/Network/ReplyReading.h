#pragma once
// Checks shared by the reply readers. A server's counts are checked against the bytes left
// before anything is made, and a body that ends early or lies about a count is reported once and
// not handed on half-read. The second half serves the reply cases of every area.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/TroopStruct.h"
#include "Game/Network/CmdReceiveErrorCode.h"

class MapObject;
class ServerCommunication;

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
constexpr int kObjectHeadMin = 4 + kStringMin + 8 + 8 + 4; // id, type, two times, 4 bytes
constexpr int kObjectTailMin = 8 + 2 + 4;                  // reduction time, items, seconds
constexpr int kShortFormMin = 4 + kStringMin;              // id, type
constexpr int kSmallTroopMin = kStringMin + 1 + 2;         // type, level, count

// A troop row of a castle or a small army: its type, its level as a byte, its count as a short.
inline TroopStruct readSmallTroop(MessageBuffer& in) {
    TroopStruct t;
    t.type = in.getString();
    t.level = in.getByte();
    t.count = in.getShort();
    return t;
}

// ---- for the reply cases --------------------------------------------------------------------

// The reply of class R read from the packet's bytes (its header again from byte 0). ok(): read
// whole with error byte 0; code(): the error byte of a whole reply, 0 for a short one.
template <class R> struct Reply {
    explicit Reply(CPacket* p) : r(p->getData(), p->getCapacity()) { whole = r.readData(); }
    bool ok() const { return whole && r.getErrorCode() == 0; }
    int code() const { return whole ? r.getErrorCode() : 0; }
    R r;
    bool whole;
};

// A success reply whose body is one double: `use` gets it once it has been read whole.
template <class F> void withDouble(CPacket* p, F use) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return;
    const long long value = x.r.getDouble();
    if (x.r.hasOverrun()) {
        reportBadBody("CmdReceiveErrorCode", x.r);
        return;
    }
    use(value);
}

// The server's greeting, on either connection: its body is one byte, 0 when the server accepts;
// a greeting without it is no acceptance.
bool handshakeAccepted(CPacket* packet);

// A floating notice of a localised key, in white.
void floatNotice(const char* key);

// The player's map object of that id (and class), or null.
MapObject* buildingById(int id);
template <class T> T* building(int id) { return dynamic_cast<T*>(buildingById(id)); }

// The case of the rows that only report their code. Also the rows whose owner (the layout list
// 2024) is not part of the game yet: its code still reaches the messages.
int nothingButCode(ServerCommunication& session, CPacket* packet);

// The case of the rows that report 0 whose owners are not part of the game yet: a failure is
// only logged, as the row would leave it to its owner.
int onlyLogged(ServerCommunication& session, CPacket* packet);

} // namespace reply_reading
