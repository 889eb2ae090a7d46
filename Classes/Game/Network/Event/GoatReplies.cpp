/*
 * Connects the goat replies to the goat manager and the ranking window. Each function reads its
 * packet through Reply, hands the result on and returns a code to its caller. Replies that only
 * bring data are passed on when ok(), while the answers to a purchase or a stable upgrade go to
 * the manager with whatever code they have, so that it can settle what was asked.
 */
#include "Game/Network/Event/GoatReplies.h"

#include "Game/Events/GoatEventMgr.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Event/CmdReceiveGoatEvent.h"
#include "Game/Network/Event/CmdReceiveRankGoat.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Views/EventsView.h"
#include "engine/base/Log.h"

using reply_reading::Reply;

namespace {

GoatEventMgr* goats() { return GoatEventMgr::getInstance(); }

} // namespace

namespace goat_replies {

int info(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveGoatEventInfo> x(p);
    if (x.ok()) goats()->onGetGoatEventInfo(x.r.info);
    return x.code();
}

int freeGoats(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveGoatList> x(p);
    if (x.ok()) goats()->onGetGoatFree(x.r.goats);
    return x.code();
}

// A refused offer gives its G back; a body that cannot be read still settles it as taken.
int boughtGoats(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveGoatList> x(p);
    // Called before the goats are handed over and outside the ok() test, so a refusal reaches the
    // manager too.
    goats()->onBuyGoatAnswer(x.code());
    if (x.ok()) goats()->onGetGoatFree(x.r.goats);
    return x.code();
}

int boughtFood(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    goats()->onBuyFoodAnswer(x.code());
    return x.code();
}

int fromFriend(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveGoatFromFriend> x(p);
    if (x.ok()) goats()->onGetGoatFromFriend(x.r.goat);
    return x.code();
}

int luckyItem(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveLuckyItem> x(p);
    if (x.ok()) goats()->onOpenLuckyItem(x.r.items);
    return x.code();
}

int stableUpgraded(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    goats()->onUpgradeStableAnswer(x.code());
    return x.code();
}

// A refused ranking leaves the window's list as it is.
int rank(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveRankGoat> x(p);
    // A reply that is not whole reports 0 and leaves the window alone.
    if (!x.whole) return 0;
    engine::log("=========GOAT_EVENT_GET_RANK respond=========");
    if (x.ok()) EventsView::get().goatRankArrived(x.r.list);
    return x.code();
}

} // namespace goat_replies
