#include "Game/Network/ReplyReading.h"

#include "engine/Log.h"

namespace reply_reading {

void reportBadBody(const char* replyName, const CPacket& packet) {
    engine::log("%s: reply %d has a short or malformed body (%d of %d bytes read), dropped", replyName,
                packet.getCommandId(), packet.getPosition(), packet.getLimit());
}

} // namespace reply_reading
