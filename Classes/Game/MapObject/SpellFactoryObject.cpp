/*
 * Brews spells from a queue that is kept in step with the server. addSpell reports and queues a
 * spell, loopTrain watches the head's time and asks the server to finish it, and finishTroop then
 * moves one spell from spellQueue to the player's spellList. A single clock, startTime, belongs to
 * the head spell, and the time of everything behind it is summed from there. A cancellation
 * changes the queue only when its answer reaches cancelRealTroop, while finish-now empties the
 * queue locally right after the message is sent. The bar, the sign and the train window are
 * redrawn from the queue after such changes.
 */
#include "Game/MapObject/SpellFactoryObject.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TrainingView.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {
constexpr const char* kIconFolder = "spell/spell_icon_small/";
constexpr int kWorkingFrames = 4;
constexpr float kWorkingRise = 52.f;
constexpr const char* kCapacityIcon = "Spell_Capacity_Icon";
constexpr long long kLongestBrew = 0x7fffffff;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
ServerCommunication* server() { return ServerCommunication::getInstance(); }

// The working effect of each spell; a spell not listed brews without one.
const struct {
    const char* type;
    const char* effect;
    const char* shader;
} kWorkingEffects[] = {
    {"SPE_1", "Spelllighting", ""}, {"SPE_2", "Spellhealing", ""},
    {"SPE_3", "spellboost", ""},    {"SPE_4", "Spellhealing", "kShaderBlueNormal"},
    {"SPE_5", "Spelllighting", ""},
};
} // namespace

// The training view is handed a pointer to this building in showTrainDialog, so it has to let go
// of it before the building is gone.
SpellFactoryObject::~SpellFactoryObject() { TrainingView::get().forgetSpellFactory(this); }

// ---- times and counts ----

long long SpellFactoryObject::brewingTimeOf(const DataSpell& spell) {
    // The reduction is a percentage: a time of 301 with a reduction of 25 gives 225.75, which the
    // cast below cuts to 225.
    const double reduction = data()->getGiftCardReduction();
    const double t = spell.timeToCreate * (100.0 - reduction) / 100.0;
    // A reduction past 100 % (or not a number) brews at once rather than in negative time.
    if (!(t > 0)) return 0;
    // The limit is tested on the double, before the cast, because casting a value too large for
    // the integer type is undefined.
    return t >= kLongestBrew ? kLongestBrew : static_cast<long long>(t);
}

// Turns negative once the head is overdue, until loopTrain holds it or the next start time is set.
long long SpellFactoryObject::getTrainTimeRemain() const {
    if (spellQueue.empty()) return 0;
    return brewingTimeOf(spellQueue.front()) + startTime - now();
}

// Time until the whole queue is brewed. Two spells of 300 and one of 600, with the head begun 100
// ago, leave 2 x 300 + 600 - 100 = 1100.
long long SpellFactoryObject::totalTrainTime() const {
    if (spellQueue.empty()) return 0;
    long long total = 0;
    for (const DataSpell& s : spellQueue) total += s.count * brewingTimeOf(s);
    return total + startTime - now();
}

int SpellFactoryObject::getQueueLength() const {
    int n = 0;
    for (const DataSpell& s : spellQueue) n += s.count;
    return n;
}

int SpellFactoryObject::getTotalOfType(const std::string& type) const {
    int n = 0;
    for (const DataSpell& s : spellQueue)
        if (s.type == type) n += s.count;
    return n;
}

int SpellFactoryObject::getNumOfSpell() const {
    int n = 0;
    for (const DataSpell& s : data()->spellList) n += s.count;
    return n;
}

// Counts the spells held and not those queued, so a queue may be longer than the room left. With a
// capacity of 4, three held spells leave room and four set isFull.
bool SpellFactoryObject::checkFreeSpace() {
    const bool room = factory.capacity - getNumOfSpell() > 0;
    isFull = !room;
    return room;
}

WorkingEffect SpellFactoryObject::workingEffectOf(const std::string& type) {
    for (const auto& e : kWorkingEffects)
        if (type == e.type) return WorkingEffect{e.effect, kWorkingFrames, engine::Vec2(0, kWorkingRise), e.shader};
    return WorkingEffect{};
}

// ---- adding ----

void SpellFactoryObject::addSpell(const std::string& type) {
    // Neither price nor room is checked here; the caller has settled the price, and room matters
    // only when a spell is due.
    server()->sendCreateSpell(type, 1);
    auto it = std::find_if(spellQueue.begin(), spellQueue.end(), [&](const DataSpell& s) { return s.type == type; });
    // Each type has one entry, so adding A, B, A gives A x 2, then B: the second A brews before B.
    // The lookups by type in cancelRealTroop count on this.
    if (it != spellQueue.end()) {
        ++it->count;
    } else {
        DataSpell spell = JsonMgr::getInstance()->getDataSpell(type, data()->getTroopLevel(type));
        spell.count = 1;
        spellQueue.push_back(spell);
        // Only a spell entering an empty queue starts the clock. Resetting it for later ones would
        // throw away the progress of the head.
        if (spellQueue.size() == 1) startTime = now();
    }
    refreshIcon();
}

// ---- the brewing step ----

void SpellFactoryObject::loopTrain() {
    if (spellQueue.empty()) return;
    const long long t = brewingTimeOf(spellQueue.front());
    // The spell is due only when its end lies strictly in the past; a remaining time of exactly 0
    // still waits.
    if (startTime + t - now() >= 0) return;
    // finishSpellSent lets one request out per brewed spell. It is cleared by finishTroop or by a
    // refusal, after which the next due tick asks again.
    if (checkFreeSpace() && !finishSpellSent) {
        finishSpellSent = true;
        server()->sendFinishSpell(spellQueue.front().type);
    } else {
        // With no room, or while an answer is awaited, the start is moved so that the remaining
        // time is 0 again. The head stays ready instead of running ever further overdue, and it is
        // tried again on a later tick.
        startTime = now() - t;
    }
}

// Shared by the server's answer, which redraws the screen each time, and by quickTrain, which
// passes false and redraws once after its loop.
void SpellFactoryObject::finishTroop(bool updateScreen) {
    finishSpellSent = false;
    if (spellQueue.empty()) return;
    DataSpell& head = spellQueue.front();
    // A copy, because the erase below leaves the reference to the head dangling while the type is
    // still needed.
    const DataSpell brewed = head;
    --head.count;
    // The next spell starts where this one ended, not at the present moment. After a server
    // answer, onSpellFinished replaces this value with the server's time.
    startTime += brewingTimeOf(brewed);
    if (head.count <= 0) spellQueue.erase(spellQueue.begin());
    refreshIcon();
    std::vector<DataSpell>& held = data()->spellList;
    auto it = std::find_if(held.begin(), held.end(), [&](const DataSpell& s) { return s.type == brewed.type; });
    if (it != held.end()) {
        ++it->count;
    } else {
        DataSpell spell = brewed;
        // The copy still carries the count from the queue, but a single spell was brewed.
        spell.count = 1;
        held.push_back(spell);
    }
    if (updateScreen) refreshScreen(true);
    CSound::getInstance()->playEffect("training_finish", false);
    if (spellQueue.empty()) showTrainingBar(false);
}

// ---- cancelling ----

void SpellFactoryObject::removeTroop(const std::string& type) {
    // A type that is not queued, or a third request while two are unanswered, is dropped without a
    // message. The queue itself stays untouched until the answer.
    if (getTotalOfType(type) == 0 || static_cast<int>(cancelRequests.size()) >= kMaxOutstandingCancels) return;
    server()->sendCancelSpell(type, 1);
    cancelRequests.push_back(type);
}

void SpellFactoryObject::cancelRealTroop(bool confirmed) {
    if (cancelRequests.empty()) {
        engine::log("SpellFactoryObject: a cancel answer with no cancellation waiting");
        return;
    }
    // The answer names no spell, so answers are matched to requests by order: the oldest request
    // is taken off whether it was confirmed or refused.
    const std::string type = cancelRequests.front();
    cancelRequests.erase(cancelRequests.begin());
    if (!confirmed) {
        engine::log("SpellFactoryObject: the cancel of %s was refused; the spell stays", type.c_str());
        return;
    }
    for (auto it = spellQueue.begin(); it != spellQueue.end(); ++it) {
        if (it->type != type) continue;
        // The refund is half the price at the present troop level, read anew rather than taken
        // from the queued entry.
        const DataSpell priced = JsonMgr::getInstance()->getDataSpell(type, data()->getTroopLevel(type));
        // Straight to the elixir, past the storages' capacity.
        data()->setMoney("elixir", data()->getMoney("elixir") + priced.elixir / 2);
        if (--it->count <= 0) {
            spellQueue.erase(it);
            showTrainingBar(!spellQueue.empty() && trainingBar.isShown());
        }
        // One answer cancels one spell. Leaving the loop here is also required because the erase
        // has invalidated the iterator.
        break;
    }
    refreshScreen(true);
    refreshIcon();
}

// ---- finish now ----

bool SpellFactoryObject::quickTrain(engine::Ref*, unsigned) {
    if (spellQueue.empty()) return false;
    // The server works on its own queue; with a cancellation unanswered the two sides could finish
    // different spells.
    if (!cancelRequests.empty()) {
        engine::log("SpellFactoryObject: no finish now while a cancellation waits");
        return false;
    }
    server()->sendQuickCreateSpell(id);
    quickTrain();
    return true;
}

// Each finishTroop call takes one spell off the head, which is what ends the loop.
void SpellFactoryObject::quickTrain() {
    if (!cancelRequests.empty()) return;
    DialogsView::get().popUpNotify(localizedText("NOTIFY_QUICH_FINISH_SPELL"), engine::Color3B(255, 255, 255));
    while (!spellQueue.empty()) finishTroop(false);
    refreshScreen(true);
}

// ---- the spell screen ----

void SpellFactoryObject::refreshScreen(bool list) {
    TrainingView& screen = TrainingView::get();
    // The view serves one factory at a time, so a change in another factory must not redraw it.
    if (screen.spellScreenBuilding() != this) return;
    screen.updateSpellTraining();
    if (list) screen.updateSpellList();
    screen.updateSpellQuickFinish();
}

engine::Node* SpellFactoryObject::getDialog() { return TrainingView::get().spellPanel(); }

void SpellFactoryObject::showTrainDialog() {
    TrainingView::get().setSpellScreenBuilding(this);
    CityMgr::getInstance()->showTrainTroop(this);
}

void SpellFactoryObject::createSpell(engine::Ref*, unsigned) { showTrainDialog(); }

// ---- the tick ----

bool SpellFactoryObject::hasWork() const { return !spellQueue.empty(); }

// Needs a non-empty queue: front() on an empty vector is undefined, so hasWork has to be asked
// first.
long long SpellFactoryObject::headTime() const { return brewingTimeOf(spellQueue.front()); }

void SpellFactoryObject::redrawScreenTime() {
    TrainingView& screen = TrainingView::get();
    if (screen.spellScreenBuilding() == this && screen.trainWindowShows(this)) screen.updateSpellTime();
}

void SpellFactoryObject::loop() { TrainingShared::loop(*this); }

// ---- pictures ----

void SpellFactoryObject::showTrainingBar(bool show) {
    if (show && !spellQueue.empty()) {
        const std::string& head = spellQueue.front().type;
        // Nothing is rebuilt while the same type stays at the head, as when its count goes from 3
        // to 2.
        if (trainingBar.isShown() && shownTroopType == head) return;
        shownTroopType = head;
        trainingBar.show(*this, kIconFolder + head + ".png", workingEffectOf(head));
        return;
    }
    // Also reached when showing is asked for with an empty queue; the sign then tells free or full
    // by the spells held.
    TrainingShared::hideWithSign(*this, trainingBar, getNumOfSpell() < factory.capacity, "STATUS_FULL");
}

void SpellFactoryObject::refreshIcon() { TrainingShared::refreshIcon(*this); }

void SpellFactoryObject::addToCity() {
    MapObject::addToCity();
    trainingBar.addToCity(*this);
}

void SpellFactoryObject::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    // After the base call, since the bar reads the building's new position.
    trainingBar.setPosition(*this);
}

void SpellFactoryObject::destroy() { TrainingShared::destroy(*this); }

void SpellFactoryObject::setVisible(bool visible) { TrainingShared::setVisible(*this, visible); }

// ---- jobs: an upgrade pauses the brewing ----

void SpellFactoryObject::doUpgrade() { TrainingShared::doUpgrade(*this); }

void SpellFactoryObject::finishUpgrade(bool sendRequest) { TrainingShared::finishUpgrade(*this, sendRequest); }

void SpellFactoryObject::doCancelUpgrade() { TrainingShared::doCancelUpgrade(*this); }

// ---- configuration and information ----

void SpellFactoryObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* config = JsonMgr::getInstance();
    factory = config->getDataSpellFactory(level);
    setCurrentRecord(factory.width, factory.height, factory.hitpoints);
    nextFactory = config->getDataSpellFactory(getNextConfigLevel());
    maxFactory = config->getDataSpellFactory(maxLevel);
    // The zero after the build time stands in gold's place: this upgrade costs elixir and dark
    // elixir.
    setNextJob(nextFactory.buildTime, 0, nextFactory.elixir, nextFactory.darkElixir, 0,
               nextFactory.townHallLevelRequired);
}

void SpellFactoryObject::addInfo() {
    MapObject::addInfo();
    BuildingInfoView::get().addInfoImage(kCapacityIcon, getNumOfSpell(), " / " + std::to_string(factory.capacity));
}

void SpellFactoryObject::addInfoUpgrade() {
    addInfoUpgradeRow("Hitpoints_Icon", factory.hitpoints, maxFactory.hitpoints, nextFactory.hitpoints);
    addInfoUpgradeRow(kCapacityIcon, factory.capacity, maxFactory.capacity, nextFactory.capacity);
}
