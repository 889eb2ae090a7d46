/*
 * Turns presses on troop slots and on queue items into additions to and removals from a barracks'
 * training queue, and draws that queue, the slots, the times and the finish-now price. setBuilding
 * binds a barracks and draws the slots, which the redraws then keep up to date. A touch down
 * starts a press and a repeating tick, and the touch up ends it, acting once if no tick has acted
 * yet. Additions go through CityMgr::useRes, whose callback adds the troop, while removals go
 * straight to the barracks. Both kinds of press share heldButton and repeatCounter, so holdAdd and
 * holdCancel keep them apart. Redraws asked for during a tick wait for its end.
 */
#include "Game/GUIs/Train/TrainTroopGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/City/ListStar.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainingTexts.h"
#include "Game/GUIs/Train/TrainningTroopObj.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {
// The ordinary barracks' slot keys; the dark barracks uses the first five.
constexpr int kSlotNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17};
// Any other barracks type is treated as the dark kind.
constexpr const char* kOrdinaryBarracks = "BAR_1";
constexpr const char* kLockPicture = "train_troop_gui/bg_cost_3.png";
constexpr const char* kIconFolder = "train_troop_gui/icon/";
// Each kind of press has its own scheduler key, so its timer can be stopped by name without
// touching the other one.
constexpr const char* kAddTickKey = "TrainTroopGUI::holdAddTick";
constexpr const char* kCancelTickKey = "TrainTroopGUI::holdCancelTick";
constexpr float kHoldAnimation = 0.15f;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
float border() { return static_cast<float>(BORDER_SIZE); }

// The troop's record at its researched level.
TroopInfoStruct recordOf(const std::string& type) {
    // Looked up anew at each call, so price, refund and training time follow the troop's current
    // level and not the level at which it was queued.
    return JsonMgr::getInstance()->getTroopInfo(type, data()->getTroopLevel(type));
}

void blockTouches() { StopMultiTouch::getInstance()->setTouched(); }
void releaseTouches() {
    // Uses the current instance and does nothing when there is none, so a release without a
    // matching block has no effect.
    if (StopMultiTouch* blocker = StopMultiTouch::getCurInstance()) blocker->releaseTouch();
}

int secondsPrice(long long seconds) {
    // The clamp keeps the cast to int in range: -5 seconds are priced as 0, and anything above
    // 2147483647 as 2147483647.
    return Utility::getCostToBuyTime(static_cast<int>(std::clamp<long long>(seconds, 0, 0x7fffffff))).amount;
}
} // namespace

TrainTroopGUI::~TrainTroopGUI() {
    // The scheduled ticks capture this, so they must be gone before the page is.
    scheduler()->unscheduleAllForTarget(this);
    if (holdAdd || holdCancel) releaseTouches();
    // The link is cleared only while it still points here; a barracks that has since been bound to
    // another screen keeps its new link.
    if (barrack && barrack->trainDialog == this) barrack->trainDialog = nullptr;
    // Its buttons call this page: they leave the window with it.
    if (root) root->removeFromParent();
}

void TrainTroopGUI::instanceMade() {
    root.reset(ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile));
    if (!root) {
        engine::log("TrainTroopGUI: layout %s cannot be read", kLayoutFile);
        return;
    }
    for (int number : kSlotNumbers) {
        Slot s;
        s.number = number;
        s.widget = find(root.get(), "ARM_" + std::to_string(number));
        s.button = buttonOrPlainBox(root.get(), "ARM_" + std::to_string(number), "TrainTroopGUI");
        if (s.button) {
            // The tag carries the key's number back to the handlers: key 16 gets tag 116, and
            // typeOfButton takes the base off again. Information buttons do the same from base
            // 200.
            s.button->setTag(kSlotTagBase + number);
            s.button->addTargetWithActionForControlEvents(this, control_selector(TrainTroopGUI::holdAddTroop),
                                                          engine::CONTROL_EVENT_TOUCH_DOWN);
            // Both kinds of touch up are bound, so a finger that slides off the slot still ends
            // the press and lets touches go.
            s.button->addTargetWithActionForControlEvents(this, control_selector(TrainTroopGUI::addTroop),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                                              engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE);
        }
        if (number == 1) firstTroopButton = s.button;
        if (fr::Button* info = hostedButton(s.widget, "info_" + std::to_string(number))) {
            info->setTag(kInfoTagBase + number);
            info->addTargetWithActionForControlEvents(this, control_selector(TrainTroopGUI::showTroopInfo),
                                                      engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        // Added even when the layout has no button for it, so that slots[i] stays the slot of
        // kSlotNumbers[i]. The code that turns a slot position into an index depends on this.
        slots.push_back(s);
    }
    quickFinishButton = buttonOrPlainBox(root.get(), "quick_finish", "TrainTroopGUI");
    if (quickFinishButton) {
        quickFinishButton->setName("quick_finish");
        quickFinishButton->addTargetWithActionForControlEvents(this, control_selector(TrainTroopGUI::onQuickFinish),
                                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
}

engine::Node* TrainTroopGUI::getPanel() {
    // The plain node is made on the first call without a layout and kept, so later calls return
    // the same one.
    if (root) return root.get();
    if (!panel) panel.reset(engine::Node::create());
    return panel.get();
}

void TrainTroopGUI::forget(const MapObject* gone) {
    // Just drops the pointer and leaves the departing object untouched. The methods that use
    // barrack test it for null, except updateSlot and placeInQueue, which are reached through
    // updateTraining's own test.
    if (barrack == gone) barrack = nullptr;
}

// ---- slots ----

std::string TrainTroopGUI::getTroopName(int number) const {
    // Takes the key's number, not the slot's position: the eleventh slot has key 16 and gives
    // "ARM_16".
    if (prefix == "DAR_" && number == 5) return "DAR_6";
    return prefix + std::to_string(number);
}

// Works from the type alone, so no page is needed. For the ordinary barracks, slot 11 reads
// kSlotNumbers[10], which is 16, and gives "ARM_16"; slots 0 and 13 give "".
std::string TrainTroopGUI::slotTroop(const std::string& barrackType, int slot) {
    const bool ordinary = barrackType == kOrdinaryBarracks;
    if (slot < 1 || slot > (ordinary ? kOrdinaryKinds : kDarkKinds)) return "";
    const int number = kSlotNumbers[slot - 1];
    if (ordinary) return "ARM_" + std::to_string(number);
    // The dark barracks' fifth troop is the sixth dark one.
    return number == 5 ? "DAR_6" : "DAR_" + std::to_string(number);
}

std::string TrainTroopGUI::slotLock(int slot) const {
    // A slot's position is also the barracks level that opens it: at level 3, slot 3 is open and
    // slot 4 is locked. A slot beyond the highest level the barracks can reach gets the
    // coming-soon text instead of a required level.
    if (!barrack || barrack->level >= slot) return "";
    if (JsonMgr::getInstance()->getMaxLevel(barrack->type) < slot) return localizedText("NOTIFY_COMING_SOON");
    return training_texts::fillFirst(
        training_texts::fillFirst(localizedText("NOTIFY_REQ_LV_BAR"), "%s", localizedText(barrack->type)), "%d",
        std::to_string(slot));
}

fr::Button* TrainTroopGUI::getTroopButton(int slot) const {
    // Positions count from 1, the vector from 0. The result is null for a position out of range
    // and also for a slot whose button was not found.
    return slot >= 1 && slot <= static_cast<int>(slots.size()) ? slots[static_cast<size_t>(slot - 1)].button : nullptr;
}

fr::Button* TrainTroopGUI::getInfoButton(int slot) const {
    if (slot < 1 || slot > static_cast<int>(slots.size())) return nullptr;
    const Slot& s = slots[static_cast<size_t>(slot - 1)];
    return hostedButton(s.widget, "info_" + std::to_string(s.number));
}

TrainningTroopObj* TrainTroopGUI::getQueueItem(const std::string& type) const {
    CustomExt::UIWidget* queue = find(root.get(), "queue");
    if (!queue) return nullptr;
    // Relies on the name placeInQueue gives to the item; the two must change together.
    return dynamic_cast<TrainningTroopObj*>(queue->getRenderer()->getChildByName("queue_" + type));
}

std::vector<std::string> TrainTroopGUI::stripTypes() const {
    std::vector<std::pair<float, std::string>> placed;
    // Read from where the items stand on the strip, not from the barracks' queues, so it reports
    // what is drawn.
    if (CustomExt::UIWidget* queue = find(root.get(), "queue"))
        for (engine::Node* child : queue->getRenderer()->getChildren())
            if (auto* item = dynamic_cast<TrainningTroopObj*>(child))
                placed.emplace_back(item->getPosition().x, item->getType());
    // Position 0 is at the right of the others.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> types;
    for (const auto& p : placed) types.push_back(p.second);
    return types;
}

bool TrainTroopGUI::canAdd(const std::string& troop) const {
    if (!barrack) return false;
    const int space = JsonMgr::getInstance()->getHousingSpace(troop);
    // A troop that fills the queue exactly still fits: with room for 20 and 18 in use, a troop of
    // 2 is accepted and one of 3 is not. updateSlot applies the same rule to the buttons.
    return barrack->getQueueLength() + space <= barrack->barrack.queueLength;
}

// ---- showing a barracks ----

void TrainTroopGUI::setBuilding(BarrackObject* shown) {
    // The former barracks is unbound first, unless it is the one being shown again or is already
    // linked to another screen.
    if (barrack && barrack != shown && barrack->trainDialog == this) barrack->trainDialog = nullptr;
    barrack = shown;
    if (barrack) barrack->trainDialog = this;
    kindChanged = false;
    if (barrack) {
        const bool ordinary = barrack->type == kOrdinaryBarracks;
        // Must be compared before prefix is overwritten on the next line. The flag makes
        // updateTraining drop the whole strip, even items whose type the new barracks might also
        // count.
        kindChanged = prefix != (ordinary ? "ARM_" : "DAR_");
        prefix = ordinary ? "ARM_" : "DAR_";
        kinds = ordinary ? kOrdinaryKinds : kDarkKinds;
    }
    // Goes over all the slots, not just those of the new kind, so that going from twelve troops to
    // five leaves no old picture, lock or stars on the rest. Buttons stay disabled until
    // updateSlot finds them usable.
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (!s.button) continue;
        s.button->removeChildBgByTag(kPictureTag);
        setShown(s.widget, "info_" + std::to_string(s.number), false);
        setShown(s.widget, "cost_bar", false);
        setShown(s.widget, "km", false);
        s.button->removeChildByTag(kLockTag, true);
        s.button->removeChildByTag(kStarTag, true);
        setShown(s.widget, "num_troop", false);
        s.button->setEnabled(false);
        setShown(s.widget, "icon_elixir", prefix == "ARM_");
        setShown(s.widget, "icon_dElixir", prefix != "ARM_");
    }
    // The number of whole frames, with their gaps, that fit the strip: a width of 500 with frames
    // of 70 and a gap of 5 gives 6. updateTraining uses it as the highest position it fills.
    const engine::Size slotSize = BattleScreenParts::spriteOrEmpty(TrainningTroopObj::kSlotFrame)->getContentSize();
    if (CustomExt::UIWidget* strip = find(root.get(), "panel_queue"))
        queueSlots = static_cast<int>(strip->getSize().width / (slotSize.width + border()));
    heldButton = nullptr;
    for (int i = 1; barrack && i <= kinds && i <= static_cast<int>(slots.size()); ++i)
        drawSlot(static_cast<size_t>(i - 1));
    // Comes after drawSlot, because updateSlot enables the buttons and brings back the price bars
    // hidden above.
    updateTraining();
    updateQuickFinish();
    holdAdd = holdCancel = false;
}

void TrainTroopGUI::drawSlot(size_t index) {
    const Slot& s = slots[index];
    if (!s.button) return;
    // index counts from 0, while locks and levels count from 1.
    const int slot = static_cast<int>(index) + 1;
    const std::string type = getTroopName(s.number);
    const engine::Size size = s.button->getContentSize();
    engine::Sprite* picture = BattleScreenParts::spriteOrEmpty(kIconFolder + type + ".png");
    picture->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + 2));
    picture->setTag(kPictureTag);
    // The picture goes into the button's background and the lock and stars are children of the
    // button, which is why setBuilding removes them with different calls.
    s.button->addChildToBg(picture, 0);
    setShown(s.widget, "info_" + std::to_string(s.number), true);

    const int level = data()->getTroopLevel(type);
    const TroopInfoStruct record = JsonMgr::getInstance()->getTroopInfo(type, level);
    // The two prices are added to get one figure: 0 elixir and 40 dark elixir show as 40. Which
    // resource icon stands beside it was settled by the kind in setBuilding.
    setLabel(root.get(), "label_cost_" + std::to_string(s.number),
             Utility::standardNumber(record.trainingElixir + record.trainingDarkElixir));
    // The stars stand above whatever is at the slot's foot: the price bar here, or the lock plate
    // further down, which replaces this height.
    float starsY = 0;
    if (CustomExt::UIWidget* costBar = find(s.widget, "cost_bar"))
        starsY = costBar->getPosition().y + costBar->getSize().height * 0.5f + 2 * border();
    const std::string lock = slotLock(slot);
    if (!lock.empty()) {
        setShown(s.widget, "cost_bar", false);
        engine::Sprite* plate = BattleScreenParts::spriteOrEmpty(kLockPicture);
        const engine::Size p = plate->getContentSize();
        plate->setPosition(engine::Vec2(size.width * 0.5f, 2 * border() + p.height * 0.5f));
        plate->setTag(kLockTag);
        plate->setName("lock");
        if (LabelBM* text = LabelBM::create(lock, FONT_TYPE_5, size.width - 2 * border(),
                                            engine::TextHAlignment::CENTER)) {
            text->setPosition(engine::Vec2(p.width * 0.5f, p.height * 0.5f + 5));
            text->setName("lock_text");
            plate->addChild(text);
        }
        s.button->addChild(plate, 3);
        // The plate's bottom edge is two borders up and the stars are two borders above its top:
        // with a border of 4 and a plate 30 high, its centre is at 23 and the stars at 23 + 15 + 8
        // = 46.
        starsY = plate->getPosition().y + p.height * 0.5f + 2 * border();
    }
    if (engine::Node* stars = createListStar(level, static_cast<int>(size.width - 3 * border()))) {
        const engine::Size row = stars->getContentSize();
        stars->setPosition(engine::Vec2(2 * border() + row.width * 0.5f * stars->getScale(), starsY));
        stars->setTag(kStarTag);
        s.button->addChild(stars, 2);
    }
}

// ---- redraws ----

void TrainTroopGUI::endTick() {
    // The count must reach 0 before the waiting redraws run, or they would put themselves off
    // again. Three troops added within one tick thus cost one redraw of the strip and not three.
    if (--inTick > 0) return;
    if (trainingDue) updateTraining();
    if (quickFinishDue) updateQuickFinish();
}

void TrainTroopGUI::updateTraining() {
    if (inTick > 0) {
        trainingDue = true;
        return;
    }
    trainingDue = false;
    // Counted after the tick test, so a request that was put off is not counted until it is
    // carried out. A call with no barracks still counts.
    ++refreshed.training;
    if (!barrack || !root) return;
    TrainDialogGUI::updateTitleOf(data()->getBarrackIndex(barrack), barrack->getQueueLength(),
                                  barrack->barrack.queueLength);
    setShown(root.get(), "training", !barrack->realQueue.empty());
    CustomExt::UIWidget* queue = find(root.get(), "queue");
    if (!queue) return;
    engine::Node* strip = queue->getRenderer();
    // Collected first and removed afterwards, since removing a child while walking the list of
    // children would upset the walk.
    std::vector<engine::Node*> gone;
    for (engine::Node* child : strip->getChildren()) {
        auto* item = dynamic_cast<TrainningTroopObj*>(child);
        if (!item) continue;
        if (kindChanged || barrack->getTotalOfType(item->getType()) == 0) gone.push_back(item);
    }
    // Cleared once the old items have been picked, so that the next redraw keeps the items it
    // finds.
    kindChanged = false;
    for (engine::Node* item : gone) {
        auto* troop = static_cast<TrainningTroopObj*>(item);
        // The held button goes away with its item, so the pointer is dropped here. The next cancel
        // tick finds it null and ends the press.
        if (holdCancelType == troop->getType() && heldButton == troop->getButton()) heldButton = nullptr;
        item->removeFromParentAndCleanup(true);
    }
    int position = 0;
    // Troops of the real queue come first. A pending type that is also in the real queue is
    // skipped below, because its item already shows the total for the type.
    for (const TroopStruct& t : barrack->realQueue) {
        if (position > queueSlots) break;
        placeInQueue(t.type, position++);
    }
    for (const TroopStruct& t : barrack->pendingQueue) {
        if (position > queueSlots) break;
        if (barrack->isInRealQueue(t.type)) continue;
        placeInQueue(t.type, position++);
    }
    updateSlot();
}

void TrainTroopGUI::placeInQueue(const std::string& type, int position) {
    CustomExt::UIWidget* queue = find(root.get(), "queue");
    // An existing item is reused and merely moved and renumbered, so a button being held survives
    // the redraw.
    TrainningTroopObj* item = getQueueItem(type);
    if (!item) {
        item = TrainningTroopObj::create(TroopStruct(type, 0, data()->getTroopLevel(type)));
        if (!item) return;
        item->setName("queue_" + type);
        // The cancel handler finds the item as the parent of the pressed button, so the button
        // must stay a direct child of its item.
        item->getButton()->setName("queue_" + type);
        item->addTargetWithActionForControlEvents(this, control_selector(TrainTroopGUI::holdCancelTrainTroop),
                                                  engine::CONTROL_EVENT_TOUCH_DOWN);
        item->addTargetWithActionForControlEvents(this, control_selector(TrainTroopGUI::stopHoldCancelTrainTroop),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                                      engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE);
        queue->getRenderer()->addChild(item);
    }
    item->placeInStrip(root.get(), queue, position, border());
    item->setNum(barrack->getTotalOfType(type));
}

void TrainTroopGUI::updateSlot() {
    JsonMgr* config = JsonMgr::getInstance();
    // Needs a barracks; updateTraining has tested for it before calling.
    const int queued = barrack->getQueueLength();
    // During the tutorial all slots close once housed and queued troops fill the camps: with room
    // for 20, 15 housed and 5 queued is full.
    const bool tutorialFull = TutorialMgr::getInstance()->isDoing() &&
                              data()->getCurrentHousingSpace() + queued >= data()->getTotalTroopCapacity();
    for (int i = 1; i <= kinds && i <= static_cast<int>(slots.size()); ++i) {
        const Slot& s = slots[static_cast<size_t>(i - 1)];
        if (!s.button) continue;
        const std::string type = getTroopName(s.number);
        const int discount = config->getBonusForTroopFromEvent(type);
        setShown(s.widget, "km", discount != 0);
        setLabel(s.widget, "labelDiscount", "-" + std::to_string(discount) + "%");
        const bool roomy = barrack->barrack.queueLength - queued >= config->getHousingSpace(type);
        const bool enabled = !tutorialFull && roomy && barrack->level >= i;
        // The hold ticks read this state too: a slot disabled here ends an add-press at its next
        // tick.
        s.button->setEnabled(enabled);
        // The bar is shown but not hidden again here, so a slot that loses its room keeps its
        // price in view. A locked slot is not enabled, so its bar stays hidden under the lock
        // plate.
        if (enabled) setShown(s.widget, "cost_bar", true);
        const int total = barrack->getTotalOfType(type);
        setLabel(s.widget, "num_troop", "x" + std::to_string(total));
        setShown(s.widget, "num_troop", total != 0 && config->getBonusForTroop(type) == 0);
    }
    setLabel(root.get(), "queue_info",
             training_texts::twoNumbers("NOTIFY_TOTAL_TROOP_AFTER_TRAIN", data()->getTotalTroopAfterTrain(),
                                        data()->getTotalTroopCapacity()));
}

void TrainTroopGUI::updateQuickFinish() {
    if (inTick > 0) {
        // Remembered for endTick, which draws the button once however many troops the tick added.
        quickFinishDue = true;
        return;
    }
    quickFinishDue = false;
    ++refreshed.quickFinish;
    if (!barrack || !quickFinishButton) return;
    // The camps must take the whole queue.
    quickFinishButton->setEnabled(data()->getTotalTroopCapacity() >=
                                  data()->getCurrentHousingSpace() + barrack->getQueueLength());
}

void TrainTroopGUI::updateTime() {
    ++refreshed.time;
    if (!barrack || !root) return;
    const long long total = barrack->totalTrainTime();
    const long long now = Utility::getCurTime();
    if (!barrack->realQueue.empty()) {
        // The front troop's full training time is the bar's 100 percent: started at 1000 and 120
        // long, it shows 30 * 100 / 120 = 25 at time 1030. A time of 0 is skipped to avoid
        // dividing by it, and the clamp covers clocks outside the span.
        const long long whole = recordOf(barrack->realQueue.front().type).trainingTime;
        if (whole > 0)
            if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(find(root.get(), "training_bar")))
                bar->setPercent(static_cast<int>(
                    std::clamp<long long>((now - barrack->getStartTrainTime()) * 100 / whole, 0, 100)));
    }
    // A negative total means there is no time to show or sell, so the finish-now button is
    // disabled and both labels keep their last text.
    if (total < 0) {
        if (quickFinishButton) quickFinishButton->setEnabled(false);
    } else {
        setLabel(root.get(), "total_time", Utility::timeToShortString(static_cast<long>(total)));
        setLabel(root.get(), "g_cost", std::to_string(secondsPrice(total)));
    }
    // A full barracks shows the stop text in place of a countdown. Otherwise a negative remainder
    // leaves the label as it was.
    if (barrack->isFull) {
        setLabel(root.get(), "trainTime", localizedText("STOP"));
    } else if (const long long left = barrack->getTrainTimeRemain(); left >= 0) {
        setLabel(root.get(), "trainTime", Utility::timeToShortString(static_cast<long>(left)));
    }
}

// ---- adding ----

std::string TrainTroopGUI::typeOfButton(engine::Ref* sender, int base) const {
    // Gives "" when the sender is not a node.
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? getTroopName(node->getTag() - base) : "";
}

void TrainTroopGUI::holdAddTroop(engine::Ref* sender, unsigned) {
    // Done before the early return, because addTroop releases touches on every touch up, whether
    // or not its press was accepted.
    blockTouches();
    if (holdAdd || holdCancel) return;
    holdAdd = true;
    holdAddType = typeOfButton(sender, kSlotTagBase);
    heldButton = dynamic_cast<fr::Button*>(sender);
    addedDuringHold = 0;
    // The ticks divide this by 4, so a press starts at one troop per tick. The first tick comes
    // after one full interval; a shorter press has added nothing and is handled by addTroop as a
    // tap.
    repeatCounter = 4;
    scheduler()->schedule([this](float dt) { holdAddTick(dt); }, this, kRepeatInterval,
                          engine::Scheduler::kRepeatForever, kRepeatInterval, false, kAddTickKey);
}

void TrainTroopGUI::holdAddTick(float) {
    // A tick due after the press ended adds nothing.
    if (!holdAdd) return;
    beginTick();
    // The pace grows as the press lasts: the counter runs 4 to 7 for one troop per tick, then 8 to
    // 11 for two. Eight full ticks make 4 + 8 = 12 troops.
    for (int i = 0; i < repeatCounter / 4; ++i) {
        if (heldButton && heldButton->isEnabled()) heldButton->HoldAnimation(kHoldAnimation);
        if (!doHoldAddTroop()) break;
    }
    ++repeatCounter;
    endTick();
}

bool TrainTroopGUI::doHoldAddTroop() {
    // The queue's room is checked here too: the slots are redrawn only once per tick.
    if (!heldButton || !heldButton->isEnabled() || !canAdd(holdAddType)) {
        // Ends the press from within. The later touch up then finds holdAdd false and just
        // releases touches.
        sendTrain();
        return false;
    }
    const TroopInfoStruct record = recordOf(holdAddType);
    GameDataMgr* d = data();
    // Both resources must cover the price for the hold to go on. The train callback leaves the
    // press running, so the next round can add another.
    if (d->getMoney("elixir") >= record.trainingElixir && d->getMoney("darkElixir") >= record.trainingDarkElixir) {
        CityMgr::getInstance()->useRes(0, record.trainingElixir, record.trainingDarkElixir,
                                       engine::CallFunc::create(this, callfunc_selector(TrainTroopGUI::train)));
        return true;
    }
    // The press is ended before payment is asked for, so no further tick can ask again. A troop is
    // then added only if useRes runs the callback.
    sendTrain();
    CityMgr::getInstance()->useRes(0, record.trainingElixir, record.trainingDarkElixir,
                                   engine::CallFunc::create(this, callfunc_selector(TrainTroopGUI::trainAndSend)));
    return false;
}

void TrainTroopGUI::addTroop(engine::Ref* sender, unsigned) {
    releaseTouches();
    // Ignores a touch up that does not belong to the running press: one from another slot, or one
    // arriving after a tick has ended the press.
    if (holdCancel || !holdAdd || typeOfButton(sender, kSlotTagBase) != holdAddType) return;
    holdAdd = false;
    scheduler()->unschedule(kAddTickKey, this);
    if (!heldButton || !heldButton->isEnabled()) return;
    // The ticks have already added troops, so the touch up just tidies up; paying here would add
    // one more than the hold asked for.
    if (addedDuringHold > 0) {
        sendTrain();
        return;
    }
    const BuyResDialog* buying = BuyResDialog::getCurInstance();
    // With the resource purchase dialog running, the tap starts no second payment.
    if (buying && buying->isRunning()) return;
    const TroopInfoStruct record = recordOf(holdAddType);
    CityMgr::getInstance()->useRes(0, record.trainingElixir, record.trainingDarkElixir,
                                   engine::CallFunc::create(this, callfunc_selector(TrainTroopGUI::trainAndSend)));
}

void TrainTroopGUI::train() {
    // Counted before the barracks test, so that once a payment has come through, the touch up is
    // not taken for a tap.
    ++addedDuringHold;
    if (!barrack) return;
    // The callback carries no arguments, so the type comes from holdAddType, which therefore has
    // to outlive the press.
    barrack->addTroop(holdAddType);
    updateTraining();
    updateQuickFinish();
}

void TrainTroopGUI::trainAndSend() {
    train();
    sendTrain();
}

void TrainTroopGUI::sendTrain() {
    scheduler()->unschedule(kAddTickKey, this);
    // holdAddType is deliberately left set, since a payment callback may still need it after this.
    holdAdd = false;
    addedDuringHold = 0;
}

void TrainTroopGUI::showTroopInfo(engine::Ref* sender, unsigned) {
    // No information window opens while a slot or queue item is held.
    if (holdAdd || holdCancel) return;
    const std::string type = typeOfButton(sender, kInfoTagBase);
    TroopInfoGUI::startDialog(type, data()->getTroopLevel(type), false);
}

// ---- cancelling ----

void TrainTroopGUI::holdCancelTrainTroop(engine::Ref* sender, unsigned) {
    blockTouches();
    if (holdAdd) return;
    auto* button = dynamic_cast<fr::Button*>(sender);
    // A sender that is not a button inside a queue item starts no press.
    auto* item = button ? dynamic_cast<TrainningTroopObj*>(button->getParent()) : nullptr;
    if (!item) return;
    holdCancel = true;
    holdCancelType = item->getType();
    cancelledDuringHold = 0;
    repeatCounter = 4;
    heldButton = button;
    scheduler()->schedule([this](float dt) { holdCancelTick(dt); }, this, kRepeatInterval,
                          engine::Scheduler::kRepeatForever, kRepeatInterval, false, kCancelTickKey);
}

void TrainTroopGUI::holdCancelTick(float) {
    if (!holdCancel) return;
    beginTick();
    // Same growing pace as for adding: one removal per tick for four ticks, then two.
    for (int i = 0; i < repeatCounter / 4; ++i) {
        if (!doHoldCancelTrainTroop()) break;
        if (heldButton) heldButton->HoldAnimation(kHoldAnimation);
    }
    ++repeatCounter;
    endTick();
}

void TrainTroopGUI::endCancelPress() {
    scheduler()->unschedule(kCancelTickKey, this);
    holdCancel = false;
}

bool TrainTroopGUI::doHoldCancelTrainTroop() {
    // Nothing is left to cancel, or an earlier step dropped the button. Touches are released here
    // as well, since the held item may be gone before its touch up can arrive.
    if (!heldButton || !barrack || barrack->getTotalOfType(holdCancelType) == 0) {
        releaseTouches();
        endCancelPress();
        heldButton = nullptr;
        return false;
    }
    // Tested before the removal, on the same amounts sendCancelTrain tests. When it is true, that
    // call has shown the storage dialog and removed nothing; dropping heldButton makes the next
    // tick end the press, so the dialog is not started again.
    const bool overflows = refundOverflows(holdCancelType);
    sendCancelTrain();
    if (overflows) {
        heldButton = nullptr;
        return false;
    }
    return true;
}

bool TrainTroopGUI::refundOverflows(const std::string& type) const {
    const TroopInfoStruct record = recordOf(type);
    GameDataMgr* d = data();
    // A refund that fills the storage exactly is accepted: with 950 of 1000 stored, 50 fits and 51
    // does not. Dark elixir is checked only for troops that cost some, so a full dark storage does
    // not stop other cancellations.
    if (record.trainingElixir + d->getMoney("elixir") > d->getTotalResourceStorage("STO_2")) return true;
    return record.trainingDarkElixir > 0 &&
           record.trainingDarkElixir + d->getMoney("darkElixir") > d->getTotalResourceStorage("STO_3");
}

void TrainTroopGUI::sendCancelTrain() {
    // Counted even when the refund is refused, so a hold that met the dialog is not taken for a
    // tap afterwards.
    ++cancelledDuringHold;
    if (!barrack) return;
    if (refundOverflows(holdCancelType)) {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE_UPGRADE_STORAGE", "NOTIFY_UPGRADE_STORAGE", false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
        return;
    }
    barrack->removeTroop(holdCancelType);
}

void TrainTroopGUI::stopHoldCancelTrainTroop(engine::Ref*, unsigned) {
    releaseTouches();
    if (holdAdd || !holdCancel) return;
    holdCancel = false;
    scheduler()->unschedule(kCancelTickKey, this);
    // The button is null when a tick found the refund too large or the item left the strip; the
    // touch up then removes nothing more.
    if (!heldButton) return;
    if (cancelledDuringHold == 0)
        sendCancelTrain();
    else
        cancelledDuringHold = 0;
}

// ---- finish now ----

void TrainTroopGUI::onQuickFinish(engine::Ref*, unsigned) { quickTrain(); }

bool TrainTroopGUI::quickTrain() {
    // A held slot or item blocks finishing, because the queue, and with it the price, could still
    // change.
    if (!barrack || isBusy()) return false;
    if (quickFinishButton && !quickFinishButton->isEnabled()) return false;
    // Checked before paying: a barracks that will not finish would keep the G.
    if (!barrack->canQuickTrain()) {
        engine::log("train screen: barracks %d cannot finish now: nothing paid", barrack->id);
        return false;
    }
    // The price comes from the time left at this moment, not from the label drawn earlier. If
    // payment fails, the barracks is not asked to finish.
    if (!TrainDialogGUI::payFinishNow(barrack->totalTrainTime())) return false;
    return barrack->quickTrain(nullptr, 0);
}
