/*
 * Turns each game server reply of these command groups into a change of client state. A handler
 * wraps the packet in a reader, decides from the reader's result and error code whether the body
 * may be used, and then passes the values to the player data, the city, battle or replay manager,
 * or one map object. The number it returns is the error code to report, and 0 means there is
 * nothing to report, either because the reply succeeded or because the refusal is dealt with or
 * logged on the spot. Handlers shared by several commands branch on the command id, so they depend
 * on the rows that addRows appends at the end. Those that end a wait or clear a pending flag do so
 * before looking at the result, because a refused or broken reply must release the client too.
 */
#include "Game/Network/MainRoadReplies.h"

#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Shop/BuyResCallBack.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/City/CmdHarvest.h"
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveClanSkillInfo.h"
#include "Game/Network/CmdReceiveConfirm.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/City/CmdReceiveFinishBuilding.h"
#include "Game/Network/Player/CmdReceiveGetCurTime.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/City/CmdReceiveHavrestRose.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/City/CmdReceiveOpenDECslot.h"
#include "Game/Network/Player/CmdReceivePromoG.h"
#include "Game/Network/Player/CmdReceiveRanking.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Training/CmdReceiveResearch.h"
#include "Game/Network/Battle/CmdReceiveSingleMap.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Network/Training/CmdReceiveUpdateBarrack.h"
#include "Game/Network/Player/CmdReceiveUpLevel.h"
#include "Game/Network/City/CmdReceiveUpdateUranium.h"
#include "Game/Network/City/CmdReceiveUpgrade.h"
#include "Game/Network/Training/CmdReceiverTrainTroop.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerSessionHooks.h"
#include "Game/Replay/ReplayMgr.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

using Row = ReplyDispatchTable::Row;

// Reads the body in the constructor, so a handler starts with the outcome already known. There are
// three cases: broken (`whole` false), refused (`whole` true, code not 0) and accepted (`ok()`
// true). A reader that needs values set before it reads can't be used through this wrapper;
// buildingInfo and replayList build theirs by hand for that reason.
template <class R> struct Reply {
    explicit Reply(CPacket* p) : r(p->getData(), p->getCapacity()) { whole = r.readData(); }
    bool ok() const { return whole && r.getErrorCode() == 0; }
    // A broken body gives 0 here, the same as success, so code() == 0 alone does not prove
    // success. Test ok() before using any field, and `whole` to tell a refusal from a broken body.
    int code() const { return whole ? r.getErrorCode() : 0; }
    R r;
    bool whole;
};

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMgr* city() { return CityMgr::getInstance(); }

// A floating notice of a localised key, in white.
void floatNotice(const char* key) {
    if (TextNotify* notices = TextNotify::getInstance())
        notices->popUpNotify(localizedText(key), engine::Color3B(255, 255, 255));
}

// A success reply whose body is one double: `use` gets it once it has been read whole.
template <class F> void withDouble(CPacket* p, F use) {
    // The error reader takes the header and code; the double is read afterwards from the same
    // reader, which continues where readData stopped.
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return;
    const long long value = x.r.getDouble();
    // An overrun shows only after the read, so the check stands between getDouble and `use`;
    // otherwise a value from a body that is too short would be acted on.
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return;
    }
    use(value);
}
// Null both when no object has this id and when the object is of another type, so callers need
// just one test before using the server's id.
template <class T> T* object(int id) { return dynamic_cast<T*>(data()->getBuilding(id)); }

// ---- player: 1001 - 1045 ------------------------------------------------------------------------

int playerInfo(ServerCommunication&, CPacket* p) {
    // The step is marked for any answer to this command, before the body is read, so a refused or
    // broken reply counts as well. The hook is optional, hence the test.
    if (ServerSessionHooks::analyticsSetStep) ServerSessionHooks::analyticsSetStep("received player info");
    Reply<CmdReceiveGetPlayerInfo> x(p);
    // An error reply carries no profile: the handler runs only for a whole success body.
    if (x.ok()) CityMgr::getInstance()->onGetPlayerInfo(&x.r);
    return x.code();
}

// The reader must know before it reads whether the shown player has a clan (clan id above 0), so
// the flag is set between construction and readData.
int buildingInfo(ServerCommunication&, CPacket* p) {
    CmdReceiveBuildingInfo r(p->getData(), p->getCapacity());
    r.shownPlayerHasClan = data()->shownInfo.clan.id > 0;
    if (!r.readData()) return 0;
    if (r.getErrorCode() != 0) return r.getErrorCode();
    // The reader's stores into the player data, made once the whole body is known good.
    data()->spellList = std::move(r.spellList);
    // The same flag that steered the reading guards the stores, so a player without a clan keeps
    // the avatar and name already held.
    if (r.shownPlayerHasClan) {
        data()->shownInfo.clan.avatar = r.shownClanAvatar;
        data()->shownInfo.clan.name = r.shownClanName;
    }
    // Called last, so the city finds the new spells and clan data in the player data. The spell
    // list was moved out of `r` above and must not be taken from it here.
    CityMgr::getInstance()->onGetBuildingInfo(&r);
    return 0;
}

int troopInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveTroopInfo> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetTroopInfo(&x.r);
    return x.code();
}

int buyRes(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // Cleared for every answer, even a refused or broken one; otherwise the purchase would stay
    // marked as pending.
    s.setBuyResPending(false);
    if (x.ok() && s.getBuyResCallBack()) {
        s.getBuyResCallBack()->acceptBuy();
        // Dropped straight after use, so a later reply can't accept the same purchase a second
        // time.
        s.clearBuyResCallBack();
    }
    return x.code();
}

// The body is not looked at: the arrival of the answer is enough to end the wait.
int updateTut(ServerCommunication& s, CPacket*) {
    s.stopWaitRespond();
    return 0;
}

// Reports 0 even when refused; a refusal simply shows no effect.
int upLevel(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveUpLevel> x(p);
    if (x.ok()) CityMgr::getInstance()->showLevelUpEffect(x.r.newLevel);
    return 0;
}

int curTime(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveGetCurTime> x(p);
    if (x.ok())
        Utility::setCurTime(static_cast<long>(x.r.serverTime));
    else if (x.whole)
        engine::log("error........... %d", x.r.getErrorCode());
    return x.code();
}

// The rankings: no rank tab shows them yet, so the list is read and dropped.
int ranking(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveRanking> x(p);
    // The list is still read in full because the code is trusted only from a whole body.
    return x.code();
}

// Also the rows whose owners (the spending-gift manager and dialog 1035, 1036, the layout list
// 2024, the rock maze 9015) are not part of the game yet: their codes still reach the messages.
int nothingButCode(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // For example, a refused 2007 with code 5 logs "reply 2007 failed with 5" and returns 5, while
    // a broken body logs nothing here and returns 0.
    if (x.code() != 0) engine::log("reply %d failed with %d", x.r.getCommandId(), x.code());
    return x.code();
}

int coinAndDarkElixir(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return 0;
    // Both values go into locals first, so a body that ends after the coin changes neither amount;
    // storing the coin at once would leave the pair half updated.
    const long long coin = x.r.getDouble();
    const int dark = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    data()->myInfo.coin = coin;
    data()->myInfo.darkElixir = dark;
    return 0;
}

int updateCoin(ServerCommunication&, CPacket* p) {
    withDouble(p, [](long long amount) { city()->onGetUpdateCoin(static_cast<int>(amount)); });
    return 0;
}

int beingAttacked(ServerCommunication&, CPacket* p) {
    withDouble(p, [](long long seconds) { city()->showBeingAttacking(seconds); });
    return 0;
}

int crazyGift(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) city()->onReceiveCrazyGift();
    return 0;
}

// The server's answer to the settings dialog's quit request.
int quit(ServerCommunication&, CPacket*) {
    PlatformUtil::quitGame();
    return 0;
}

int promoG(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivePromoG> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetPromoG(x.r.firstValue, x.r.secondValue);
    return 0;
}

int updateUranium(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveUpdateUranium> x(p);
    if (x.ok()) data()->myInfo.uranium = x.r.amount;
    return 0;
}

int clanSkills(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveClanSkillInfo> x(p);
    // The reply may belong to a player who is no longer the one shown, for instance after moving
    // on to another city; the id test keeps those skills off the wrong profile.
    if (x.ok() && x.r.userId == data()->shownInfo.userId) data()->shownInfo.clanSkills = x.r.skills;
    return x.code();
}

// ---- city: 2001 - 2031 --------------------------------------------------------------------------

int upgrade(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveUpgrade> x(p);
    const int command = x.r.getCommandId();
    if (x.ok()) {
        // The object may be missing by the time the answer arrives; then nothing is changed and
        // the code is still reported.
        MapObject* o = data()->getBuilding(x.r.objectId);
        if (o) {
            if (command == 2003) {
                if (auto* deco = dynamic_cast<DecorationObject*>(o)) {
                    // This flag follows the part the reader has consumed and is read for command
                    // 2003 on a decoration only. It is the outcome of the attempt: a reply with
                    // code 0 can still carry false, which brings the failure notice.
                    const bool upgraded = x.r.getBool();
                    if (x.r.hasOverrun()) {
                        reply_reading::reportBadBody("CmdReceiveUpgrade", x.r);
                        // Leaves before the start time is touched, so a 2003 body without its flag
                        // changes nothing on the object.
                        return 0;
                    }
                    if (upgraded)
                        deco->doUpgrade();
                    else
                        floatNotice("UPGRADE_FAIL");
                }
            }
            // Reached for all commands of this handler, and for a decoration after either outcome
            // of its upgrade.
            o->updateStartTime(static_cast<int>(x.r.time));
        }
    } else if (x.whole && command == 2001) {
        engine::log("error place building respond %d", x.code());
    } else if (x.whole && command == 2003) {
        engine::log("upgrade fail........... %d", x.code());
    }
    return x.code();
}

int harvest(ServerCommunication&, CPacket* p) {
    Reply<CmdHarvest> x(p);
    if (x.ok())
        CityMgr::getInstance()->onCollect(&x.r);
    else if (x.whole)
        engine::log("error collect res respond %d", x.code());
    // Refusals are logged above and not reported, so the caller sees 0 in every case.
    return 0;
}

int finishBuilding(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveFinishBuilding> x(p);
    // Comes before the test of the body, so that a broken answer also ends the wait.
    s.stopWaitRespond();
    if (!x.whole) return 0;
    // The object id is used for refusals too, since a refused 2005 has to reach the object that
    // asked.
    MapObject* o = data()->getBuilding(x.r.objectId);
    // The two commands differ in refusals: 2005 resets the object's request flag and stays silent
    // when the object is gone, while 2006 reports the code whether or not the object exists.
    if (x.r.getCommandId() == 2005) {
        if (o == nullptr) return 0; // the object is gone: nothing to tell the player
        if (x.ok())
            o->startTime = x.r.time;
        else
            o->finishRequested = false; // it asks again
        return x.code();
    }
    if (x.ok() && o) o->startTime = x.r.time;
    return x.code();
}

int removeComplete(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveRemoveComplete> x(p);
    // Both the pending flag and the wait are released before the result is known, so a refusal
    // does not block the next removal.
    s.setObstacleFinishPending(false);
    s.stopWaitRespond();
    if (x.ok())
        if (auto* obstacle = object<ObstacleObject>(x.r.objectId)) obstacle->getReward(&x.r);
    // Logs 0 for a broken body as well as for success, so this line alone does not show that a
    // reward was given.
    engine::log("FINISH_OBSTACLE.......code %d", x.code());
    return 0;
}

int harvestRose(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveHavrestRose> x(p);
    if (x.ok())
        if (auto* rose = object<Rose>(x.r.objectId)) rose->finishHavrest(x.r.chest);
    engine::log("HARVEST_ROSE.......code %d", x.code());
    return 0;
}

int roseType(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) {
        const int id = x.r.getInt();
        const std::string type = x.r.getString();
        // One check after both reads covers the id and the text, so a rose never gets a type from
        // a body that was cut short.
        if (x.r.hasOverrun())
            reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        else if (auto* rose = object<Rose>(id))
            rose->setType(type);
    }
    engine::log("UPDATE_ROSE_TYPE.......code %d", x.code());
    return 0;
}

int clanWarOpened(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok())
        engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(CityMgr::openClanWarFeature),
                                                                  city(), 2.f, false);
    return x.code();
}

int graveStonesCleared(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) city()->onGetCleanGraveStone();
    return 0;
}

int theme(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) city()->onReceiveBuyTheme();
    engine::log("==============RECEIVE_BUY_THEME==============");
    return x.code();
}

int openJewelSlot(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveOpenDECslot> x(p);
    if (x.ok()) {
        // Failure has two levels: a refused request returns its code, while an accepted one with
        // `opened` false returns 0 and tells the player by the notice.
        if (x.r.opened)
            engine::log("jewel slot %d opened", x.r.slot);
        else
            floatNotice("NOTIFY_OPEN_SLOT_FAIL");
    }
    return x.code();
}

int itemsAgain(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // The reply carries no items that are used here, so the item data is requested afresh instead
    // of being patched locally.
    if (x.ok()) s.sendGetItemInfo();
    return x.code();
}

int repairTraps(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return 0;
    const int n = x.r.getByte();
    // The count is checked against 4 bytes for each id before the first trap is touched: 3 traps
    // need 12 more bytes. A false count therefore repairs none, not the first few.
    if (x.r.hasOverrun() || !reply_reading::countFits(x.r, n, 4)) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    for (int i = 0; i < n; ++i)
        if (auto* trap = object<TrapObject>(x.r.getInt())) trap->finishRepair();
    return 0;
}

// ---- battle and replays: 9001 - 9018 --------------------------------------------------------------

int battleInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveBattleInfo> x(p);
    if (x.ok()) BattleMgr::getInstance()->onGetBattleInfo(x.r.description);
    engine::log("=========CMD_REQUEST_BATTLE_INFO respond=========");
    return x.code();
}

int addTroopAnswer(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveConfirm> x(p);
    // A refusal is passed on as false, so the battle hears of both outcomes; only a broken body
    // tells it nothing.
    if (x.whole) BattleMgr::getInstance()->onGetAddTroopMsg(x.r.getErrorCode() == 0);
    return 0;
}

int singleMap(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveSingleMap> x(p);
    if (x.ok()) {
        data()->saveMapPoint(x.r.points);
        data()->singleMapFirstValue = x.r.firstValue;
        data()->singleMapStars = x.r.starTotal;
        // Set after the points and stars are stored, and only on success, so the flag implies that
        // the values beside it came from a reply.
        data()->singleMapLoaded = true;
    } else if (x.whole) {
        engine::log("error single map respond %d", x.code());
    }
    return 0;
}

int replayList(ServerCommunication&, CPacket* p) {
    CmdReceiveReplayBattleList r(p->getData(), p->getCapacity());
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    // Must be set before readData, which is why Reply is not used. The replay manager's time wins
    // if the manager exists and its time is 0 or more; with -1, or without a manager, the time
    // from the player's profile is taken.
    r.lastOnlineTime = replays && replays->lastSeenTime >= 0 ? replays->lastSeenTime : data()->myInfo.lastOnlineTime;
    if (!r.readData()) return 0;
    if (r.getErrorCode() == 0) ReplayMgr::getInstance()->onGetReplayBattleList(&r);
    return r.getErrorCode();
}

int replayInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveReplayBattleInfo> x(p);
    if (x.ok()) ReplayMgr::getInstance()->onGetReplayBattleInfo(x.r.record);
    return 0;
}

int revenge(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveBattleInfo> x(p);
    // Unlike battleInfo, a refusal is handed over with its code, so the replay manager handles it
    // and 0 is returned here.
    if (x.whole) ReplayMgr::getInstance()->onGetBattleRevenge(x.r.getErrorCode(), x.r.description);
    return 0;
}

// The attack on the player's city is over: with the warning up, start again to log in.
int attackOver(ServerCommunication&, CPacket*) {
    const CityMgr* c = CityMgr::getCurInstance();
    // Does nothing unless a city exists and shows the warning, so an answer arriving at any other
    // moment does not restart the app.
    if (c && c->isBeingAttackedShown()) PlatformUtil::resetApp();
    return 0;
}

int battleUpdate(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return 0;
    const bool value = x.r.getBool();
    // The flag is checked before the battle hears of it, because a missing byte must not pass for
    // a real true or false.
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    BattleMgr::getInstance()->onGetBattleUpdate(value);
    return 0;
}

// ---- items: 10001 -------------------------------------------------------------------------------

int itemInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveItemInfo> x(p);
    if (x.ok()) data()->onItemInfoReceived(&x.r);
    return 0;
}

// ---- training and research: 11001 - 11015 -------------------------------------------------------

int trainTroop(ServerCommunication& s, CPacket* p) {
    // Serves three commands: 11001, 11002 and, by falling through both tests, 11003. A new command
    // routed here would be treated as 11003.
    Reply<CmdReceiverTrainTroop> x(p);
    const int command = x.r.getCommandId();
    // Only 11001 ends the wait, and it does so ahead of the body test so that a broken answer ends
    // it too.
    if (command == 11001) s.stopWaitRespond();
    if (!x.whole) return 0;
    auto* barrack = object<BarrackObject>(x.r.objectId);
    if (command == 11001) {
        if (x.ok() && barrack) {
            engine::log("up date train troop %d %d", static_cast<int>(barrack->startTime), static_cast<int>(x.r.time));
            barrack->startTime = x.r.time;
        } else if (!x.ok()) {
            engine::log("fail........... %d", x.code());
        }
        return x.code();
    }
    if (command == 11002) {
        if (barrack) {
            // The barrack learns of both outcomes, true to go through with the cancelling and
            // false for a refusal; the refusal is not reported further.
            barrack->cancelRealTroop(x.ok());
            if (x.ok()) barrack->startTime = x.r.time;
        }
        return 0;
    }
    // 11003
    if (x.ok()) {
        if (barrack) {
            barrack->finishTroop(true);
            // Stored after finishTroop, so the server's time is what remains whatever that call
            // does to the start time.
            barrack->startTime = x.r.time;
        }
    } else {
        // The flag is static, shared by all barracks, so it is cleared even if this barrack no
        // longer exists. The barracks are then requested again, because the server did not accept
        // what the client took as finished.
        BarrackObject::sentFinishTroop = false;
        if (barrack) barrack->startTime = x.r.time;
        s.sendUpdateBarrack();
    }
    return 0;
}

int updateBarrack(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveUpdateBarrack> x(p);
    if (x.ok()) data()->updateDataBarracks(&x.r);
    return 0;
}

int quickTraining(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // Ended before the code is returned, so a refused quick training does not keep the client
    // waiting.
    s.stopWaitRespond();
    engine::log("=========QUICK_TRAIN_TROOP finish=========");
    return x.code();
}

int research(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveResearch> x(p);
    // Nothing of the body is stored here; the code is logged and reported.
    if (x.code() != 0) engine::log("research failed with %d", x.code());
    return x.code();
}

// 11008 - 11010: the spell factory's new job start time (a double after the header).
int spell(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    const int command = x.r.getCommandId();
    // Looked up by name because these replies are not read for an object id. It may be null, and
    // then the reply still returns its code.
    auto* factory = dynamic_cast<SpellFactoryObject*>(data()->getBuilding(std::string("SPF_1")));
    if (!x.whole) return 0;
    if (!x.ok()) {
        // Only the cancelling (11009) has something to undo on a refusal; it also returns 0,
        // whereas 11008 and 11010 report their code.
        if (command == 11009 && factory) factory->cancelRealTroop(false);
        return command == 11009 ? 0 : x.code();
    }
    const long long time = x.r.getDouble();
    // Checked before the factory is touched, so a body without its time neither cancels nor
    // finishes a spell.
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    if (factory) {
        if (command == 11009) factory->cancelRealTroop(true);
        if (command == 11010) factory->finishTroop(true);
        // Set last for all three commands, so the server's time overrides anything the calls above
        // left there.
        factory->startTime = time;
    }
    return command == 11009 ? 0 : x.code();
}

} // namespace

namespace main_road_replies {

// Ties each command id to its handler and appends the rows, leaving those already in the list in
// place. Before moving an id to another handler, check that handler's branches: upgrade,
// finishBuilding, trainTroop and spell behave differently by id.
void addRows(std::vector<Row>& rows) {
    const std::vector<Row> mine = {
        {1001, playerInfo},     {1002, buildingInfo},   {1003, troopInfo},      {1008, buyRes},
        {1009, updateTut},      {1010, updateCoin},     {1013, upLevel},        {1015, curTime},
        {1016, ranking},
        {1018, nothingButCode}, {1019, coinAndDarkElixir}, {1025, promoG},      {1033, beingAttacked},
        {1035, nothingButCode}, {1036, nothingButCode},
        {1038, crazyGift},      {1039, quit},           {1040, updateUranium},  {1044, nothingButCode},
        {1045, clanSkills},     {2001, upgrade},        {2002, nothingButCode}, {2003, upgrade},
        {2004, harvest},        {2005, finishBuilding}, {2006, finishBuilding}, {2007, nothingButCode},
        {2008, nothingButCode}, {2009, nothingButCode}, {2010, nothingButCode}, {2011, removeComplete},
        {2012, clanWarOpened},  {2013, graveStonesCleared}, {2014, upgrade},    {2016, harvestRose},
        {2017, nothingButCode}, {2018, roseType},       {2019, removeComplete}, {2020, openJewelSlot}, {2021, itemsAgain},
        {2022, itemsAgain},     {2023, nothingButCode}, {2024, nothingButCode}, {2027, repairTraps},    {2030, theme},
        {2031, theme},          {9001, battleInfo},     {9002, addTroopAnswer}, {9007, attackOver},
        {9009, singleMap},      {9010, replayList},     {9011, replayInfo},     {9013, revenge},
        {9014, battleUpdate},   {9015, nothingButCode},   {9018, nothingButCode}, {10001, itemInfo},      {10005, nothingButCode},
        {10006, nothingButCode}, {11001, trainTroop},   {11002, trainTroop},    {11003, trainTroop},
        {11004, quickTraining}, {11005, research},      {11007, nothingButCode}, {11008, spell},
        {11009, spell},         {11010, spell},         {11014, updateBarrack}, {11015, nothingButCode},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace main_road_replies
