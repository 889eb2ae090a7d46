/*
 * Shows one spell factory at a time: the spell buttons with their cost, lock or stars, the brewing
 * queue, the spells held and the times. setBuilding chooses the factory and redraws everything;
 * afterwards the update methods refresh single parts from the factory and the game data, which
 * stay the only source of the numbers. Adding and cancelling a spell take two steps: the press
 * stores the type in a member, and a callback given to the payment or the question box later acts
 * on it. Finishing at once checks the factory before it pays.
 */
#include "Game/GUIs/Train/CreateSpellGUI.h"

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
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainingTexts.h"
#include "Game/GUIs/Train/TrainningTroopObj.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {
constexpr const char* kFactoryCode = "SPF_1";
constexpr const char* kLockPicture = "train_troop_gui/bg_cost_3.png";
constexpr const char* kHeldFolder = "spell/spell_item/";

GameDataMgr* data() { return GameDataMgr::getInstance(); }
float border() { return static_cast<float>(BORDER_SIZE); }
// Gives "SPE_3" for 3. placeInQueue reads the number back by skipping these four leading
// characters, so the two must agree.
std::string spellType(int k) { return "SPE_" + std::to_string(k); }
// The record for the player's present level of the spell, so the cost read from it follows that
// level.
DataSpell recordOf(const std::string& type) {
    return JsonMgr::getInstance()->getDataSpell(type, data()->getTroopLevel(type));
}
// Limits the time to what an int holds before the cast: a negative time is priced as 0 seconds,
// and one beyond the largest int as that largest value.
int secondsPrice(long long seconds) {
    return Utility::getCostToBuyTime(static_cast<int>(std::clamp<long long>(seconds, 0, 0x7fffffff))).amount;
}
} // namespace

// The layout's buttons call back into this object, so the layout is taken off its parent before
// this object is gone.
CreateSpellGUI::~CreateSpellGUI() {
    if (root) root->removeFromParent();
}

// Wires the layout once. Nothing here depends on a factory; that part is drawn by setBuilding.
void CreateSpellGUI::instanceMade() {
    root.reset(ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile));
    if (!root) {
        engine::log("CreateSpellGUI: layout %s cannot be read", kLayoutFile);
        return;
    }
    quickFinishButton = buttonOrPlainBox(root.get(), "quick_finish", "CreateSpellGUI");
    if (quickFinishButton) {
        quickFinishButton->setName("quick_finish");
        quickFinishButton->addTargetWithActionForControlEvents(this, control_selector(CreateSpellGUI::onQuickFinish),
                                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    // The frame picture is measured to learn how many slots fit the strip. The result is cut to a
    // whole number: a strip of 560 with slots of 90 and a border of 10 gives 5.
    const engine::Size slot = BattleScreenParts::spriteOrEmpty(TrainningTroopObj::kSlotFrame)->getContentSize();
    if (CustomExt::UIWidget* strip = find(root.get(), "panel_queue"))
        queueSlots = static_cast<int>(strip->getSize().width / (slot.width + border()));
    for (int k = 1; k <= kSpells; ++k) {
        fr::Button* b = buttonOrPlainBox(root.get(), spellType(k), "CreateSpellGUI");
        if (b) {
            // The tag carries the spell's number, and the handlers subtract the base to get it
            // back. Presses and info buttons have different bases.
            b->setTag(kSpellTagBase + k);
            b->addTargetWithActionForControlEvents(this, control_selector(CreateSpellGUI::addSpell),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        if (fr::Button* info = hostedButton(find(root.get(), spellType(k)), "info_" + std::to_string(k))) {
            info->setTag(kInfoTagBase + k);
            info->addTargetWithActionForControlEvents(this, control_selector(CreateSpellGUI::showSpellInfo),
                                                      engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        // A missing button is stored as null, so spell k stays at index k - 1 for getSpellButton.
        spellButtons.push_back(b);
    }
}

// Gives the caller a node even when the layout could not be read: an empty one, made at the first
// call and kept.
engine::Node* CreateSpellGUI::getPanel() {
    if (root) return root.get();
    if (!panel) panel.reset(engine::Node::create());
    return panel.get();
}

// Spell numbers start at 1. Numbers outside the list, and spells without a button, give null.
fr::Button* CreateSpellGUI::getSpellButton(int k) const {
    return k >= 1 && k <= static_cast<int>(spellButtons.size()) ? spellButtons[static_cast<size_t>(k - 1)] : nullptr;
}

// A queue item is found by its name, for example "queue_SPE_2", so there is at most one to reuse
// per spell type.
TrainningTroopObj* CreateSpellGUI::getQueueItem(const std::string& type) const {
    CustomExt::UIWidget* queue = find(root.get(), "queue");
    return queue ? dynamic_cast<TrainningTroopObj*>(queue->getRenderer()->getChildByName("queue_" + type)) : nullptr;
}

// Returns the text for the lock, or an empty string for a spell that can be brewed at this factory
// level. Spell k first needs a factory whose highest possible level is at least k: with a maximum
// of 3, spell 4 is "coming soon" whatever level it requires. Only then is the present level
// compared.
std::string CreateSpellGUI::spellLock(int k) const {
    if (!factory) return "";
    if (JsonMgr::getInstance()->getMaxLevel(kFactoryCode) < k) return localizedText("NOTIFY_COMING_SOON");
    const int required = recordOf(spellType(k)).spellFactoryLevelRequired;
    if (factory->level < required)
        return training_texts::fillFirst(localizedText("NOTIFY_REQ_LV_SPF"), "%d", std::to_string(required));
    return "";
}

// Spells held and spells queued share the capacity: with a capacity of 5, 2 held and 2 queued, one
// more fits. Without a factory there is no room.
int CreateSpellGUI::room() const {
    return factory ? factory->factory.capacity - factory->getNumOfSpell() - factory->getQueueLength() : 0;
}

// ---- showing a factory ----

void CreateSpellGUI::setBuilding(SpellFactoryObject* shown) {
    factory = shown;
    for (int k = 1; factory && root && k <= kSpells; ++k) {
        fr::Button* b = getSpellButton(k);
        if (!b) continue;
        const std::string type = spellType(k);
        CustomExt::UIWidget* slot = find(root.get(), type);
        const DataSpell record = recordOf(type);
        // The same buttons serve each factory shown, so the lock and the stars of the last one go
        // first.
        b->removeChildByTag(kLockTag, true);
        b->removeChildByTag(kStarTag, true);
        setLabel(root.get(), "label_cost_" + std::to_string(k), Utility::standardNumber(record.elixir));
        CustomExt::UIWidget* costBar = find(slot, "cost_bar");
        // Hidden for now. updateSlot, reached through updateTraining after this loop, shows it
        // again for spells that can be added, so a locked spell keeps it hidden.
        if (costBar) costBar->setVisible(false);
        const engine::Size size = b->getContentSize();
        const std::string lock = spellLock(k);
        if (!lock.empty()) {
            engine::Sprite* plate = BattleScreenParts::spriteOrEmpty(kLockPicture);
            const engine::Size p = plate->getContentSize();
            // Stretches the plate to the button's width. The test avoids dividing by zero when the
            // picture has no size.
            if (p.width > 0) plate->setScale(size.width / p.width);
            if (LabelBM* text = LabelBM::create(lock, FONT_TYPE_5, size.width - 2 * border(),
                                                engine::TextHAlignment::CENTER)) {
                text->setScale(0.8f);
                text->setPosition(engine::Vec2(p.width * 0.5f, p.height * 0.5f + 5));
                text->setName("lock_text");
                plate->addChild(text);
            }
            plate->setPosition(engine::Vec2(size.width * 0.5f, 2 * border() + p.height * 0.5f));
            plate->setTag(kLockTag);
            plate->setName("lock");
            b->addChild(plate, 3);
        } else if (engine::Node* stars = createListStar(data()->getTroopLevel(type), 0)) {
            const float y = costBar ? costBar->getPosition().y + costBar->getSize().height * 0.5f : 0.f;
            stars->setPosition(engine::Vec2(2 * border() + stars->getContentSize().width * 0.5f,
                                            static_cast<float>(static_cast<int>(y + 2 * border()))));
            stars->setTag(kStarTag);
            b->addChild(stars, 2);
        }
    }
    updateTraining();
    updateListItem();
    updateQuickFinish();
}

// ---- redraws ----

void CreateSpellGUI::updateTraining() {
    // Counted before the early return, so calls without a factory are counted too.
    ++refreshed.training;
    if (!factory || !root) return;
    if (TrainDialogGUI* window = TrainDialogGUI::getCurInstance()) window->updateTitle(localizedText(kFactoryCode));
    setShown(root.get(), "training", !factory->spellQueue.empty());
    if (CustomExt::UIWidget* queue = find(root.get(), "queue")) {
        // Items of types no longer queued are removed first. Those that remain are reused by
        // placeInQueue, which only moves and renumbers them.
        for (int k = 1; k <= kSpells; ++k)
            if (factory->getTotalOfType(spellType(k)) == 0)
                if (TrainningTroopObj* item = getQueueItem(spellType(k))) item->removeFromParentAndCleanup(true);
        int position = 0;
        for (const DataSpell& s : factory->spellQueue) {
            if (position > queueSlots) break;
            placeInQueue(s.type, position++);
        }
        (void)queue;
    }
    // The queue's length changes the free room, so the spell buttons are brought up to date with
    // it.
    updateSlot();
}

// Makes the type's item on first need and otherwise reuses it. Position and number are set in both
// cases, since either may have changed. The queue widget must exist; updateTraining checks that
// before calling.
void CreateSpellGUI::placeInQueue(const std::string& type, int position) {
    CustomExt::UIWidget* queue = find(root.get(), "queue");
    TrainningTroopObj* item = getQueueItem(type);
    if (!item) {
        DataSpell spell = recordOf(type);
        spell.type = type;
        spell.count = factory->getTotalOfType(type);
        item = TrainningTroopObj::create(spell);
        if (!item) return;
        // Skips "SPE_", so "SPE_3" gives 3 for the tag.
        const int number = std::atoi(type.c_str() + 4);
        item->setTag(kItemTagBase + number);
        item->setName("queue_" + type);
        item->getButton()->setName("queue_" + type);
        item->addTargetWithActionForControlEvents(this, control_selector(CreateSpellGUI::cancelSpell),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        queue->getRenderer()->addChild(item);
    }
    item->placeInStrip(root.get(), queue, position, border());
    item->setNum(factory->getTotalOfType(type));
}

// Uses the factory and the layout without testing them, so call it only when both are set, as
// updateTraining does.
void CreateSpellGUI::updateSlot() {
    const int space = room();
    for (int k = 1; k <= kSpells; ++k) {
        fr::Button* b = getSpellButton(k);
        if (!b) continue;
        const std::string type = spellType(k);
        CustomExt::UIWidget* slot = find(root.get(), type);
        const int required = JsonMgr::getInstance()->getDataSpell(type, 1).spellFactoryLevelRequired;
        // A spell can be added only when there is room for one more, the factory's level suffices
        // and its highest level reaches the spell's number.
        const bool enabled = space >= 1 && factory->level >= required &&
                             JsonMgr::getInstance()->getMaxLevel(kFactoryCode) >= k;
        b->setEnabled(enabled);
        // Only shows the bar and does not hide it again: when the factory fills up, the cost stays
        // visible on a disabled button.
        if (enabled) setShown(slot, "cost_bar", true);
        const int queued = factory->getTotalOfType(type);
        setLabel(slot, "num_troop", "x" + std::to_string(queued));
        setShown(slot, "num_troop", queued > 0);
    }
    setLabel(root.get(), "queue_info",
             training_texts::twoNumbers("NOTIFY_TOTAL_SPELL_AFTER_TRAIN",
                                        factory->getQueueLength() + factory->getNumOfSpell(), factory->level));
}

// Redraws the spells held. The pictures hang under one tagged row node, so removing that node
// clears the previous drawing in one step.
void CreateSpellGUI::updateListItem() {
    ++refreshed.listItem;
    if (!factory || !root) return;
    CustomExt::UIWidget* list = find(root.get(), "panel_item");
    if (!list) return;
    list->getRenderer()->removeChildByTag(kListTag, true);
    engine::Node* row = engine::Node::create();
    row->setTag(kListTag);
    list->getRenderer()->addChild(row);
    int i = 0, total = 0;
    for (const DataSpell& s : data()->spellList) {
        engine::Sprite* picture = BattleScreenParts::spriteOrEmpty(kHeldFolder + s.type + ".png");
        const engine::Size p = picture->getContentSize();
        picture->setName("held_" + s.type);
        // Leaves two borders between pictures: with a width of 60 and a border of 10 the centres
        // lie at 30, 110 and 190.
        picture->setPosition(engine::Vec2(
            2 * static_cast<float>(i) * border() + (static_cast<float>(i) + 0.5f) * p.width, p.height * 0.5f));
        if (LabelBM* count = LabelBM::create("x" + std::to_string(s.count), FONT_TYPE_2, 2.f,
                                             engine::TextHAlignment::CENTER)) {
            const engine::Size l = count->getContentSize();
            count->setPosition(engine::Vec2(border() + l.width * 0.5f, p.height - l.height * 0.5f));
            picture->addChild(count);
        }
        row->addChild(picture);
        total += s.count;
        ++i;
    }
    if (find(root.get(), "label_item"))
        setLabel(root.get(), "label_item", training_texts::twoNumbers("SPF_INFO", total, factory->level));
}

// Needs no test of the layout, since the button is null without one. A null factory disables the
// button.
void CreateSpellGUI::updateQuickFinish() {
    ++refreshed.quickFinish;
    if (!quickFinishButton) return;
    // An empty queue's "time left" is no time at all: nothing to pay for.
    quickFinishButton->setEnabled(factory && !factory->spellQueue.empty() && factory->totalTrainTime() > 0);
}

// Moves the bar and the time texts on without touching the queue's items.
void CreateSpellGUI::updateTime() {
    ++refreshed.time;
    if (!factory || !root) return;
    const long long total = factory->totalTrainTime();
    if (!factory->spellQueue.empty()) {
        const long long whole = SpellFactoryObject::brewingTimeOf(factory->spellQueue.front());
        // Guards the division. The elapsed time is multiplied by 100 before dividing, as whole
        // numbers would otherwise give 0 until the end: 50 of 200 seconds give 25. The clamp keeps
        // the bar within 0 to 100 when the clock runs past the end.
        if (whole > 0)
            if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(find(root.get(), "training_bar")))
                bar->setPercent(static_cast<int>(std::clamp<long long>(
                    (Utility::getCurTime() - factory->getStartTrainTime()) * 100 / whole, 0, 100)));
    }
    // The time left may have run out since the last refresh, and the button depends on it.
    updateQuickFinish();
    // A negative total leaves the last texts standing.
    if (total >= 0) {
        setLabel(root.get(), "total_time", Utility::timeToShortString(static_cast<long>(total)));
        setLabel(root.get(), "g_cost", std::to_string(secondsPrice(total)));
    }
    // A full factory shows the stop text in place of the time left.
    if (factory->isFull) {
        setLabel(root.get(), "trainTime", localizedText("STOP"));
    } else if (const long long left = factory->getTrainTimeRemain(); left >= 0) {
        setLabel(root.get(), "trainTime", Utility::timeToShortString(static_cast<long>(left)));
    }
}

// ---- brewing ----

void CreateSpellGUI::addSpell(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !factory) return;
    addType = spellType(node->getTag() - kSpellTagBase);
    CityMgr::getInstance()->useRes(0, recordOf(addType).elixir, 0,
                                   engine::CallFunc::create(this, callfunc_selector(CreateSpellGUI::createSpell)));
}

// Runs later than the press, so the factory is tested again here.
void CreateSpellGUI::createSpell() {
    if (!factory || addType.empty()) return;
    factory->addSpell(addType);
    updateTraining();
    updateQuickFinish();
}

// ---- cancelling ----

bool CreateSpellGUI::refundOverflows(const std::string& type) const {
    return data()->getTotalResourceStorage("STO_2") < recordOf(type).elixir + data()->getMoney("elixir");
}

void CreateSpellGUI::cancelSpell(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    // The press comes from the button inside the queue item, so the item is its parent.
    auto* item = button ? dynamic_cast<TrainningTroopObj*>(button->getParent()) : nullptr;
    if (!item || !factory) return;
    cancelType = item->getType();
    // The player is told to enlarge the storage and the spell stays queued; the question whether
    // to cancel is not asked.
    if (refundOverflows(cancelType)) {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE_UPGRADE_STORAGE", "NOTIFY_UPGRADE_STORAGE", false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
        return;
    }
    // The removal waits for the callback, which finds the type in cancelType.
    CustomDialog::startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(CreateSpellGUI::doCancelSpell)),
                              "NOTIFY_CANCEL_SPELL_TITLE", "NOTIFY_CANCEL_SPELL_MSG", true);
    // The labels are set on the box that startDialog has just opened, reached as the current
    // instance.
    if (CustomDialog* box = CustomDialog::getCurInstance()) {
        box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
        box->setCloseLabel(localizedText("CLOSE"));
    }
}

void CreateSpellGUI::doCancelSpell() {
    if (factory && !cancelType.empty()) factory->removeTroop(cancelType);
}

void CreateSpellGUI::showSpellInfo(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const std::string type = spellType(node->getTag() - kInfoTagBase);
    SpellInfo::startDialog(type, data()->getTroopLevel(type), false);
}

// ---- finish now ----

void CreateSpellGUI::onQuickFinish(engine::Ref*, unsigned) { quickTrain(); }

// Returns true only if the payment went through and the factory then finished. The button's state
// counts only when there is a button; without a layout the factory's own check decides.
bool CreateSpellGUI::quickTrain() {
    if (!factory) return false;
    if (quickFinishButton && !quickFinishButton->isEnabled()) return false;
    // Checked before paying: a factory that will not finish would keep the G.
    if (!factory->canQuickTrain()) {
        engine::log("spell screen: the factory cannot finish now: nothing paid");
        return false;
    }
    // The price follows the brewing time still left. If the payment is refused, the factory is
    // left as it is.
    if (!TrainDialogGUI::payFinishNow(factory->totalTrainTime())) return false;
    return factory->quickTrain(nullptr, 0);
}
