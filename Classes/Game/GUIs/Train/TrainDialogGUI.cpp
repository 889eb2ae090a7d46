/*
 * Runs one window that borrows its content from whichever training object is shown. A building
 * button or an arrow sends the pending picks and asks the target object to show its dialog;
 * setBuilding then swaps the page node, the title and the selection mark. While the window is on
 * stage, two timers refresh the building buttons and the army page. Closing, removal and leaving
 * the stage share the flag shown, which must be cleared right after the sending so that the picks
 * go out once per opening on that path.
 */
#include "Game/GUIs/Train/TrainDialogGUI.h"

#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "Game/GUIs/Train/ArmyManagerGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/GALogSender.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {
// The tutorial's steps up to this one wait on the window.
constexpr int kLastTutorialStepOnTheWindow = 69;
// Both timers have this window as their target, so each needs its own key for onExit to unschedule
// it.
constexpr const char* kStateKey = "TrainDialogGUI::updateSTTbar";
constexpr const char* kArmyKey = "TrainDialogGUI::armyUpdate";
constexpr float kArmyInterval = 1.0f;

struct ButtonNames {
    int tag;
    const char* button;
    const char* mark;
    const char* state;
};
// Each tag ties a row to its building: 1 to 4 for BAR_1, 10 and 11 for BAR_2. The same numbers are
// used in onButtonClick, updateGUI and the tag arrays of the header, so they have to change
// together. An empty state name means the button has no state icon.
constexpr ButtonNames kButtons[] = {
    {TrainDialogGUI::kArmyTag, "bg_button_army_manager", "bg_button_army_pressed", ""},
    {1, "bg_button_troop_house_1", "bg_button_troop_house_pressed_1", "ic_btn_troop_house_state_1"},
    {2, "bg_button_troop_house_2", "bg_button_troop_house_pressed_2", "ic_btn_troop_house_state_2"},
    {3, "bg_button_troop_house_3", "bg_button_troop_house_pressed_3", "ic_btn_troop_house_state_3"},
    {4, "bg_button_troop_house_4", "bg_button_troop_house_pressed_4", "ic_btn_troop_house_state_4"},
    {10, "bg_button_dark_troop_house_1", "bg_button_dark_troop_house_pressed_1", "ic_btn_dark_troop_house_state_1"},
    {11, "bg_button_dark_troop_house_2", "bg_button_dark_troop_house_pressed_2", "ic_btn_dark_troop_house_state_2"},
    {TrainDialogGUI::kSpellFactoryTag, "bg_button_magic_house", "bg_button_magic_house_pressed",
     "ic_btn_magic_house_state"},
};

// The k-th (from 1) barracks of that type in the player's list of barracks.
BarrackObject* barrackAt(const std::string& type, int k) {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return nullptr;
    // The count drops only on a type match, because && stops before --k otherwise. With BAR_1,
    // BAR_2, BAR_1 in the list and k = 2, the third entry is returned. A k below 1 never reaches
    // zero and gives null.
    for (BarrackObject* b : data->getBarrackList())
        if (b->type == type && --k == 0) return b;
    return nullptr;
}

bool tutorialOnTheWindow() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    return data && data->myInfo.tutorialStep <= kLastTutorialStepOnTheWindow;
}
} // namespace

// The timer callbacks capture this, so none may outlive the window.
TrainDialogGUI::~TrainDialogGUI() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool TrainDialogGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return true; // opens empty; it still closes
    for (const ButtonNames& n : kButtons) {
        BuildingButton b;
        b.tag = n.tag;
        b.button = buttonOrPlainBox(root, n.button, "TrainDialogGUI");
        b.mark = find(root, n.mark);
        b.state = *n.state ? find(root, n.state) : nullptr;
        if (b.button) {
            b.button->setTag(n.tag);
            b.button->setName(n.button);
            b.button->addTargetWithActionForControlEvents(this, control_selector(TrainDialogGUI::onButtonClick),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        if (b.mark) b.mark->setVisible(false);
        if (b.state) b.state->setVisible(false);
        // The entry is kept even when a widget was not found, which is why users of the list test
        // button, mark and state for null.
        buttons.push_back(b);
    }
    const struct {
        const char* name;
        engine::SEL_ControlHandler handler;
    } arrows[] = {{"btn_exit", control_selector(TrainDialogGUI::close)},
                  {"forward", control_selector(TrainDialogGUI::nextBarrack)},
                  {"previous", control_selector(TrainDialogGUI::previousBarrack)}};
    for (const auto& a : arrows)
        if (fr::Button* b = buttonOrPlainBox(root, a.name, "TrainDialogGUI")) {
            b->setName(a.name);
            b->addTargetWithActionForControlEvents(this, a.handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    holder = find(root, "bgImage");
    updateStateButton();
    return true;
}

// ---- sending ----

void TrainDialogGUI::sendData() {
    // Counts calls, even those that find no game data and send nothing.
    ++sent;
    if (GameDataMgr* data = GameDataMgr::getCurInstance())
        for (BarrackObject* barrack : data->getBarrackList()) barrack->sendAllData();
}

// ---- pages ----

void TrainDialogGUI::takePage() {
    // pageNode holds its own reference, so the node survives the detaching and is let go only by
    // the reset.
    if (pageNode) pageNode->removeFromParent();
    pageNode.reset(nullptr);
}

void TrainDialogGUI::setBuilding(ObjectWithTrainDialog* object) {
    takePage();
    if (object && holder) {
        if (engine::Node* content = object->getDialog()) {
            content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            content->setPosition(engine::Vec2(0, 0));
            // A node can have only one parent, so the page is detached from any earlier one before
            // it joins the holder.
            content->removeFromParent();
            holder->addChild(content);
            pageNode.reset(content);
        }
    }
    // Must be worked out before building is overwritten. Showing the same object again renews the
    // page and title but skips the marks.
    const bool changed = object != building;
    building = object;
    // The cast gives null for an object that is not reference counted; building is then a plain
    // pointer that does not keep it alive. The old object is released only after building has
    // moved on to the new one.
    buildingRef.reset(dynamic_cast<engine::Ref*>(object));
    if (dynamic_cast<BarrackObject*>(object))
        page = Page::Troops;
    else if (dynamic_cast<SpellFactoryObject*>(object))
        page = Page::Spells;
    else if (dynamic_cast<ArmyManagerObject*>(object))
        page = Page::Army;
    else
        page = Page::None;
    if (changed && object) updateGUI(object);
    // The page binds itself before the window takes it: the window titles it here.
    if (auto* barrack = dynamic_cast<BarrackObject*>(object))
        updateTitle(GameDataMgr::getInstance()->getBarrackIndex(barrack), barrack->getQueueLength(),
                    barrack->barrack.queueLength);
    else if (dynamic_cast<SpellFactoryObject*>(object))
        updateTitle(localizedText("SPF_1"));
    if (object && root && find(root, "tips")) setLabel(root, "tips", object->getTips());
}

void TrainDialogGUI::startDialog() {
    shown = true;
    BasePopupDialog::startDialog();
}

void TrainDialogGUI::closeDialog() {
    // The old value is remembered because shown is cleared before the base closing. If that leads
    // to onExit, the flag is already false there and the picks are not sent a second time.
    const bool wasShown = shown;
    if (shown) sendData();
    shown = false;
    setBuilding(nullptr);
    if (wasShown && isRunning()) BasePopupDialog::closeDialog();
}

void TrainDialogGUI::remove() {
    if (shown) sendData();
    shown = false;
    setBuilding(nullptr);
    BasePopupDialog::remove();
}

void TrainDialogGUI::onEnter() {
    BasePopupDialog::onEnter();
    if (tutorialOnTheWindow()) TutorialMgr::getInstance()->run();
    StopMultiTouch::getInstance()->show();
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateSTTbar(dt); }, this,
                                                              kStateInterval, engine::Scheduler::kRepeatForever,
                                                              kStateInterval, false, kStateKey);
    // This timer runs whatever page is open and tests the page at each tick, so switching pages
    // needs no rescheduling. The first tick comes one full interval after entering.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) {
            if (page == Page::Army)
                if (ArmyManagerGUI* army = ArmyManagerGUI::getCurInstance()) army->updateState(dt);
        },
        this, kArmyInterval, engine::Scheduler::kRepeatForever, kArmyInterval, false, kArmyKey);
}

void TrainDialogGUI::onExit() {
    // The flag is still true here when the window leaves the stage without closeDialog or remove,
    // and this is then the last chance to send the picks.
    if (shown) sendData();
    shown = false;
    setBuilding(nullptr);
    BasePopupDialog::onExit();
    if (tutorialOnTheWindow()) TutorialMgr::getInstance()->run();
    engine::Director::getInstance()->getScheduler()->unschedule(kStateKey, this);
    engine::Director::getInstance()->getScheduler()->unschedule(kArmyKey, this);
    // The army page is back to viewing at the next opening.
    if (ArmyManagerGUI* army = ArmyManagerGUI::getCurInstance()) army->onExitDialog();
    // The troop page starts afresh at the next opening: no press survives a closing.
    TrainTroopGUI::destroyInstance();
}

// ---- titles ----

void TrainDialogGUI::updateTitle(const std::string& text) {
    // The text is stored even without a layout, so getTitle still answers.
    title = text;
    if (root) setLabel(root, "GUI_title", text);
}

void TrainDialogGUI::updateTitle(int index, int queueUsed, int queueCapacity) {
    // The name comes from building, so setBuilding has to assign that before it titles a barracks.
    // Index 0 with 5 of 20 used gives the type's name followed by " 1 (5/20)"; with no building
    // the name part is empty.
    const auto* object = dynamic_cast<const MapObject*>(building);
    updateTitle((object ? localizedText(object->type) : std::string()) + " " + std::to_string(index + 1) + " (" +
                std::to_string(queueUsed) + "/" + std::to_string(queueCapacity) + ")");
}

void TrainDialogGUI::updateTitleOf(int index, int queueUsed, int queueCapacity) {
    if (TrainDialogGUI* window = getCurInstance()) window->updateTitle(index, queueUsed, queueCapacity);
}

// ---- building buttons ----

TrainDialogGUI::BuildingButton* TrainDialogGUI::buttonOf(int tag) {
    // The pointer returned leads into the vector, so entries must not be added while one is held;
    // only init adds them. An unknown tag such as -1 gives null, which callers use as "no button".
    for (BuildingButton& b : buttons)
        if (b.tag == tag) return &b;
    return nullptr;
}

const TrainDialogGUI::BuildingButton* TrainDialogGUI::buttonOf(int tag) const {
    return const_cast<TrainDialogGUI*>(this)->buttonOf(tag);
}

fr::Button* TrainDialogGUI::getBuildingButton(int tag) const {
    const BuildingButton* b = buttonOf(tag);
    return b ? b->button : nullptr;
}

std::string TrainDialogGUI::stateIconOf(int tag) const {
    const BuildingButton* b = buttonOf(tag);
    // shownIcon keeps its last value after the icon is hidden, so visibility decides the answer.
    return b && b->state && b->state->isVisible() ? b->shownIcon : "";
}

bool TrainDialogGUI::isMarked(int tag) const {
    const BuildingButton* b = buttonOf(tag);
    return b && b->mark && b->mark->isVisible();
}

void TrainDialogGUI::updateGUI(ObjectWithTrainDialog* object) {
    for (BuildingButton& b : buttons)
        if (b.mark) b.mark->setVisible(false);
    int tag = -1;
    if (dynamic_cast<ArmyManagerObject*>(object)) {
        tag = kArmyTag;
    } else if (dynamic_cast<SpellFactoryObject*>(object)) {
        tag = kSpellFactoryTag;
    } else if (auto* barrack = dynamic_cast<BarrackObject*>(object)) {
        const int index = GameDataMgr::getInstance()->getBarrackIndex(barrack);
        // The index counts from 0 and is added to the first tag of the type: index 2 of BAR_1
        // gives 3, index 1 of the other type gives 11. A negative index leaves -1 and no mark
        // shows.
        if (index >= 0) tag = (barrack->type == "BAR_1" ? 1 : 10) + index;
    }
    if (BuildingButton* b = buttonOf(tag); b && b->mark) b->mark->setVisible(true);
    updateStateButton();
}

// Relies on updateStateButton having disabled the button and hidden the icon just before. A state
// other than the three handled here therefore leaves the button disabled and without an icon.
void TrainDialogGUI::showState(BuildingButton& b, const MapObject* object) {
    if (!b.button || !object) return;
    const char* icon = nullptr;
    if (object->state == MapObject::kStateNormal) {
        b.button->setEnabled(true);
        bool training = false;
        if (auto* barrack = dynamic_cast<const BarrackObject*>(object)) training = !barrack->realQueue.empty();
        if (auto* factory = dynamic_cast<const SpellFactoryObject*>(object)) training = !factory->spellQueue.empty();
        if (training) icon = kTrainingIcon;
    } else if (object->state == MapObject::kStateBuilding || object->state == MapObject::kStateUpgrading) {
        b.button->setEnabled(false);
        icon = kBuildingIcon;
    }
    if (!icon || !b.state) return;
    b.shownIcon = icon;
    b.state->setVisible(true);
    // The icon's frame goes on the state widget's picture, when the pack has it.
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon)) {
        // The picture always carries tag 1, so the previous one is removed first; otherwise every
        // refresh would stack another sprite on the widget.
        b.state->removeChildByTag(1, true);
        picture->setTag(1);
        b.state->addChild(picture);
    }
}

void TrainDialogGUI::updateStateButton() {
    for (BuildingButton& b : buttons) {
        // The army button is left out, since no later step here would enable it again.
        if (b.button && b.tag != kArmyTag) b.button->setEnabled(false);
        if (b.state) b.state->setVisible(false);
    }
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return;
    if (BuildingButton* b = buttonOf(kSpellFactoryTag)) showState(*b, data->getBuilding("SPF_1"));
    int ordinary = 0, dark = 0;
    // Tags are handed out in list order per type: BAR_1, BAR_2, BAR_1 get 1, 10 and 2. barrackAt
    // counts the same way, so a button's state and its click concern the same barracks. A fifth
    // BAR_1 or a third BAR_2 keeps -1 and is skipped.
    for (const BarrackObject* barrack : data->getBarrackList()) {
        int tag = -1;
        if (barrack->type == "BAR_1" && ordinary < 4)
            tag = kBarrackTags[ordinary++];
        else if (barrack->type == "BAR_2" && dark < 2)
            tag = kDarkBarrackTags[dark++];
        if (BuildingButton* b = buttonOf(tag)) showState(*b, barrack);
    }
}

void TrainDialogGUI::updateSTTbar(float) { updateStateButton(); }

// ---- handlers ----

void TrainDialogGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Sent before the target is looked up, so the picks go out even when no such building exists
    // and the page stays.
    sendData();
    const int tag = node->getTag();
    ObjectWithTrainDialog* target = nullptr;
    if (tag == kArmyTag) {
        target = GameDataMgr::getInstance()->getArmyManager();
    } else if (tag >= 1 && tag <= 4) {
        target = barrackAt("BAR_1", tag);
    } else if (tag == 10 || tag == 11) {
        // Turns the tags into a count from 1: 10 becomes 1 and 11 becomes 2.
        target = barrackAt("BAR_2", tag - 9);
    } else if (tag == kSpellFactoryTag) {
        target = dynamic_cast<SpellFactoryObject*>(GameDataMgr::getInstance()->getBuilding("SPF_1"));
    }
    if (target) target->showTrainDialog();
}

void TrainDialogGUI::close(engine::Ref*, unsigned) {
    // The picks are sent even when the page then refuses to close, unlike in step, where a refusal
    // comes first and nothing is sent.
    sendData();
    if (building && !building->isCloseAble()) return;
    CityMgr::getInstance()->hideTrainTroop();
}

void TrainDialogGUI::step(MapObject* (*next)(MapObject*)) {
    if (building && !building->isCloseAble()) return;
    sendData();
    auto* object = dynamic_cast<MapObject*>(building);
    // The local shown is the neighbouring object and hides the member flag of that name. When next
    // returns null or an object without a training page, the current page stays.
    if (auto* shown = dynamic_cast<ObjectWithTrainDialog*>(next(object))) shown->showTrainDialog();
}

void TrainDialogGUI::nextBarrack(engine::Ref*, unsigned) {
    step([](MapObject* o) { return GameDataMgr::getInstance()->getNextBarrack(o); });
}

void TrainDialogGUI::previousBarrack(engine::Ref*, unsigned) {
    step([](MapObject* o) { return GameDataMgr::getInstance()->getPreviousBarrack(o); });
}

// ---- finish now ----

bool TrainDialogGUI::payFinishNow(long long seconds) {
    // The price table takes an int of seconds.
    constexpr long long kLongestPricedTime = 0x7fffffff;
    // Negative times become 0 and longer ones stop at 2147483647, so the cast to int below cannot
    // overflow.
    const long long left = std::clamp<long long>(seconds, 0, kLongestPricedTime);
    const int price = Utility::getCostToBuyTime(static_cast<int>(left)).amount;
    // A result of 0 means the payment did not go through; the analytics event is sent only after a
    // successful one.
    if (CityMgr::getInstance()->useG(price) == 0) return false;
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_USE",
                                                "ACTION_BUY_QUICKFINISH", static_cast<float>(price), "AREA_TH_LEVEL_",
                                                0, 0, 0);
    return true;
}
