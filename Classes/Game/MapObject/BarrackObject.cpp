/*
 * Trains troops by moving them through two queues: a pick lands in pendingQueue, sendFirstTroop or
 * sendAllData announces it and moves it to realQueue, and the head of realQueue runs against
 * startTime. loopTrain finds the head due and asks the server; onFinishAnswer then leads to
 * finishTroop, which hands the troop over and starts the next. Removing a sent troop likewise
 * waits for an answer, applied by cancelRealTroop. The static sentFinishTroop and cancelOrder are
 * shared by all barracks, so one barracks' open request affects the others.
 */
#include "Game/MapObject/BarrackObject.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Data/TroopInfoStruct.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TrainingView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>

int BarrackObject::sentFinishTroop = BarrackObject::kNoFinishInFlight;
ENGINE_RESETS_TO_START(BarrackObject::sentFinishTroop);
std::vector<int> BarrackObject::cancelOrder;
static const engine::ResetStep resetCancelOrder("BarrackObject::cancelOrder",
                                                [] { BarrackObject::cancelOrder.clear(); });

namespace {
constexpr const char* kWorkingEffect = "barack_working";
constexpr int kWorkingFrames = 5;
constexpr float kWorkingX = 55.f, kWorkingY = -27.f;
constexpr const char* kIconFolder = "train_troop_gui/small_icon/";
constexpr const char* kAnimatedType = "BAR_1";
constexpr int kAnimatedAboveLevel = 3;
constexpr int kAnimationFrames = 6;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
ServerCommunication* server() { return ServerCommunication::getInstance(); }

void tutorialStep() {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    if (tutorial->isDoing()) tutorial->run();
}

int housingOf(const std::string& type) { return JsonMgr::getInstance()->getHousingSpace(type); }

// One more of that type in the list: added to its entry, else a new entry at `level`.
void addOne(std::vector<TroopStruct>& list, const std::string& type, int count, int level) {
    // Entries are matched by type alone, so the level passed in counts only for a new entry:
    // adding 2 to an entry of 3 at level 1 gives 5, still at level 1.
    for (TroopStruct& t : list)
        if (t.type == type) {
            t.count += count;
            return;
        }
    list.emplace_back(type, count, level);
}
} // namespace

BarrackObject::~BarrackObject() {
    // The troop page may still be bound to this barracks, so it is told before the object goes.
    if (trainDialog) trainDialog->forget(this);
}

// ---- times and queues ----

long long BarrackObject::trainingTimeOf(const std::string& type) {
    // The level is the player's present one, not the level stored in a queue entry. The division
    // drops fractions: 25 seconds with a bonus of 10 is 2250 / 100, so 22. A bonus over 100 would
    // turn negative and is cut to 0.
    const TroopInfoStruct info = JsonMgr::getInstance()->getTroopInfo(type, data()->getTroopLevel(type));
    const long long bonus = JsonMgr::getInstance()->getBonusForTroop(type);
    return std::max<long long>(0, static_cast<long long>(info.trainingTime) * (100 - bonus) / 100);
}

long long BarrackObject::getTrainTimeRemain() const {
    if (realQueue.empty()) return 0;
    // Goes below zero once the head is overdue: started at 1000 with 20 seconds to train, it gives
    // 5 at 1015 and -1 at 1021.
    return trainingTimeOf(realQueue.front().type) + startTime - now();
}

long long BarrackObject::totalTrainTime() const {
    if (realQueue.empty() && pendingQueue.empty()) return 0;
    long long total = 0;
    for (const auto* queue : {&realQueue, &pendingQueue})
        for (const TroopStruct& t : *queue) total += t.count * trainingTimeOf(t.type);
    // Only the head is running, so the elapsed time is taken off once for the whole sum: three
    // troops of 20 seconds, begun 15 seconds ago, leave 60 - 15 = 45.
    return total + startTime - now();
}

int BarrackObject::getQueueLength() const {
    int space = 0;
    // Each entry stands for several troops, so its housing is multiplied: two troops of 5 and
    // three of 1 take 13.
    for (const auto* queue : {&realQueue, &pendingQueue})
        for (const TroopStruct& t : *queue) space += t.count * housingOf(t.type);
    return space;
}

int BarrackObject::getTotalOfType(const std::string& type) const {
    int n = 0;
    for (const auto* queue : {&realQueue, &pendingQueue})
        for (const TroopStruct& t : *queue)
            if (t.type == type) n += t.count;
    return n;
}

bool BarrackObject::isInRealQueue(const std::string& type) const {
    return std::any_of(realQueue.begin(), realQueue.end(), [&](const TroopStruct& t) { return t.type == type; });
}

bool BarrackObject::checkFreeSpace() {
    const int head = realQueue.empty() ? 0 : housingOf(realQueue.front().type);
    // An exact fit still counts as room: with 195 of 200 taken a head of 5 goes in, with 196 it
    // does not. An empty queue asks for 0 more.
    const bool room = data()->getCurrentHousingSpace() + head <= data()->getTotalTroopCapacity();
    isFull = !room;
    return room;
}

// ---- adding, sending ----

void BarrackObject::addTroop(const std::string& type) {
    // The level 1 is never sent on: both ways of announcing a troop read the player's level afresh
    // when they fill realQueue.
    addOne(pendingQueue, type, 1, 1);
    tutorialStep();
    // Only an idle barracks announces a pick at once. Later picks stay pending, where removeTroop
    // can take them back without asking the server.
    if (realQueue.empty()) sendFirstTroop();
}

void BarrackObject::sendFirstTroop() {
    if (pendingQueue.empty() || !realQueue.empty()) return;
    TroopStruct& first = pendingQueue.front();
    // Copied, because the erase below may destroy the entry that first refers to.
    const std::string type = first.type;
    realQueue.emplace_back(type, 1, data()->getTroopLevel(type));
    // Just one troop moves over: a pending entry of 3 leaves 2 pending and 1 in training.
    if (--first.count <= 0) pendingQueue.erase(pendingQueue.begin());
    server()->sendTrainTroop(id, type, 1);
    // A local start so that the countdown runs at once; onTrainingStarted puts the server's time
    // in its place.
    startTime = now();
    refreshIcon();
}

void BarrackObject::sendAllData() {
    for (const TroopStruct& t : pendingQueue) {
        server()->sendTrainTroop(id, t.type, t.count);
        // Merging goes by type, not by order of picking: with A and B in realQueue, a pending A
        // joins the first entry and is trained before B. startTime stays as it is, since the head
        // keeps running.
        addOne(realQueue, t.type, t.count, data()->getTroopLevel(t.type));
    }
    // Emptied only after the loop has read it; entries left here would be announced a second time.
    pendingQueue.clear();
}

void BarrackObject::onTrainingStarted(long long time) {
    engine::log("up date train troop %d %d", static_cast<int>(startTime), static_cast<int>(time));
    startTime = time;
}

// ---- the training step ----

void BarrackObject::loopTrain() {
    if (realQueue.empty()) return;
    const TroopStruct& head = realQueue.front();
    const long long t = trainingTimeOf(head.type);
    // The rest is announced shortly before the last known troop ends, so that finishTroop finds
    // the next one already in realQueue and the training runs on without a new start.
    if (realQueue.size() == 1 && head.count == 1 && now() - startTime >= t - kAnnounceBefore) sendAllData();
    // Due only when the time is strictly past: started at 1000 with 20 seconds, the head is still
    // held at 1020 and goes on at 1021.
    if (startTime + t - now() >= 0) return;
    // checkFreeSpace stands first so that isFull is refreshed even while a request is open. A
    // request of another barracks holds this one too. When held, startTime becomes now less the
    // training time, which leaves exactly 0 seconds, and the next second tries again.
    if (checkFreeSpace() && sentFinishTroop == kNoFinishInFlight && !waitingForCopy) {
        sentFinishTroop = id;
        // The head is read again because sendAllData may have grown realQueue and moved its
        // entries, leaving the earlier reference invalid.
        server()->sendFinishTrainTroop(realQueue.front().type, id);
    } else {
        // Held at the moment it became due: no overtime piles up while the camps are full.
        startTime = now() - t;
    }
}

void BarrackObject::onFinishAnswer(bool accepted, int answerId, long long time) {
    // Kept before the reset, since a refusal must reach the barracks that asked, which need not be
    // the one the answer names.
    const int asked = sentFinishTroop;
    // Cleared for either answer; while an id stands here no barracks can send a finish request.
    sentFinishTroop = kNoFinishInFlight;
    if (accepted) {
        // The cast gives null both for a building that is gone and for one that is no barracks.
        if (auto* barrack = dynamic_cast<BarrackObject*>(data()->getBuilding(answerId))) {
            barrack->finishTroop(true);
            // Set after finishTroop, which moves startTime itself; in the other order the server's
            // time would be shifted by a whole training time.
            barrack->startTime = time;
        } else {
            engine::log("troop finish confirmed for barracks %d, not in this city", answerId);
        }
        return;
    }
    if (auto* named = dynamic_cast<BarrackObject*>(data()->getBuilding(answerId))) named->startTime = time;
    // Its troop is still due: asked again at once it would be refused again, every round trip.
    if (auto* barrack = dynamic_cast<BarrackObject*>(data()->getBuilding(asked))) barrack->waitingForCopy = true;
}

void BarrackObject::forgetRequests() {
    // An id left over from the old city would keep every barracks of the new one from asking for a
    // finish.
    sentFinishTroop = kNoFinishInFlight;
    cancelOrder.clear();
}

void BarrackObject::finishTroop(bool updateScreen) {
    // A confirmation after the finish now emptied the queue has nothing left to finish.
    if (realQueue.empty()) return;
    TroopStruct& head = realQueue.front();
    // Copied, because head is gone once its entry is erased, and the type is still needed after
    // that.
    const std::string type = head.type;
    --head.count;
    const TroopStruct troop(type, 1, data()->getTroopLevel(type));
    CityMgr::getInstance()->finishTraining(troop, posX, posY);
    // The next troop starts when this one was due, not now, so seconds already run are not lost:
    // start 1000 plus 20 gives 1020, even if the clock shows 1022.
    startTime += trainingTimeOf(type);
    if (head.count <= 0) realQueue.erase(realQueue.begin());
    refreshIcon();
    addOne(data()->troopList, type, 1, troop.level);
    // With nothing announced left, a pending troop follows, and sendFirstTroop then sets the start
    // to the present second.
    if (realQueue.empty()) sendFirstTroop();
    // quickTrain passes false and redraws once at its end instead of after every troop.
    if (updateScreen && trainDialog) {
        TrainingView::get().updateTroopTraining();
        TrainingView::get().updateTroopQuickFinish();
    }
    data()->notifyTroopsChanged();
    CSound::getInstance()->playEffect("training_finish", false);
    // Checked after the refill above, so the bar goes only when no further troop is in training.
    if (realQueue.empty()) showTrainingBar(false);
    tutorialStep();
}

// ---- removing ----

void BarrackObject::refundTroop(const std::string& type) {
    // Gives back the price of one troop, looked up at the player's present level for that type.
    const TroopInfoStruct info = JsonMgr::getInstance()->getTroopInfo(type, data()->getTroopLevel(type));
    data()->addMoney("elixir", info.trainingElixir);
    data()->addMoney("darkElixir", info.trainingDarkElixir);
}

void BarrackObject::refreshScreen() {
    if (!trainDialog) return;
    TrainingView::get().updateTroopTraining();
    TrainingView::get().updateTroopQuickFinish();
}

void BarrackObject::removeTroop(const std::string& type) {
    // Pending troops are taken first: the server has not heard of them, so the refund needs no
    // answer.
    for (auto it = pendingQueue.begin(); it != pendingQueue.end(); ++it) {
        if (it->type != type) continue;
        refundTroop(type);
        // The erase ends the use of the iterator, which is why the method returns from inside the
        // loop.
        if (--it->count <= 0) pendingQueue.erase(it);
        refreshScreen();
        tutorialStep();
        return;
    }
    // A sent troop: the server decides. At most two answers are awaited at a time.
    if (!isInRealQueue(type) || static_cast<int>(cancelRequests.size()) >= kMaxOutstandingCancels) return;
    // Nothing is refunded or removed yet; both happen in cancelRealTroop when the answer confirms
    // it.
    server()->sendCancelTrainTroop(id, type, 1);
    // The two lists grow together: this one remembers the troop type, cancelOrder the barracks. An
    // answer takes one entry off each.
    cancelRequests.push_back(type);
    cancelOrder.push_back(id);
}

BarrackObject* BarrackObject::cancelAnswerOwner(int answerId) {
    // An id that names no barracks gives null; it does not fall back to the oldest request.
    if (answerId != 0) return dynamic_cast<BarrackObject*>(data()->getBuilding(answerId));
    // A barracks gone meanwhile, or with nothing waiting any more, is passed over.
    while (!cancelOrder.empty()) {
        auto* owner = dynamic_cast<BarrackObject*>(data()->getBuilding(cancelOrder.front()));
        // The id found stays in the list, as cancelRealTroop removes it. With 7 and 9 waiting and
        // 7 gone, 7 is dropped and 9 is returned but still listed.
        if (owner && !owner->cancelRequests.empty()) return owner;
        cancelOrder.erase(cancelOrder.begin());
    }
    return nullptr;
}

void BarrackObject::cancelRealTroop(bool confirmed) {
    // Only the first entry goes, since the same barracks can be listed once for each of its open
    // cancellations.
    const auto mine = std::find(cancelOrder.begin(), cancelOrder.end(), id);
    if (mine != cancelOrder.end()) cancelOrder.erase(mine);
    if (cancelRequests.empty()) {
        engine::log("BarrackObject %d: a cancel answer with no cancellation waiting", id);
        return;
    }
    // Answers are matched by order: the oldest request of this barracks is the one answered, and
    // it is used up even by a refusal.
    const std::string type = cancelRequests.front();
    cancelRequests.erase(cancelRequests.begin());
    if (!confirmed) {
        engine::log("BarrackObject %d: the cancel of %s was refused; the troop stays", id, type.c_str());
        return;
    }
    // If the last troop of that type was finished meanwhile, the loop finds nothing and no refund
    // is paid.
    for (auto it = realQueue.begin(); it != realQueue.end(); ++it) {
        if (it->type != type) continue;
        refundTroop(type);
        if (--it->count <= 0) {
            realQueue.erase(it);
            if (realQueue.empty()) {
                // The cancelled troop was the last one announced, so a pending one takes its
                // place; the bar is hidden only if none could.
                sendFirstTroop();
                if (realQueue.empty()) showTrainingBar(false);
            }
        }
        // One answer removes one troop, and the iterator may be invalid after the erase.
        break;
    }
    refreshScreen();
    refreshIcon();
    tutorialStep();
}

// ---- finish now ----

bool BarrackObject::quickTrain(engine::Ref*, unsigned) {
    if (realQueue.empty()) return false;
    // The server would finish what a cancellation still waits on, and this barracks could not.
    if (!cancelRequests.empty()) {
        engine::log("BarrackObject %d: no finish now while a cancellation waits", id);
        return false;
    }
    // Announced before the request, so that the server knows the pending troops when it finishes
    // the queue.
    sendAllData();
    server()->sendQuickTraining(id);
    quickTrain();
    return true;
}

void BarrackObject::quickTrain() {
    // Tested here as well, because this overload can be called without going through the button.
    if (!cancelRequests.empty()) return;
    // The loop below finishes one troop a pass, so entries of 3 and 2 take five passes.
    // finishTroop refills realQueue from pendingQueue, so it ends when both are empty.
    DialogsView::get().popUpNotify(localizedText("NOTIFY_QUICH_FINISH_TROOP"), engine::Color3B(255, 255, 255));
    while (!realQueue.empty()) finishTroop(false);
    refreshScreen();
}

// ---- the server's copy ----

void BarrackObject::updateData(const BarrackObject& other) {
    // pendingQueue and cancelRequests are left alone: the first holds picks not yet announced, the
    // second requests still open.
    startTime = other.startTime;
    pausedElapsed = other.pausedElapsed;
    state = other.state;
    level = other.level;
    posX = other.posX;
    posY = other.posY;
    realQueue = other.realQueue;
    reduceItemCount = other.reduceItemCount;
    timeReduction = other.timeReduction;
    isFull = false;
    // Lifts the hold set by a refused finish, so loopTrain may ask again on the strength of the
    // new queue.
    waitingForCopy = false;
    // Forgetting the shown type makes the next showTrainingBar build the bar again instead of
    // returning early.
    shownTroopType.clear();
    hasAnimation = true;
    refreshScreen();
}

// ---- the training screen ----

engine::Node* BarrackObject::getDialog() { return TrainingView::get().troopPanel(); }

// Without a bound page nothing can be busy, so closing is allowed.
bool BarrackObject::isCloseAble() { return !(trainDialog && TrainingView::get().isTroopScreenBusy()); }

void BarrackObject::showTrainDialog() {
    TrainingView::get().setTroopScreenBuilding(this);
    CityMgr::getInstance()->showTrainTroop(this);
}

std::string BarrackObject::getTips() { return localizedText("TIPS"); }

void BarrackObject::trainTroop(engine::Ref*, unsigned) { showTrainDialog(); }

// ---- the tick ----

bool BarrackObject::hasWork() const { return !realQueue.empty(); }

// Needs a queue that is not empty; hasWork must have returned true first.
long long BarrackObject::headTime() const { return trainingTimeOf(realQueue.front().type); }

void BarrackObject::redrawScreenTime() {
    // The one troop page may be showing another barracks, whose time must not be redrawn from
    // here.
    if (trainDialog && TrainingView::get().troopScreenBuilding() == this) TrainingView::get().updateTroopTime();
}

void BarrackObject::loop() { TrainingShared::loop(*this); }

// ---- pictures ----

void BarrackObject::showTrainingBar(bool show) {
    if (show && !realQueue.empty()) {
        const std::string& head = realQueue.front().type;
        // The same head with the bar already up needs no new picture, so repeated calls cost
        // little.
        if (trainingBar.isShown() && shownTroopType == head) return;
        shownTroopType = head;
        trainingBar.show(*this, kIconFolder + head + ".png",
                         WorkingEffect{kWorkingEffect, kWorkingFrames, engine::Vec2(kWorkingX, kWorkingY), ""});
        return;
    }
    // Also reached when showing was asked for with an empty queue. Whether the queue is empty is
    // passed along, as a bar can be hidden while troops still wait.
    TrainingShared::hideWithSign(*this, trainingBar, realQueue.empty(), "STATUS_STOP");
}

void BarrackObject::refreshIcon() { TrainingShared::refreshIcon(*this); }

void BarrackObject::addToCity() {
    MapObject::addToCity();
    trainingBar.addToCity(*this);
}

void BarrackObject::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    trainingBar.setPosition(*this);
}

void BarrackObject::destroy() { TrainingShared::destroy(*this); }

void BarrackObject::setVisible(bool visible) { TrainingShared::setVisible(*this, visible); }

// ---- jobs: an upgrade pauses the training ----

void BarrackObject::doUpgrade() { TrainingShared::doUpgrade(*this); }

void BarrackObject::finishUpgrade(bool sendRequest) { TrainingShared::finishUpgrade(*this, sendRequest); }

void BarrackObject::doCancelUpgrade() { TrainingShared::doCancelUpgrade(*this); }

// ---- configuration and information ----

void BarrackObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* config = JsonMgr::getInstance();
    barrack = config->getDataBarrack(type, level);
    setCurrentRecord(barrack.width, barrack.height, barrack.hitpoints);
    nextBarrack = config->getDataBarrack(type, getNextConfigLevel());
    maxBarrack = config->getDataBarrack(type, maxLevel);
    // The costs, time and town hall level of the next job come from the next level's record, while
    // the size and hitpoints above come from the current one.
    setNextJob(nextBarrack.buildTime, 0, nextBarrack.elixir, nextBarrack.darkElixir, 0,
               nextBarrack.townHallLevelRequired);
}

void BarrackObject::addInfo() { MapObject::addInfo(); }

void BarrackObject::addInfoUpgrade() {
    addInfoUpgradeRow("Hitpoints_Icon", barrack.hitpoints, maxBarrack.hitpoints, nextBarrack.hitpoints);
}

void BarrackObject::addAnimation() {
    // Level 3 still stands still; level 4 is the first to move, and only for this one type.
    if (type == kAnimatedType && level > kAnimatedAboveLevel) createAnimation(kAnimationFrames);
}
