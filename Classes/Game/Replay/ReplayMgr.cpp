/*
 * Keeps the battle logs, plays recorded battles back and starts revenge battles. A show method
 * notes what was asked for and sends the request; when the recording arrives,
 * onGetReplayBattleInfo sets up the battle, the ticks and the panels. From then on loop counts
 * ticks until the end is reached, while dropTroop brings out the recorded deployments one by one.
 * The noted request and replayState let replay() ask for the same battle again. A revenge
 * description is kept until the clouds have closed, and only then does its battle start.
 */
#include "Game/Replay/ReplayMgr.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Battle/CmdSendGetReplayBattleInfo.h"
#include "Game/Network/Battle/CmdSendRevenge.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/ReplayPanelsView.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kNoticeColour = 2;
constexpr const char* kFightMusic = "sound/fight.ogg";
// A battle lasts some thousands of ticks; a recording beyond this is not played (the tick
// counters would run out of range).
constexpr int kMostRecordedTick = 1 << 24;

// What the server's refusal of a revenge says, by its code; other codes show an empty text.
struct RevengeRefusal {
    int code;
    const char* key;
};
constexpr RevengeRefusal kRevengeRefusals[] = {
    {30, "REVENGE_ONLINE"},
    {31, "REVENGE_SHIELD_TIME"},
    {33, "REVENGE_NOT_FOUND"},
};

// Takes a wider value so that callers can subtract without overflow and have the result held at
// the nearest int limit.
int clampedInt(long long value) {
    return static_cast<int>(std::max<long long>(std::numeric_limits<int>::min(),
                                                std::min<long long>(std::numeric_limits<int>::max(), value)));
}

// A recorded tick near the bottom of the range stays there instead of wrapping.
int leadIn(int firstDropTick) { return clampedInt(static_cast<long long>(firstDropTick) - ReplayMgr::kLeadInTicks); }
// The clouds call back on a counted object; this one starts the kept revenge battle.
class RevengeStart : public engine::Ref {
public:
    void start() {
        // The manager may have ended while the clouds were closing; then no battle starts.
        if (ReplayMgr* replays = ReplayMgr::getCurInstance()) replays->startRevenge();
    }
};

} // namespace

ReplayMgr::~ReplayMgr() {}

void ReplayMgr::instanceMade() { ReplayPanelsView::get().makeBeenAttackedPopup(); }

void ReplayMgr::instanceEnding() {
    hideAllGuiReplay();
    ReplayPanelsView::get().dropBeenAttackedPopup();
}

// Also drops a kept revenge, so clouds that close afterwards find nothing to start.
void ReplayMgr::initMgr() {
    hideAllGuiReplay();
    revenge.reset();
    clearData();
}

void ReplayMgr::clearData() {
    defenceLogs.clear();
    attackLogs.clear();
    // Cleared in place: the panel was given the addresses of these two lists.
    newDefenceLogs.clear();
    newIslandReports.clear();
}

// ---- the logs ------------------------------------------------------------------------------

void ReplayMgr::onGetReplayBattleList(CmdReceiveReplayBattleList* reply) {
    auto byId = [](const LogBattleData& a, const LogBattleData& b) { return a.logId < b.logId; };
    // The lists are moved out of the reply, so they must not be read from it afterwards.
    defenceLogs = std::move(reply->defenceLogs);
    attackLogs = std::move(reply->attackLogs);
    // Ascending ids put the lowest first, which is the log replayFirstLog plays.
    std::stable_sort(defenceLogs.begin(), defenceLogs.end(), byId);
    std::stable_sort(attackLogs.begin(), attackLogs.end(), byId);
    // A negative time means no list has arrived yet, so the first one is compared with the
    // player's last time online.
    if (lastSeenTime < 0) lastSeenTime = GameDataMgr::getInstance()->myInfo.lastOnlineTime;
    newDefenceLogs.clear();
    for (const LogBattleData& log : defenceLogs)
        if (log.battleTime > lastSeenTime) newDefenceLogs.push_back(log);
    newIslandReports.clear();
    for (const LogBattleData& report : reply->islandReports)
        if (report.firstTime > lastSeenTime) newIslandReports.push_back(report);
    reply->islandReports.clear();
    // Set only after both comparisons, which need the previous time. On the next list, only
    // battles later than this moment count as new.
    lastSeenTime = Utility::getCurTime();

    // It opens once it holds both lists, with whichever has news.
    ReplayPanelsView::get().setNewAttacks(&newDefenceLogs, &newIslandReports);
    // The number covers the defence logs alone; island reports reach the panel but not this
    // notice.
    if (!newDefenceLogs.empty()) CityHudView::get().showInboxNotice(static_cast<int>(newDefenceLogs.size()));
    ReplayPanelsView::get().setReportListsToUpdate();
}

// ---- playback ------------------------------------------------------------------------------

void ReplayMgr::onGetReplayBattleInfo(const ReplayRecord& record) {
    replayTick = 0;
    if (CSound* sound = CSound::shared()) sound->playMusic(kFightMusic, true);
    GameDataMgr::getInstance()->resetDataCity();
    // A clan war replay keeps its own game state and notes the opponent id, which replay() needs
    // to request it again. Other recordings switch to the normal replay state.
    if (GameDataMgr::gameState == GameState::kClanWarReplay) {
        warId = record.description.opponentId;
    } else {
        warId = -1;
        GameDataMgr::gameState = GameState::kReplay;
    }
    BattleMgr* battle = BattleMgr::getInstance();
    battle->onGetBattleInfo(describeReplay(record));

    // Our own copy: the battle manager's army list is its own and changes under it.
    drops = record.drops;
    nextDrop = 0;
    nextDropTick = drops.empty() ? 0 : drops.front().tick;
    // Playback starts kLeadInTicks before the first deployment, so the time before it in the
    // recording is skipped.
    startTick = drops.empty() ? 0 : leadIn(drops.front().tick);
    endTick = record.endTick;
    recordedPercentage = record.percentage;
    // Length in whole seconds, counted from the shortened start. The wider subtraction keeps
    // extreme recorded ticks from overflowing.
    duration = clampedInt((static_cast<long long>(endTick) - startTick) / BattleMgr::kTicksPerSecond);

    battle->showGoHome(true);
    showGuiTimeReplay();
    ReplayPanelsView::get().setReplayTime(duration, startTick);
    showGuiBottomRight();
    ReplayPanelsView::get().setReplaySpeedText(MapMgr::speed);
    showGuiTopLeft();
    showGuiTopRight();

    // Makes the next dropTroop open the battle phase, once for each playback.
    firstDropPending = true;
    // The battle and the replay have to count from the same tick, or the deployments would come at
    // the wrong moment.
    battle->setTick(startTick);
    replayTick = startTick;
    playing = true;
    // The limit is 16777216 ticks in either direction; it is applied to the first deployment and
    // the end tick.
    const auto playable = [](int t) { return t >= -kMostRecordedTick && t <= kMostRecordedTick; };
    if (!drops.empty() && !(playable(drops.front().tick) && playable(endTick))) {
        engine::log("replay: recorded ticks %d to %d out of range, nothing to play", nextDropTick, endTick);
        // Emptying the list leads into the branch below, which ends the replay at once.
        drops.clear();
    } else if (drops.empty()) {
        engine::log("replay: the recording has no deployment, nothing to play");
    }
    if (drops.empty()) {
        // Ends the same way as loop does, so the player gets the end panel instead of a battle in
        // which nothing happens.
        GameDataMgr::gameState = GameState::kResultShown;
        battle->setPhase(BattleMgr::PHASE_SCOUTING);
        showEndTime();
    }
}

// Brings out the next recorded deployment. The tick is not checked here; nextDropTick holds the
// tick it is due at.
void ReplayMgr::dropTroop() {
    if (nextDrop >= drops.size()) return;
    BattleMgr* battle = BattleMgr::getInstance();
    const ReplayDropStruct drop = drops[nextDrop++];
    // After the last deployment nextDropTick keeps its old value, and the check at the top stops
    // further drops.
    if (nextDrop < drops.size()) nextDropTick = drops[nextDrop].tick;
    // As the live battle's first deployment does, before the unit comes out.
    if (firstDropPending) {
        firstDropPending = false;
        battle->setPhase(BattleMgr::PHASE_DEPLOYED);
        battle->redZoneShown = false;
        battle->redZoneTicks = 0;
        battle->showPercenLifeGui();
    }
    const bool atCentre = BattleMgr::actsAtCentre(drop.type);
    // The live battle counts a god spell or the sword as used before it acts, a unit after.
    if (atCentre) battle->addListTroopDrop(drop.type, 1, drop.level);
    battle->redeploy(drop.type, drop.cell, drop.level);
    if (!atCentre) battle->addListTroopDrop(drop.type, 1, drop.level);
}

void ReplayMgr::loop() {
    // Does nothing outside a replay or once playback has ended, so the end is handled only once.
    if (!GameState::isReplay(GameDataMgr::gameState) || !playing) return;
    ++replayTick;
    BattleMgr* battle = BattleMgr::getCurInstance();
    // Without a battle the percentage counts as 0, and a recording with a higher one then ends by
    // the overrun limit.
    const int percent = battle ? battle->percentage : 0;
    const long long lastTick = static_cast<long long>(endTick) + kOverrunTicks;
    // The replayed battle may lag behind the recording. With an end tick of 3000 and 60 percent
    // recorded, a battle at 55 percent runs on until it reaches 60 or has gone more than
    // kOverrunTicks past 3000.
    if ((replayTick >= endTick && percent >= recordedPercentage) || replayTick > lastTick) {
        GameDataMgr::gameState = GameState::kResultShown;
        if (battle) battle->setPhase(BattleMgr::PHASE_SCOUTING);
        showEndTime();
        return;
    }
    ReplayPanelsView::get().loopReplayTime();
}

// Shared by the normal end and by recordings with nothing to play. Stopping playback first keeps
// loop from counting on under the end panel.
void ReplayMgr::showEndTime() {
    playing = false;
    // What comes after the replay runs at the normal speed.
    MapMgr::speed = 1;
    showReplayEndGui();
    ReplayPanelsView& panels = ReplayPanelsView::get();
    panels.hideReplayTime();
    panels.showPlayAgainButton();
    panels.hideReplayTopLeft();
    panels.hideReplayTopRight();
    // The go-home button is the game screen's own and stays.
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->hideAllGui();
}

void ReplayMgr::replay() {
    hideAllGuiReplay();
    // Keeps loop idle until the requested recording arrives and sets it again.
    playing = false;
    BattleMgr::getInstance()->clearAllObj();
    // Each state relies on values stored earlier: the log and friend requests share
    // requestedLogId, and the clan war uses the warId noted when its recording arrived.
    switch (replayState) {
    case STATE_LOG: sendReplayBattle(requestedLogId, requestedKey); break;
    case STATE_CLAN_WAR: ClanWarMgr::getInstance()->replayBattle(warId); break;
    case STATE_SHARED: ServerCommunication::getInstance()->sendViewSharedReplay(sharedReplayId); break;
    case STATE_FRIEND_ATTACK: ServerCommunication::getInstance()->sendReplayOfFriendAttack(requestedLogId); break;
    default: engine::log("replay: play again in state %d asks for nothing", replayState); break;
    }
}

// Leaves a replay early or after its end. Speed and game state are put back before the battle is
// told to show its result.
void ReplayMgr::returnHome() {
    sharedReplayId = 0;
    playing = false;
    MapMgr::speed = 1;
    hideAllGuiReplay();
    GameDataMgr::gameState = GameState::kResultShown;
    BattleMgr* battle = BattleMgr::getInstance();
    battle->setPhase(BattleMgr::PHASE_SCOUTING);
    // With nothing to show the battle leaves under the clouds for the own city (or the war map).
    battle->showResultBattle(0);
}

// ---- revenge -------------------------------------------------------------------------------

void ReplayMgr::onGetBattleRevenge(int errorCode, const BattleDescription& battle) {
    // A refusal changes no state: the report window stays open and no revenge is kept.
    if (errorCode != 0) {
        engine::log("revenge refused: %d", errorCode);
        std::string text;
        for (const RevengeRefusal& r : kRevengeRefusals)
            if (r.code == errorCode) text = localizedText(r.key);
        engine::log("notice: %s", text.c_str());
        DialogsView::get().popUpNotify(text, Utility::getColor(kNoticeColour));
        return;
    }
    ReplayPanelsView::get().closeReportWindow();
    GALogSender::getInstance()->sendDesignEvent("BATTLE", "REVENGE", "EVENT_REVENGE", 1.f,
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
    // Kept as a copy, because the battle may start only after this call has returned.
    revenge = battle;
    GameDataMgr::gameState = GameState::kAttack;
    // Without the curtain the battle starts at once (the starter goes with the frame's pool).
    RevengeStart* starter = engine::createWith<RevengeStart>([](RevengeStart*) { return true; });
    // True means the clouds will call the starter once they have closed; starting here as well
    // would be too early.
    if (CityHudView::get().closeCurtain(callfunc_selector(RevengeStart::start), starter)) return;
    startRevenge();
}

void ReplayMgr::startRevenge() {
    // Empty when initMgr dropped the revenge in the meantime or when it has already been started.
    if (!revenge) return;
    if (CSound* sound = CSound::shared()) sound->playMusic(kFightMusic, true);
    GameDataMgr::getInstance()->resetDataCity();
    // Taken out and reset before the battle begins, so a second call can't start the same revenge
    // again.
    const BattleDescription kept = std::move(*revenge);
    revenge.reset();
    BattleMgr::getInstance()->onGetBattleInfo(kept);
}

// ---- automatic battle ----------------------------------------------------------------------

void ReplayMgr::saveForAutoBattle(const ReplayRecord& record) {
    // The two lists run in parallel: entry i of cells is where entry i of autoDrops goes, so both
    // must be filled in the same order.
    std::vector<TroopStruct> autoDrops;
    std::vector<int> cells;
    autoDrops.reserve(record.drops.size());
    cells.reserve(record.drops.size());
    // The tick rides in the count.
    for (const ReplayDropStruct& d : record.drops) {
        // A level 3 deployment at tick 120 is stored with 120 as its count and 3 as its level.
        autoDrops.emplace_back(d.type, d.tick, d.level);
        cells.push_back(d.cell);
    }
    BattleMgr* battle = BattleMgr::getInstance();
    battle->setAutoBattle(autoDrops, cells, record.endTick);
    battle->autoRecordId = record.description.opponentId;
}

// ---- requests ------------------------------------------------------------------------------

void ReplayMgr::showEffectReplayBattle(int logId, int key) {
    requestedLogId = logId;
    requestedKey = key;
    // Stays 0 when the log is not among the defence logs. The recording's own percentage replaces
    // the value once it arrives.
    recordedPercentage = 0;
    for (const LogBattleData& log : defenceLogs)
        if (log.logId == logId) {
            recordedPercentage = log.percentage;
            break;
        }
    replayState = STATE_LOG;
    sendReplayBattle(logId, key);
}

// Leaves replayState and the requested ids alone, so play again still asks for the battle noted
// before.
void ReplayMgr::showDebugReplayBattle(int logId, int key) { sendDebugBattle(logId, key); }

void ReplayMgr::showFriendAttackReplay(int replayId, const std::string& attacker, const std::string& defender) {
    setReplayNames(attacker, defender);
    replayState = STATE_FRIEND_ATTACK;
    // Shares the field with the log replays; replayState tells replay() which request the id
    // belongs to.
    requestedLogId = replayId;
    ServerCommunication::getInstance()->sendReplayOfFriendAttack(replayId);
}

namespace {

// The normal and the debug request have the same layout and differ only in the command. The log id
// goes before the key, and pack comes after the last value.
void sendRecorded(int command, int logId, int key) {
    auto* packet = new CmdSendGetReplayBattleInfo();
    packet->setCommandId(static_cast<short>(command));
    packet->putInt(logId);
    packet->putInt(key);
    packet->pack();
    // The packet is handed over here and not used or deleted afterwards.
    ServerCommunication::getInstance()->waitToSend(packet);
}

} // namespace

void ReplayMgr::sendGetLogInfo() {
    auto* packet = new CmdSendCustomMessage(9010);
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

void ReplayMgr::sendReplayBattle(int logId, int key) { sendRecorded(9011, logId, key); }

void ReplayMgr::replayFirstLog() {
    // As a tap on the entry: play again and the end panel's percent are this log's.
    if (defenceLogs.empty()) return;
    showEffectReplayBattle(defenceLogs.front().logId, 0);
}

// Finds the opponent through the log entry, since the server is sent the opponent's id and not the
// log's. A log id that is not in the defence list sends nothing.
void ReplayMgr::sendRevenge(int logId) {
    const LogBattleData* entry = nullptr;
    for (const LogBattleData& log : defenceLogs)
        if (entry == nullptr && log.logId == logId) entry = &log;
    if (entry == nullptr) return;
    auto* packet = new CmdSendRevenge();
    packet->setCommandId(9013);
    packet->putInt(entry->opponentId);
    packet->putInt(ServerCommunication::scaleFlag());
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

void ReplayMgr::sendDebugBattle(int logId, int key) { sendRecorded(9038, logId, key); }

// ---- the panels ----------------------------------------------------------------------------

void ReplayMgr::hideAllGuiReplay() { ReplayPanelsView::get().hideAllGuiReplay(); }

void ReplayMgr::showReplayEndGui() { ReplayPanelsView::get().showReplayEndGui(); }

// Opened at the start of playback together with the three panels below. showEndTime hides the time
// and both top panels again and puts the play again button up.
void ReplayMgr::showGuiTimeReplay() { ReplayPanelsView::get().showGuiTimeReplay(); }

void ReplayMgr::showGuiBottomRight() { ReplayPanelsView::get().showGuiBottomRight(); }

void ReplayMgr::showGuiTopLeft() { ReplayPanelsView::get().showGuiTopLeft(); }

void ReplayMgr::showGuiTopRight() { ReplayPanelsView::get().showGuiTopRight(); }
