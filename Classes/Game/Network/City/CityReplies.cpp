#include "Game/Network/City/CityReplies.h"

#include "Game/City/BaseLayouts.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/City/CmdHarvest.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/City/CmdReceiveFinishBuilding.h"
#include "Game/Network/City/CmdReceiveHavrestRose.h"
#include "Game/Items/JewelSockets.h"
#include "Game/Network/City/CmdReceiveOpenDECslot.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"
#include "Game/Network/City/CmdReceiveUpgrade.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/PaymentView.h"
#include "engine/base/Log.h"

#include <vector>

namespace {

using reply_reading::building;
using reply_reading::Reply;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMgr* city() { return CityMgr::getInstance(); }

// An object request the server refused (place, upgrade, finish, finish now, cancel, wall
// upgrade, walls moved) leaves the city as it was changed here before the answer: costs taken or given back,
// state and level moved, a builder taken or freed. We ask for the player and the city again,
// as the re-login does, rather than undo here: the server's copy is the truth, its answers come
// in request order so the city it sends already holds every earlier request, and an undo would
// need each object's state before each of its requests kept.
void resyncCity(ServerCommunication& s, int command, int code) {
    engine::log("object request %d refused with %d: the city is asked for again", command, code);
    s.getUserInfo();
    s.getBuildingInfo();
}

// Requests whose success answer carries nothing for us: only a refusal matters.
int objectRequest(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && !x.ok()) resyncCity(s, x.r.getCommandId(), x.code());
    return x.code();
}

int buildingInfo(ServerCommunication&, CPacket* p) {
    CmdReceiveBuildingInfo r(p->getData(), p->getCapacity());
    r.shownPlayerHasClan = data()->shownInfo.clan.id > 0;
    if (!r.readData()) return 0;
    if (r.getErrorCode() != 0) return r.getErrorCode();
    city()->onGetBuildingInfo(&r);
    return 0;
}

// 2001, 2003, 2014: the object's new job start time; a decoration's upgrade also says whether it
// was granted (a byte after the time).
int upgrade(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveUpgrade> x(p);
    const int command = x.r.getCommandId();
    if (x.ok()) {
        MapObject* o = data()->getBuilding(x.r.objectId);
        auto* decoration = command == city_cmd::UPGRADE ? dynamic_cast<DecorationObject*>(o) : nullptr;
        if (decoration) {
            const bool upgraded = x.r.getBool();
            if (x.r.hasOverrun()) {
                reply_reading::reportBadBody("CmdReceiveUpgrade", x.r);
                return 0;
            }
            if (!upgraded) reply_reading::floatNotice("UPGRADE_FAIL");
            decoration->onUpgradeAnswer(upgraded, static_cast<int>(x.r.time));
        } else if (o) {
            o->updateStartTime(static_cast<int>(x.r.time));
        }
    } else if (x.whole && command == city_cmd::PLACE_BUILDING) {
        engine::log("error place building respond %d", x.code());
        resyncCity(s, command, x.code());
        // A rose planted from a seed took the seed item here.
        s.sendGetItemInfo();
    } else if (x.whole && command == city_cmd::UPGRADE) {
        engine::log("upgrade fail........... %d", x.code());
        resyncCity(s, command, x.code());
    } else if (x.whole && command == city_cmd::RESET_DECORATION) {
        resyncCity(s, command, x.code());
    }
    return x.code();
}

// 2004: the server's total of the collected resource. A refusal leaves the amount booked here
// in the player's money and the producer restarted: the city is asked for again.
int harvest(ServerCommunication& s, CPacket* p) {
    Reply<CmdHarvest> x(p);
    if (x.ok()) {
        city()->onCollect(&x.r);
    } else if (x.whole) {
        engine::log("error collect res respond %d", x.code());
        resyncCity(s, x.r.getCommandId(), x.code());
    }
    return 0;
}

// The job's time ran out: the server says when it ends, or refuses.
int finishJob(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveFinishBuilding> x(p);
    s.stopWaitRespond();
    if (!x.whole) return 0;
    if (!x.ok()) resyncCity(s, x.r.getCommandId(), x.code());
    MapObject* o = data()->getBuilding(x.r.objectId);
    if (o == nullptr) return 0; // the object is gone: nothing to tell the player
    o->onFinishAnswer(x.ok(), x.r.time);
    return x.code();
}

int quickFinish(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveFinishBuilding> x(p);
    s.stopWaitRespond();
    if (!x.whole) return 0;
    if (!x.ok()) resyncCity(s, x.r.getCommandId(), x.code());
    MapObject* o = data()->getBuilding(x.r.objectId);
    if (x.ok() && o) o->setStartTime(x.r.time);
    return x.code();
}

int removeComplete(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveRemoveComplete> x(p);
    s.onObstacleFinishAnswered();
    if (x.ok()) {
        if (auto* obstacle = building<ObstacleObject>(x.r.objectId)) obstacle->getReward(&x.r);
        city()->acceptWaitingBuy();
    } else if (x.whole) {
        resyncCity(s, x.r.getCommandId(), x.code());
    }
    engine::log("FINISH_OBSTACLE.......code %d", x.code());
    return 0;
}

// A refused harvest booked its amount here and left the rose untouchable: the city again.
int harvestRose(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveHavrestRose> x(p);
    if (x.ok()) {
        if (auto* rose = building<Rose>(x.r.objectId)) rose->finishHavrest(x.r.chest);
    } else if (x.whole) {
        resyncCity(s, x.r.getCommandId(), x.code());
    }
    engine::log("HARVEST_ROSE.......code %d", x.code());
    return 0;
}

int roseType(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) {
        const int id = x.r.getInt();
        const std::string type = x.r.getString();
        if (x.r.hasOverrun())
            reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        else if (auto* rose = building<Rose>(id))
            rose->setType(type);
    }
    engine::log("UPDATE_ROSE_TYPE.......code %d", x.code());
    return 0;
}

// The answer to the clan castle's rebuilding: the clan war opens. A refused rebuild took the gold
// and started the job here: the city is asked for again (a refused clan edit, which shares the
// answer, changed nothing here; the edit holds only once the server took it).
int clanWarOpened(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && x.r.getCommandId() == clan_cmd::EDIT_CLAN) ClanMgr::getInstance()->onEditReply(x.code());
    if (x.ok())
        city()->onClanWarOpened();
    else if (x.whole && x.r.getCommandId() == city_cmd::REBUILD_CLAN_CASTLE)
        resyncCity(s, x.r.getCommandId(), x.code());
    return x.code();
}

int graveStonesCleared(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) {
        city()->onGetCleanGraveStone();
    } else if (x.whole) {
        city()->onCleanGraveStoneRefused();
        resyncCity(s, x.r.getCommandId(), x.code());
    }
    return 0;
}

int theme(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // Answered either way, the theme's payment is over: the shop's own tag again.
    if (x.whole && p->getCommandId() == city_cmd::BUY_THEME) PaymentView::get().onThemeRoadEnded();
    if (x.ok()) city()->onReceiveBuyTheme();
    engine::log("==============RECEIVE_BUY_THEME==============");
    return x.code();
}

int openJewelSlot(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveOpenDECslot> x(p);
    if (x.ok()) jewel_sockets::onSocketOpened(x.r.decorationId, x.r.opened);
    return x.code();
}

int itemsAgain(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) s.sendGetItemInfo();
    return x.code();
}

// A count byte, then the ids of the repaired traps.
int repairTraps(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        // The gold went before the answer.
        if (x.whole) resyncCity(s, x.r.getCommandId(), x.code());
        return 0;
    }
    const int n = x.r.getByte();
    if (x.r.hasOverrun() || !reply_reading::countFits(x.r, n, 4)) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    std::vector<int> trapIds;
    for (int i = 0; i < n; ++i) trapIds.push_back(x.r.getInt());
    city()->onTrapsRepaired(trapIds);
    return 0;
}

// 2024: the answer to the oldest home-city layout use.
int layoutUsed(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole) BaseLayouts::getInstance()->onResortMap(x.code());
    return x.code();
}

// 2026: the server's three layouts of one camp ("ids|xs|ys" each), then the camp. A refusal
// is only logged: the stored layouts stay.
int layoutsOfCamp(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return reply_reading::onlyLogged(s, p);
    std::vector<std::string> texts;
    for (int i = 0; i < BaseLayouts::kSlotsPerCamp; ++i) texts.push_back(x.r.getString());
    const int camp = x.r.getByte();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    BaseLayouts::getInstance()->onGetDataMap(texts, camp);
    return 0;
}

} // namespace

namespace city_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace city_cmd;
    using reply_reading::nothingButCode;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {GET_BUILDING_INFO, buildingInfo},
        {PLACE_BUILDING, upgrade},
        {MOVE_OBJ, nothingButCode},
        {UPGRADE, upgrade},
        {COLLECT, harvest},
        {FINISH, finishJob},
        {QUICK_FINISH, quickFinish},
        {MOVE_LIST_WALL, objectRequest},
        {UPGRADE_WALL, objectRequest},
        {CANCEL_PLACING, objectRequest},
        {mail_cmd::SEND_CLAN_CHAT, nothingButCode}, // one case with CANCEL_PLACING
        {REMOVE_OBSTACLE, objectRequest},
        {FINISH_REMOVE_OBSTACLE, removeComplete},
        {REBUILD_CLAN_CASTLE, clanWarOpened},
        {clan_cmd::EDIT_CLAN, clanWarOpened}, // one case with REBUILD_CLAN_CASTLE
        {CLEAN_GRAVE_STONES, graveStonesCleared},
        {RESET_DECORATION, upgrade},
        {HARVEST_ROSE, harvestRose},
        {REMOVE_ROSE, objectRequest},
        {UPDATE_ROSE_TYPE, roseType},
        {FINISH_REMOVE_ROSE, removeComplete},
        {OPEN_JEWEL_SLOT, openJewelSlot},
        {INSERT_JEWELS, itemsAgain},
        {UPGRADE_JEWEL, itemsAgain},
        {UPGRADE_INSERTED_JEWEL, nothingButCode},
        {EDIT_MAP, layoutUsed},
        {GET_MAP_DATA, layoutsOfCamp},
        {REPAIR_TRAP, repairTraps},
        {CHANGE_THEME, theme},
        {BUY_THEME, theme},
        {CHANGE_MODE, objectRequest},
        {CHANGE_DIRECTION, objectRequest},
        {clan_cmd::DONATE_TROOP, objectRequest},
        {SAVE_MAP, nothingButCode},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace city_replies
