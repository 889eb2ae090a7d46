/*
 * Holds the helpers that reply cases of different areas share: the log line for a bad body, the
 * greeting check, a notice, a building lookup and two ready-made cases. The two cases differ only
 * in what they return after logging a failure: nothingButCode passes the error byte on to the
 * message handler, onlyLogged keeps it from there by returning 0.
 */
#include "Game/Network/ReplyReading.h"

#include "Engine/Network/packet/CmdReceiveHandshake.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

namespace reply_reading {

void reportBadBody(const char* replyName, const CPacket& packet) {
    engine::log("%s: reply %d has a short or malformed body (%d of %d bytes read), dropped", replyName,
                packet.getCommandId(), packet.getPosition(), packet.getLimit());
}

bool handshakeAccepted(CPacket* packet) {
    CmdReceiveHandshake reply(packet->getData(), packet->getCapacity());
    reply.parseHeader();
    // The length is tested first, so an empty body counts as a refusal and no byte is read past
    // the end.
    return reply.getRemaining() >= 1 && reply.getByte() == 0;
}

void floatNotice(const char* key) {
    DialogsView::get().popUpNotify(localizedText(key), engine::Color3B(255, 255, 255));
}

MapObject* buildingById(int id) { return GameDataMgr::getInstance()->getBuilding(id); }

int nothingButCode(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d", x.r.getCommandId(), x.code());
    return x.code();
}

int onlyLogged(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
    return 0;
}

} // namespace reply_reading
