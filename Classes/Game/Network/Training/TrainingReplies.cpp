#include "Game/Network/Training/TrainingReplies.h"

#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdReceiveResearch.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Network/Training/CmdReceiveUpdateBarrack.h"
#include "Game/Network/Training/CmdReceiverTrainTroop.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "engine/base/Log.h"

#include <string>

namespace {

using reply_reading::building;
using reply_reading::Reply;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

int troopInfo(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveTroopInfo> x(p);
    if (x.ok()) CityMgr::getInstance()->onGetTroopInfo(&x.r);
    return x.code();
}

// A refused barracks request: the server's copy of the barracks is the truth and is asked for.
void resyncBarracks(ServerCommunication& s, int command, int code) {
    engine::log("barracks request %d refused with %d: the barracks are asked for again", command, code);
    s.sendUpdateBarrack();
}

// A refused spell request (or barracks copy): the city, spells held and queued with it, is asked
// for again.
void resyncSpells(ServerCommunication& s, int command, int code) {
    engine::log("spell request %d refused with %d: the city is asked for again", command, code);
    s.getUserInfo();
    s.getBuildingInfo();
}

// A refused train or finish now: the barracks' copy carries no army and no money, and the army
// (finish now) or the price (the screen's) already changed here: the player and city come too.
void resyncArmy(ServerCommunication& s, int command, int code) {
    resyncBarracks(s, command, code);
    engine::log("barracks request %d refused: the player and the city are asked for again", command);
    s.getUserInfo();
    s.getBuildingInfo();
}

void reportUnreadable(int command) { engine::log("training reply %d could not be read: taken as a refusal", command); }

int trainTroop(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiverTrainTroop> x(p);
    s.stopWaitRespond();
    if (!x.whole) return 0;
    if (x.ok()) {
        if (auto* barrack = building<BarrackObject>(x.r.objectId)) barrack->onTrainingStarted(x.r.time);
    } else {
        engine::log("fail........... %d", x.code());
        resyncArmy(s, x.r.getCommandId(), x.code());
    }
    return x.code();
}

// A refused cancel carries no barracks id: it answers the oldest cancellation waiting. An
// unreadable one is a refusal whose outcome is unknown: the server's copy is asked for.
int cancelTraining(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiverTrainTroop> x(p);
    if (BarrackObject* barrack = BarrackObject::cancelAnswerOwner(x.ok() ? x.r.objectId : 0))
        barrack->onTrainingCancelAnswer(x.ok(), x.r.time);
    if (!x.whole) {
        reportUnreadable(training_cmd::CANCEL_TRAIN_TROOP);
        resyncBarracks(s, training_cmd::CANCEL_TRAIN_TROOP, 0);
    }
    return 0;
}

// Any answer, readable or not, ends the finish request in flight.
int finishTroop(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiverTrainTroop> x(p);
    if (!x.whole) reportUnreadable(training_cmd::FINISH_TRAIN_TROOP);
    CityMgr::getInstance()->onFinishTroopAnswer(x.ok(), x.whole ? x.r.objectId : 0, x.whole ? x.r.time : 0);
    return 0;
}

// A barracks held for this copy would wait for ever without it: the whole city comes instead.
int updateBarrack(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveUpdateBarrack> x(p);
    if (x.ok())
        data()->updateDataBarracks(&x.r);
    else
        resyncSpells(s, training_cmd::UPDATE_BARRACK, x.code());
    return 0;
}

int quickTraining(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    s.stopWaitRespond();
    engine::log("=========QUICK_TRAIN_TROOP finish=========");
    if (x.whole && !x.ok()) resyncArmy(s, x.r.getCommandId(), x.code());
    return x.code();
}

// The spell factory's finish now is answered only when refused.
int quickSpell(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && !x.ok()) resyncSpells(s, x.r.getCommandId(), x.code());
    return x.code();
}

// A refused research or finish now: the price or the G is spent and the research started or
// ended here already; the player and the city (the laboratory and the research levels with it)
// are asked for again.
int research(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveResearch> x(p);
    if (x.whole && !x.ok()) {
        engine::log("research request %d refused with %d: the city is asked for again", p->getCommandId(), x.code());
        s.getUserInfo();
        s.getBuildingInfo();
    }
    return x.code();
}

// A refused or unreadable spell answer: the cancel's oldest cancellation is dropped, a finish may
// be asked again. A refused cancel changed nothing else; anything else is resynchronised.
int spellRefused(ServerCommunication& s, SpellFactoryObject* factory, int command, int code, bool readable) {
    if (command == training_cmd::CANCEL_SPELL) {
        if (factory) factory->onSpellCancelAnswer(false, 0);
        if (readable) return 0;
    }
    if (command == training_cmd::FINISH_SPELL && factory) factory->finishRefused();
    if (!readable) reportUnreadable(command);
    resyncSpells(s, command, code);
    return 0;
}

// 11008 - 11010: the spell factory's new job start time (a double after the header). The
// cancel's code is never reported.
int spell(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    const int command = p->getCommandId(); // the row's, also when the body is unreadable
    const int reported = command == training_cmd::CANCEL_SPELL ? 0 : x.code();
    auto* factory = dynamic_cast<SpellFactoryObject*>(data()->getBuilding(std::string("SPF_1")));
    if (!x.whole) return spellRefused(s, factory, command, 0, false);
    if (!x.ok()) {
        spellRefused(s, factory, command, x.code(), true);
        return reported;
    }
    const long long time = x.r.getDouble();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return spellRefused(s, factory, command, 0, false);
    }
    if (factory) {
        if (command == training_cmd::CANCEL_SPELL)
            factory->onSpellCancelAnswer(true, time);
        else if (command == training_cmd::FINISH_SPELL)
            factory->onSpellFinished(time);
        else
            factory->setStartTime(time);
    }
    return reported;
}

// 11012, 11013: a hero's heal (the G already spent here) or its sleep and wake. A refusal, or
// an answer that cannot be read, leaves the hero and the G as changed here: the player and the
// city are asked for again.
int heroRequest(ServerCommunication& s, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (x.whole && x.ok()) return 0;
    const int command = p->getCommandId();
    if (!x.whole) reportUnreadable(command);
    engine::log("hero request %d refused with %d: the player and the city are asked for again", command,
                x.whole ? x.code() : 0);
    s.getUserInfo();
    s.getBuildingInfo();
    return x.whole ? x.code() : 0;
}

} // namespace

namespace training_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace training_cmd;
    using reply_reading::nothingButCode;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {GET_TROOP_INFO, troopInfo},
        {TRAIN_TROOP, trainTroop},
        {CANCEL_TRAIN_TROOP, cancelTraining},
        {FINISH_TRAIN_TROOP, finishTroop},
        {QUICK_TRAINING, quickTraining},
        {RESEARCH, research},
        {QUICK_RESEARCH, research},
        {CREATE_SPELL, spell},
        {CANCEL_SPELL, spell},
        {FINISH_SPELL, spell},
        {QUICK_CREATE_SPELL, quickSpell},
        {UPDATE_BARRACK, updateBarrack},
        {REMOVE_TROOP, nothingButCode},
        {HEAL_KQ, heroRequest},
        {UPDATE_KQ, heroRequest},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace training_replies
