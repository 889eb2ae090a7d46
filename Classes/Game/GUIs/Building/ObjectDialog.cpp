/*
 * Shows a row of action buttons and a title for the map object the player has selected.
 * setListener empties the bar, takes the new object and calls buildWallRow or buildObject; these
 * call the add methods in row order, and each of those decides from the object's type and state
 * whether its button belongs there. startDialog then puts the filled bar on the game screen and
 * slides it in, while closeDialog slides it out and ends in destroy, which empties the bar but
 * leaves it ready for the next object. Five buttons are made once in init and reused, so takeKept
 * must strip them of their last use; the others are made anew. Photo sharing borrows the same bar
 * with two buttons bound to the bar itself. What appears also depends on the game state, the edit
 * mode and the map's zoom, all read at the moment the bar is built or shown.
 */
#include "Game/GUIs/Building/ObjectDialog.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GuiFactory.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kStateEditing = 7; // layout editing, also photo sharing
constexpr int kStateOwnCity = 0;
constexpr int kStateScouting = 12;
// Item numbers as getNumOfItem takes them.
constexpr int kItemHolyWater = 10;
constexpr int kItemTimeReduction = 4;
constexpr int kItemGoatFood = 31;
constexpr int kHolyWaterNeeded = 3;
constexpr int kSortModeWithDefences = 2; // modes above it also change defences
// At this zoom or below, the bar hides the city's side panels while it is on stage, and heightB
// changes its formula.
constexpr double kLowZoom = 0.6;
constexpr float kSlideTime = 0.1f;
constexpr float kTitleWrap = 300.f;
constexpr float kTitleHeight = 65.f;
constexpr float kWallTitleHeight = 60.f;

const unsigned kTapEvent = engine::CONTROL_EVENT_TOUCH_UP_INSIDE;

// The map's zoom; a broken zoom counts as 1 so that no label height divides by zero.
double zoom() { return MapMgr::scale > 0 ? MapMgr::scale : 1.0; }
// The unit for gaps, label heights and slide distances in this bar.
float U() { return static_cast<float>(BORDER_SIZE); }
float heightA() { return 5 * U(); }
// Above the low zoom this is a fixed 5U; from 0.6 down it grows as the map shrinks, for example 4U
// / 0.5 = 8U at zoom 0.5.
float heightB() { return MapMgr::scale > kLowZoom ? 5 * U() : static_cast<float>(4 * U() / zoom()); }
// Scales at every zoom, unlike heightB: 10U at zoom 0.5, 5U at zoom 1 and 2.5U at zoom 2.
float heightC() { return static_cast<float>(5 * U() / zoom()); }

// Reads the edit mode flag and not gameState; the photo sharing buttons test gameState against
// kStateEditing instead.
bool isEditing() { return GameDataMgr::isEditMode; }
// The tutorial manager may not exist, which counts as no tutorial. After a true result, callers
// use getCurInstance() without testing it again.
bool tutorialRuns() {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    return tutorial && tutorial->isDoing();
}
// The comparison is by text, as the left side is a std::string, so the options may be plain
// literals.
bool oneOf(const std::string& text, std::initializer_list<const char*> options) {
    return std::any_of(options.begin(), options.end(), [&](const char* o) { return text == o; });
}
// Levels are compared as the signed bytes the server sends.
bool belowMaxLevel(const MapObject* object) {
    // Both sides are narrowed before the comparison, so a level held as 255 reads as -1 and counts
    // as below a maximum of 5.
    return static_cast<signed char>(object->level) < static_cast<signed char>(object->getMaxLevel());
}
// Limits the value before narrowing it, so 3000000000 becomes 2147483647 and does not wrap to a
// negative price. The explicit template argument is needed because INT_MIN and INT_MAX are ints.
int clampToInt(long long value) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// The text with "%d" standing for the number; "%%" is a percent sign and any other "%" stays as
// it is. Localised texts are no printf formats: a stray conversion must not read the stack.
std::string withNumber(const std::string& text, int number) {
    std::string out;
    bool numberUsed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" at the very end has no next character and falls through to the plain copy below.
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            // Only the first "%d" takes the number; a later one is copied as it stands. With 7,
            // "Level %d" gives "Level 7" and "50%% of %d" gives "50% of 7".
            if (text[i + 1] == 'd' && !numberUsed) {
                out += std::to_string(number);
                numberUsed = true;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The result is passed on untested, so callers either check it for null or hand it to putOnButton,
// which does.
LabelBM* makeLabel(const std::string& text, FontType font, float width) {
    return LabelBM::create(text, font, width, engine::TextHAlignment::CENTER);
}

// The column of amounts shown on a button (uranium only for hero buildings), each amount
// coloured by whether the player can pay it.
engine::Node* createCostLabel(int gold, int elixir, int darkElixir, int coin) {
    return createListLabelResSmall(gold, elixir, darkElixir, coin, FONT_TYPE_0, true, -1.f,
                                   engine::TextHAlignment::CENTER);
}
engine::Node* createCostLabel(int gold, int elixir, int darkElixir, int coin, int uranium) {
    return createListLabelResSmall(gold, elixir, darkElixir, coin, uranium, FONT_TYPE_0, true, -1.f,
                                   engine::TextHAlignment::CENTER);
}

// Puts the piece on the button at (w / 2, y); a fitted piece wider than w - 2U is scaled to it.
void putOnButton(fr::Button* button, engine::Node* piece, float y, bool fitted, int tag = -1) {
    // A null piece is skipped, so callers can pass a freshly made label without testing it.
    if (!piece) return;
    const float w = button->getContentSize().width;
    piece->setPosition(engine::Vec2(w / 2, y));
    const float room = w - 2 * U();
    const float wide = piece->getContentSize().width * piece->getScaleX();
    // The tests on wide and room keep the scale from being infinite, zero or negative: on a button
    // no wider than 2U the piece keeps its size.
    if (fitted && wide > room && wide > 0 && room > 0) piece->setScale(room / wide);
    // A tag of -1 means no tag; a piece on a kept button needs one, or takeKept cannot find it for
    // removal.
    if (tag != -1) piece->setTag(tag);
    button->addChild(piece);
}

// Takes the button-handler form only, so that a name with other overloads (upgrade(),
// quickFinish()) picks its handler.
template <class T> engine::SEL_ControlHandler selector(void (T::*handler)(engine::Ref*, unsigned)) {
    // The cast drops the class T from the pointer, so the compiler no longer checks that handler
    // and target match. The target registered with the result must really be a T: a GoatCity
    // handler needs a GoatCity, while a MapObject handler fits any map object.
    return static_cast<engine::SEL_ControlHandler>(handler);
}

} // namespace

// Empties the bar and takes it off its parent before the base class's own destroyInstance runs.
// Without a current bar only the base step happens.
void ObjectDialog::destroyInstance() {
    if (ObjectDialog* bar = getCurInstance()) bar->destroy();
    DialogInstance<ObjectDialog>::destroyInstance();
}

ObjectDialog::ObjectDialog() = default;

// onExit puts the bar on the city's popup list whenever it leaves the stage, so a bar that dies
// off stage may still be listed.
ObjectDialog::~ObjectDialog() {
    // The city's popup list keeps no reference: it must not keep a dead bar either.
    if (CityMgr* city = CityMgr::getCurInstance()) city->removePopupDialog(this);
}

bool ObjectDialog::init() {
    if (!engine::Sprite::init()) return false;
    // The width starts at zero because addButton uses it as the right edge of the row so far.
    setContentSize(engine::Size(0, 0));
    // Names and slots are matched by index, so the two arrays must keep the same order. One button
    // that cannot be made fails the whole init, which lets the other methods use the five fields
    // without null checks.
    const char* frames[] = {"accept.png", "cancel.png", "quick_finish.png", "upgrade_icon.png", "train_icon.png"};
    fr::Button** slots[] = {&acceptButton, &cancelButton, &quickFinishButton, &upgradeButton, &trainButton};
    for (size_t i = 0; i < std::size(frames); ++i) {
        fr::Button* button = GuiFactory::createButtonWithFrameName("", frames[i]);
        if (!button) return false;
        kept.emplace_back(button);
        *slots[i] = button;
    }
    // This label is made once and carries no tag, so it stays on the button for good;
    // addTrainTroopButton therefore adds none.
    const float w = trainButton->getContentSize().width;
    addNameLabel(trainButton, localizedText("TRAIN"), heightB(), w, -1);
    return true;
}

// Counterpart of onExit: the running tutorial is told of the change, the bar leaves the popup list
// while it is on stage, and at low zoom the side panels make room for it.
void ObjectDialog::onEnter() {
    engine::Sprite::onEnter();
    if (tutorialRuns()) TutorialMgr::getCurInstance()->run();
    CityMgr* city = CityMgr::getCurInstance();
    if (!city) return;
    city->removePopupDialog(this);
    CityScreens* screens = CityScreens::getCurInstance();
    // CityScreens and each of its panels may be missing, so every one is tested before use.
    if (MapMgr::scale <= kLowZoom && screens) {
        if (screens->getCityGUIRight()) screens->getCityGUIRight()->setVisible(false);
        if (screens->getCityGuiLeft()) screens->getCityGuiLeft()->setVisible(false);
    }
}

void ObjectDialog::onExit() {
    engine::Sprite::onExit();
    if (tutorialRuns()) TutorialMgr::getCurInstance()->run();
    CityMgr* city = CityMgr::getCurInstance();
    if (!city) return;
    city->addPopupDialog(this);
    CityScreens* screens = CityScreens::getCurInstance();
    // Stricter than the test in onEnter: the panels come back only in the player's own city and
    // outside edit mode. When photo sharing empties the bar, the state has already changed, so the
    // panels that mode has hidden are not shown again here.
    if (MapMgr::scale <= kLowZoom && GameDataMgr::gameState == kStateOwnCity && !isEditing() && screens) {
        if (screens->getCityGUIRight()) screens->getCityGUIRight()->setVisible(true);
        if (screens->getCityGuiLeft()) {
            screens->getCityGuiLeft()->setVisible(true);
            screens->getCityGuiLeft()->showButton(true);
        }
    }
}

// Despite its name this frees no bar: it removes the buttons and title and takes the bar off its
// parent, after which it can be filled again. Listener and mapObject stay set. Accept and cancel
// hang on the object's display node, not on the bar, so they are not removed here.
void ObjectDialog::destroy() {
    removeAllChildrenWithCleanup(true);
    // The list holds plain pointers, and a button made by newButton may be gone once it is no
    // child any more, so the list must not outlive the children.
    buttons.clear();
    removeFromParentAndCleanup(false);
    // Back to zero, or the next row would start to the right of the old one.
    setContentSize(engine::Size(0, 0));
}

// Cuts the bar's ties to an object that must no longer be called. Both lists are walked because
// accept and cancel are in kept but not in buttons. Handlers bound to the bar itself, as in photo
// sharing, are left alone.
void ObjectDialog::forgetObject(MapObject* object) {
    if (!object) return;
    // Every bit set, so the removal covers all control events and not just the tap.
    const unsigned all = 0xFFFFFFFFu;
    for (fr::Button* button : buttons) button->removeTargetWithActionForControlEvents(object, nullptr, all);
    for (auto& button : kept) button->removeTargetWithActionForControlEvents(object, nullptr, all);
    // If the bar has already moved on to another object, that one stays. listener and mapObject
    // point at the same object, so they are cleared together.
    if (mapObject == object) {
        mapObject = nullptr;
        listener = nullptr;
    }
}

// Compares the whole frame name, folder included, and returns the first match: for a wall with two
// upgrade buttons that is the one added first. Accept and cancel are not in this list and give
// null.
fr::Button* ObjectDialog::getButton(const std::string& frameName) const {
    for (fr::Button* button : buttons)
        if (button->getFrameName() == frameName) return button;
    return nullptr;
}

// Appends the button at the right end, so the order of calls is the order on screen, and widens
// the bar to hold it.
void ObjectDialog::addButton(fr::Button* button) {
    if (!button) return;
    const engine::Size bar = getContentSize();
    const float w = button->getContentSize().width;
    // With U = 10 and buttons 100 wide, the first is centred at 0 + 50 + 10 = 60 and the bar
    // becomes 110 wide; the second is centred at 170 and the bar becomes 220 wide.
    const engine::Vec2 position(bar.width + w / 2 + U(), bar.height / 2);
    button->setPosition(position);
    engine::log("button posision %f %f", position.x, position.y);
    setContentSize(engine::Size(bar.width + w + U(), bar.height));
    // The name is chosen before the button joins the list. A kept button still has its name from
    // last time; once in the list it would clash with itself and become "_2".
    button->setName(buttonName(button->getFrameName()));
    addChild(button);
    buttons.push_back(button);
}

// For example "rose_event/h_water_btn.png" becomes "bar_h_water_btn". A name without a slash is
// kept whole, since npos + 1 wraps round to 0.
std::string ObjectDialog::buttonName(const std::string& frameName) const {
    // The host's `tap` finds a button by this name: "bar_" and the picture's name without its
    // folder and extension; a second button of the same picture gets "_2", and so on.
    std::string stem = frameName.substr(frameName.find_last_of('/') + 1);
    if (const size_t dot = stem.rfind('.'); dot != std::string::npos) stem.erase(dot);
    const std::string base = "bar_" + stem;
    std::string name = base;
    // The lambda sees name by reference, so each round tests the name just built: with
    // "bar_info_icon" taken, the next candidate is "bar_info_icon_2", and the loop ends at the
    // first free one.
    for (int n = 2; std::any_of(buttons.begin(), buttons.end(), [&](fr::Button* b) { return b->getName() == name; });
         ++n)
        name = base + "_" + std::to_string(n);
    return name;
}

// The button must not be null. The height counts from the button's bottom edge, and a tag of -1
// leaves the label untagged, out of takeKept's reach.
void ObjectDialog::addNameLabel(fr::Button* button, const std::string& text, float height, float width, int tag) {
    LabelBM* label = makeLabel(text, FONT_TYPE_0, width);
    if (!label) return;
    label->setPosition(engine::Vec2(button->getContentSize().width / 2, height));
    if (tag != -1) label->setTag(tag);
    button->addChild(label);
}

// Makes a button, binds the tap, labels it and appends it to the row in one go. It returns null if
// the button cannot be made, so callers test the result before adding a price or a picture. On
// return the button is already in the row and its name label is the child added last, which
// addReduceTimeButton relies on.
fr::Button* ObjectDialog::newButton(const char* frameName, engine::Ref* target, engine::SEL_ControlHandler action,
                                    const char* labelKey, float labelHeight, float labelWidthExtra) {
    fr::Button* button = GuiFactory::createButtonWithFrameName("", frameName);
    if (!button) return nullptr;
    button->addTargetWithActionForControlEvents(target, action, kTapEvent);
    const float w = button->getContentSize().width;
    addNameLabel(button, localizedText(labelKey), labelHeight, w + labelWidthExtra, -1);
    addButton(button);
    return button;
}

// Makes a kept button ready for the current object; mapObject must be set by then. The old
// handlers go first, or a tap would also reach the object selected before. Taking it off its
// parent matters most for accept and cancel, which may still hang on another object's display
// node. dropTagged removes the old name and price labels, which would otherwise pile up.
void ObjectDialog::takeKept(fr::Button* button, engine::SEL_ControlHandler action, bool dropTagged) {
    button->removeAllAction();
    button->removeFromParentAndCleanup(false);
    if (dropTagged) {
        button->removeChildByTag(kTagName, true);
        button->removeChildByTag(kTagCost, true);
    }
    button->addTargetWithActionForControlEvents(mapObject, action, kTapEvent);
}

// The entry point for a new selection. The bar is emptied first, then the object is stored, since
// the add methods read mapObject. Null simply leaves an empty bar, and a listener that is no
// MapObject does the same with a log line.
void ObjectDialog::setListener(ObjectDialogListener* newListener) {
    destroy();
    listener = newListener;
    mapObject = dynamic_cast<MapObject*>(newListener);
    // closeDialog switches off touch on the buttons it slides out, and the kept ones come back
    // here, so touch must be switched on again. The scale is set after cleanup, so that a stopped
    // animation cannot leave a button at an odd size.
    for (auto& button : kept) {
        button->setTouchEnabled(true);
        button->cleanup();
        button->setScale(1.f);
    }
    if (!mapObject) {
        if (newListener) engine::log("ObjectDialog: the listener is no map object, no buttons");
        listener = nullptr;
        return;
    }
    if (dynamic_cast<ListWall*>(mapObject))
        buildWallRow();
    else
        buildObject();
}

// A row of one wall gets just its title. The cast needs no test because setListener has already
// checked the type.
void ObjectDialog::buildWallRow() {
    auto* row = static_cast<ListWall*>(mapObject);
    const bool several = row->walls.size() > 1;
    if (several) {
        const int gold = row->getCostToUpgradeAll();
        GameDataMgr* data = GameDataMgr::getInstance();
        // The upgrade is offered only if the total lies strictly between zero and the gold the
        // player can store: with a capacity of 1000, a row costing 1000 gets no button.
        // addUpgradeButton still applies its own tests of state and level.
        if (gold > 0 && row->checkValid() && gold < data->getMaxCapacity("gold")) addUpgradeButton(0);
        addRotateButton();
    }
    // Comes last because the title is centred on the width that the buttons have given the bar.
    addWallRowTitle();
}

// The order of the calls below is the order of the buttons from left to right. Outside the
// player's own city an object gets at most its info buttons and the title.
void ObjectDialog::buildObject() {
    engine::Node* display = mapObject->getDisplayNode();
    if (display) {
        // Accept and cancel from an earlier selection are children of the object, so destroy did
        // not remove them.
        display->removeChildByTag(kTagAccept, true);
        display->removeChildByTag(kTagCancel, true);
    }
    const bool editing = isEditing();
    if (!editing) {
        if (GameDataMgr::gameState == kStateOwnCity) addShareModeButton();
        addInfoButton();
    }
    if (GameDataMgr::gameState == kStateOwnCity) {
        SortBuildingGUI* sort = SortBuildingGUI::getInstance();
        // In edit mode the everyday buttons appear only for objects that the layout editor
        // ignores; the others get the removal button from addRemoveBuilding instead.
        const bool normal = !editing || sort->isIgnore(mapObject);
        if (normal) {
            addUpgradeButton(0);
            // Shares the kept upgrade button with the call above. The two cannot both add it,
            // since one refuses the "DEC" prefix and the other requires it.
            addUpgradeDecButton(0);
            addCollectButton(mapObject->type);
            addCancelUpgradeButton();
            addHolyWaterButton();
            addQuickFinishButton(0);
            addReduceTimeButton();
        }
        addSelectRowButton();
        addAcceptButton();
        addCancelButton();
        if (normal) {
            addTrainTroopButton();
            addResearchButton();
            addRemoveButton();
            addRequestTroopButton();
            addClanButton();
            addSpellButton();
            addResetButton();
            addHealButton();
            addSleepButton();
            addWakeButton();
            addAddJewelButton();
            addFeedGoatButton();
            addSendGoatButton();
            addRepairButton();
            addRepairAllButton();
            if (Utility::isOpenFeature("buyUranium")) addUraniumStoreButton();
        }
        // Not tied to normal: the layout editor may change defences too, but only in its modes
        // above 2.
        if (!editing || sort->getMode() > kSortModeWithDefences) {
            addChangeModeGround();
            addChangeModeAll();
            addChangeDirection();
        }
        addRemoveBuilding();
    }
    // Runs after all buttons so that the title is centred on the finished row. An object still
    // being placed has accept and cancel beside it and no title.
    if (mapObject->state != MapObject::kStateNotPlaced) addTitle();
}

// Builds the title from the localised name and, except for the prefixes "OBS" and "BDH", the
// level.
void ObjectDialog::addTitle() {
    const std::string prefix = Utility::getObjectType(mapObject->type);
    std::string text = localizedText(mapObject->type);
    if (prefix == "OBS" && GameDataMgr::currentTheme > 0) {
        // The obstacle's name under the theme in use; an obstacle has one configured level.
        char key[128];
        // Theme 2 with content number 5 gives the key "OBS_2_5".
        std::snprintf(key, sizeof key, "%s_%d_%d", prefix.c_str(), GameDataMgr::currentTheme,
                      JsonMgr::getInstance()->getThemeContentName(mapObject->type, GameDataMgr::currentTheme));
        text = localizedText(key);
    }
    // The "%d" is filled in by withNumber below, so a name "Tower" with the word "level" and level
    // 3 reads "Tower level 3".
    if (prefix != "OBS" && prefix != "BDH") text += " " + localizedText("LEVEL") + " %d";
    LabelBM* title = makeLabel(withNumber(text, mapObject->level), FONT_TYPE_2, kTitleWrap);
    if (!title) return;
    title->setPosition(engine::Vec2(getContentSize().width / 2, static_cast<float>(kTitleHeight * zoom())));
    addChild(title);
}

// The first wall speaks for the row: its level is used whenever there is one, and its type if the
// row has none of its own. Unlike addTitle, no "%d" is appended, so the level shows only if the
// localised text holds a place for it.
void ObjectDialog::addWallRowTitle() {
    auto* row = static_cast<ListWall*>(mapObject);
    const Wall* first = row->walls.empty() ? nullptr : row->walls.front();
    const std::string& type = row->type.empty() && first ? first->type : row->type;
    LabelBM* title = makeLabel(withNumber(localizedText(type), first ? first->level : row->level), FONT_TYPE_2,
                               kTitleWrap);
    if (!title) return;
    // A fixed height, where addTitle multiplies its height by the zoom.
    title->setPosition(engine::Vec2(getContentSize().width / 2, kWallTitleHeight));
    addChild(title);
}

// ---- the buttons, in row order

void ObjectDialog::addShareModeButton() {
    if (tutorialRuns() || mapObject->type != "TOW_1") return;
    // Bound to the bar itself: the mode needs nothing of the object.
    newButton("btn_share.png", this, selector(&ObjectDialog::startSharePhotoMode), "SHARE", heightA());
}

void ObjectDialog::addInfoButton() {
    if (mapObject->state == MapObject::kStateNotPlaced || Utility::getObjectType(mapObject->type) == "OBS") return;
    const auto info = selector(&MapObject::infoBuilding);
    // This type can have two info buttons, one bound to infoBuilding2 and, if a godCode is set,
    // another bound to the usual infoBuilding. They share a picture, so they are named
    // "bar_info_icon" and "bar_info_icon_2".
    if (mapObject->type == "KQB_3") {
        auto* altar = dynamic_cast<KQBarrack*>(mapObject);
        if (!altar) {
            engine::log("ObjectDialog: %s is no hero building", mapObject->type.c_str());
            return;
        }
        newButton("info_icon.png", altar, selector(&KQBarrack::infoBuilding2), "INFO", heightA(), U());
        if (!GameDataMgr::getInstance()->godCode.empty())
            newButton("info_icon.png", mapObject, info, "L_GOD", heightB(), U());
        return;
    }
    newButton("info_icon.png", mapObject, info, "INFO", heightA(), U());
}

// The int parameter is ignored. Offers the upgrade in the normal state below the top level; walls
// can get a second button for paying with elixir.
void ObjectDialog::addUpgradeButton(int) {
    const std::string prefix = Utility::getObjectType(mapObject->type);
    if (mapObject->state != MapObject::kStateNormal || !belowMaxLevel(mapObject)) return;
    if (oneOf(prefix, {"OBS", "BDH", "DEC"}) || oneOf(mapObject->type, {"GOA", "TRA_2"})) return;
    takeKept(upgradeButton, selector(&MapObject::upgrade), true);
    const float w = upgradeButton->getContentSize().width;
    const float h = upgradeButton->getContentSize().height;
    addNameLabel(upgradeButton, localizedText("UPGRADE"), heightA(), w, kTagName);
    const bool wall = dynamic_cast<Wall*>(mapObject) || dynamic_cast<ListWall*>(mapObject);
    const MapObject& o = *mapObject;
    engine::Node* cost = nullptr;
    // The elixir price is left out for walls, because it goes on the separate button further down.
    if (wall)
        cost = createCostLabel(o.costGold, 0, o.costDarkElixir, o.costG);
    else if (auto* hero = dynamic_cast<KQBarrack*>(mapObject))
        cost = createCostLabel(o.costGold, o.costElixir, o.costDarkElixir, o.costG, hero->uraniumCost);
    else
        cost = createCostLabel(o.costGold, o.costElixir, o.costDarkElixir, o.costG);
    // Measured from the top edge: on a button 150 high with U = 10 the price is centred at 115.
    // The tag lets takeKept remove it when the button is next used.
    putOnButton(upgradeButton, cost, h - 3.5f * U(), true, kTagCost);
    addButton(upgradeButton);

    // From here on only walls with an elixir price matter, and a row must also allow it through
    // canUpgradeByElixir.
    if (!wall || o.costElixir <= 0) return;
    if (auto* row = dynamic_cast<ListWall*>(mapObject))
        if (!row->canUpgradeByElixir()) return;
    fr::Button* byElixir = newButton("upgrade_icon.png", mapObject, selector(&MapObject::upgrade), "UPGRADE",
                                     heightA());
    if (!byElixir) return;
    // Both wall buttons have the same picture, text and handler, so this tag is what marks the one
    // for elixir.
    byElixir->setTag(kTagElixirUpgrade);
    putOnButton(byElixir, createCostLabel(0, o.costElixir, o.costDarkElixir, o.costG),
                byElixir->getContentSize().height - 3.5f * U(), true, kTagCost);
}

// The upgrade for decorations, which shows no price. Dropping the tagged labels is still needed,
// or the price of the object selected before would stay on the button.
void ObjectDialog::addUpgradeDecButton(int) {
    const int state = mapObject->state;
    if (state == MapObject::kStateNotPlaced || state == MapObject::kStateBuilding || !belowMaxLevel(mapObject)) return;
    if (Utility::getObjectType(mapObject->type) != "DEC") return;
    takeKept(upgradeButton, selector(&MapObject::upgrade), true);
    addNameLabel(upgradeButton, localizedText("UPGRADE"), heightA(), upgradeButton->getContentSize().width, kTagName);
    addButton(upgradeButton);
}

void ObjectDialog::addCollectButton(const std::string& typeCode) {
    const int state = mapObject->state;
    if (state == MapObject::kStateNotPlaced || state == MapObject::kStateBuilding ||
        state == MapObject::kStateUpgrading)
        return;
    // The types differ from one another, so at most one collect button is added.
    static const struct {
        const char* type;
        const char* frame;
    } producers[] = {
        {"RES_1", "harvest_gold.png"}, {"RES_2", "harvest_elixir.png"}, {"RES_3", "harvest_dark_elixir.png"}};
    for (const auto& producer : producers)
        if (typeCode == producer.type)
            newButton(producer.frame, mapObject, selector(&MapObject::collect), "COLLECT", heightB());
}

// Covers a building under construction as well as one being upgraded, under the same label. It is
// withheld while the tutorial runs.
void ObjectDialog::addCancelUpgradeButton() {
    const int state = mapObject->state;
    if (tutorialRuns() || mapObject->type == "BDH_1" || Utility::getObjectType(mapObject->type) == "ROS") return;
    if (state != MapObject::kStateBuilding && state != MapObject::kStateUpgrading) return;
    newButton("cancel_icon.png", mapObject, selector(&MapObject::cancelUpgrade), "CANCEL_UPGRADE", heightA());
}

void ObjectDialog::addHolyWaterButton() {
    auto* rose = dynamic_cast<Rose*>(mapObject);
    if (!rose || rose->state != MapObject::kStateBuilding) return;
    fr::Button* button = newButton("rose_event/h_water_btn.png", rose, selector(&Rose::useHolyWater), "WATER",
                                   heightA());
    if (!button) return;
    const int owned = GameDataMgr::getInstance()->getNumOfItem(kItemHolyWater);
    // With fewer than three the button stays in view but cannot be pressed, and its text shows the
    // shortfall, for example "2/3".
    if (owned < kHolyWaterNeeded) button->setEnabled(false);
    const float w = button->getContentSize().width;
    putOnButton(button, makeLabel(std::to_string(owned) + "/" + std::to_string(kHolyWaterNeeded), FONT_TYPE_0, w),
                button->getContentSize().height - 3 * U(), false, kTagCost);
}

void ObjectDialog::addQuickFinishButton(int) {
    const int state = mapObject->state;
    if (mapObject->type == "BDH_1" || state == MapObject::kStateNotPlaced) return;
    // An obstacle with a start time is being cleared, which counts as running work whatever its
    // state. addRemoveButton wants the opposite, a start time below 1, so an obstacle gets one or
    // the other.
    const bool removing = Utility::getObjectType(mapObject->type) == "OBS" && mapObject->startTime > 0;
    if (!removing && state != MapObject::kStateBuilding && state != MapObject::kStateUpgrading) return;
    takeKept(quickFinishButton, selector(&MapObject::quickFinish), true);
    const float w = quickFinishButton->getContentSize().width;
    addNameLabel(quickFinishButton, localizedText("QUICK_FINISH"), heightB(), w, kTagName);
    const int price = mapObject->getQuickFinishCost();
    if (LabelBM* label = makeLabel(Utility::standardNumber(price), FONT_TYPE_0, w)) {
        label->setColor(Utility::getColorMoney("coin", price));
        putOnButton(quickFinishButton, label, quickFinishButton->getContentSize().height - 3 * U(), false, kTagCost);
    }
    addButton(quickFinishButton);
}

void ObjectDialog::addReduceTimeButton() {
    const int state = mapObject->state;
    const std::string prefix = Utility::getObjectType(mapObject->type);
    if (mapObject->type == "BDH_1" || prefix == "ROS" || prefix == "OBS" || state == MapObject::kStateNotPlaced) return;
    auto* lab = dynamic_cast<LaboratoryObject*>(mapObject);
    // Research has no state of its own, so a laboratory in the normal state still qualifies while
    // it is researching.
    const bool researching = lab && lab->isResearching;
    if (state != MapObject::kStateBuilding && state != MapObject::kStateUpgrading && !researching) return;
    // Without at least one such item the button is left out altogether, not just disabled.
    if (GameDataMgr::getInstance()->getNumOfItem(kItemTimeReduction) <= 0) return;
    fr::Button* button = newButton("reduce_time.png", mapObject, selector(&MapObject::reduceTime), "REDUCE_TIME",
                                   heightB());
    // Its name label carries the tag, as on the kept buttons.
    if (button && !button->getChildren().empty()) button->getChildren().back()->setTag(kTagName);
}

void ObjectDialog::addSelectRowButton() {
    const int state = mapObject->state;
    // For a single wall that is already standing; a ListWall goes through buildWallRow and does
    // not get here.
    if (state == MapObject::kStateNotPlaced || state == MapObject::kStateBuilding || !dynamic_cast<Wall*>(mapObject))
        return;
    newButton("select_line.png", mapObject, selector(&MapObject::selectLine), "SELECT_LINE", heightC());
}

// Used for rows of at least two walls; the caller makes that test.
void ObjectDialog::addRotateButton() {
    newButton("rotate_icon.png", mapObject, selector(&MapObject::rotate), "ROTATE", heightA());
}

// Goes on the object itself, not in the row, so it bypasses addButton and has to set its own name
// and position. Without a display node there is nowhere to put it and nothing is done.
void ObjectDialog::addAcceptButton() {
    if (mapObject->state != MapObject::kStateNotPlaced) return;
    engine::Node* display = mapObject->getDisplayNode();
    if (!display) return;
    takeKept(acceptButton, selector(&MapObject::accept), false);
    // The host's `tap` puts a new object down, or drops it, by these names.
    acceptButton->setName("bar_accept");
    const engine::Size size = acceptButton->getContentSize();
    // Cancel uses -0.75, which mirrors the pair about the node's origin: buttons 80 wide are
    // placed at x = 60 and x = -60.
    acceptButton->setPosition(engine::Vec2(0.75f * size.width, 0.5f * size.height));
    // takeKept has already freed the button from its former parent, as a node can have only one.
    // The tag is how buildObject finds the button again to remove it.
    display->addChild(acceptButton, 0, kTagAccept);
}

void ObjectDialog::addCancelButton() {
    if (mapObject->state != MapObject::kStateNotPlaced) return;
    engine::Node* display = mapObject->getDisplayNode();
    if (!display) return;
    takeKept(cancelButton, selector(&MapObject::cancel), false);
    cancelButton->setName("bar_cancel");
    const engine::Size size = cancelButton->getContentSize();
    cancelButton->setPosition(engine::Vec2(-0.75f * size.width, 0.5f * size.height));
    display->addChild(cancelButton, 0, kTagCancel);
}

void ObjectDialog::addTrainTroopButton() {
    const int state = mapObject->state;
    if (state == MapObject::kStateNotPlaced || state == MapObject::kStateBuilding ||
        state == MapObject::kStateUpgrading)
        return;
    if (Utility::getObjectType(mapObject->type) != "BAR") return;
    // Nothing to drop here: the label made in init is meant to stay.
    takeKept(trainButton, selector(&MapObject::trainTroop), false);
    addButton(trainButton);
}

void ObjectDialog::addResearchButton() {
    const int state = mapObject->state;
    if (state == MapObject::kStateNotPlaced || state == MapObject::kStateBuilding ||
        state == MapObject::kStateUpgrading)
        return;
    if (mapObject->type != "LAB_1") return;
    newButton("research_icon.png", mapObject, selector(&MapObject::research), "RESEARCH", heightB());
}

void ObjectDialog::addRemoveButton() {
    // A start time of 1 or more means the removal is under way, and addQuickFinishButton takes
    // over.
    if (Utility::getObjectType(mapObject->type) != "OBS" || mapObject->startTime >= 1) return;
    fr::Button* button = newButton("remove_icon.png", mapObject, selector(&MapObject::remove), "REMOVE", heightA());
    if (!button) return;
    const MapObject& o = *mapObject;
    putOnButton(button, createCostLabel(o.costGold, o.costElixir, o.costDarkElixir, o.costG),
                button->getContentSize().height - 3 * U(), false);
}

void ObjectDialog::addRequestTroopButton() {
    // A clan id of 0 means the player is in no clan, so there is nobody to ask.
    if (GameDataMgr::getInstance()->myInfo.clan.id == 0 || mapObject->type != "CLC_1") return;
    auto* castle = dynamic_cast<ClanCastleObject*>(mapObject);
    if (!castle || castle->isRequesting() || castle->state != MapObject::kStateNormal) return;
    newButton("request_troop_button.png", mapObject, selector(&MapObject::requestTroop), "REQUEST_TROOP", heightA());
}

// Looks at the type alone, so the button is there in every state and also for a player without a
// clan.
void ObjectDialog::addClanButton() {
    if (mapObject->type != "CLC_1") return;
    newButton("clan_button.png", mapObject, selector(&MapObject::showClan), "BUTTON_CLAN", heightA());
}

void ObjectDialog::addSpellButton() {
    const int state = mapObject->state;
    if (state == MapObject::kStateNotPlaced || state == MapObject::kStateBuilding ||
        state == MapObject::kStateUpgrading)
        return;
    if (mapObject->type != "SPF_1") return;
    newButton("create_spell.png", mapObject, selector(&MapObject::createSpell), "CREATE_SPELL", heightA());
}

void ObjectDialog::addResetButton() {
    auto* decoration = dynamic_cast<DecorationObject*>(mapObject);
    if (!decoration || decoration->state == MapObject::kStateNotPlaced || decoration->isActive()) return;
    fr::Button* button = newButton("refresh.png", mapObject, selector(&MapObject::resetObject), "REFRESH", heightA());
    if (!button) return;
    const long long discount = JsonMgr::getInstance()->getDiscountDecoration(decoration->type);
    // With 15 percent off a price of 10 this is 85 * 10 / 100 = 8, the fraction being dropped.
    // Multiplying first keeps the precision, and the long long discount makes the product too wide
    // to overflow an int before clampToInt limits it.
    const int price = clampToInt((100 - discount) * decoration->resetPrice / 100);
    putOnButton(button, createCostLabel(0, 0, 0, price),
                static_cast<float>(button->getContentSize().height - 2.5 * U() / zoom()), true);
}

namespace {
// Tells whether a hero building may offer its hero actions. Types other than "KQB_3" always may;
// that one needs a godCode and, if needClan is set, a clan as well. Healing does without the clan,
// while sleeping and waking require it.
bool heroGodReady(const KQBarrack* hero, bool needClan) {
    if (hero->type != "KQB_3") return true;
    const GameDataMgr* data = GameDataMgr::getInstance();
    return !data->godCode.empty() && (!needClan || data->myInfo.clan.id != 0);
}
} // namespace

void ObjectDialog::addHealButton() {
    auto* hero = dynamic_cast<KQBarrack*>(mapObject);
    if (!hero || hero->state != MapObject::kStateNormal || !heroGodReady(hero, false)) return;
    const float current = hero->getCurHitPoition();
    // Healing needs missing hit points, and sleep and wake need full ones, so the heal button does
    // not appear together with either of them.
    if (current >= static_cast<float>(hero->maxHitPoints)) return;
    fr::Button* button = newButton("heal_btn.png", mapObject, selector(&MapObject::healKQ), "HEAL", heightA());
    if (!button) return;
    // The price the heal itself takes.
    putOnButton(button, createCostLabel(0, 0, 0, hero->getHealCost()),
                static_cast<float>(button->getContentSize().height - 2.5 * U() / zoom()), true);
}

void ObjectDialog::addSleepButton() {
    auto* hero = dynamic_cast<KQBarrack*>(mapObject);
    // isAwake decides between this button and the one from addWakeButton, so at most one of the
    // two is shown.
    if (!hero || hero->state != MapObject::kStateNormal || !hero->isAwake || !heroGodReady(hero, true)) return;
    if (hero->getCurHitPoition() < static_cast<float>(hero->maxHitPoints)) return;
    newButton("sleep_btn.png", mapObject, selector(&MapObject::sleepKQ), "SLEEP", heightA());
}

void ObjectDialog::addWakeButton() {
    auto* hero = dynamic_cast<KQBarrack*>(mapObject);
    if (!hero || hero->state != MapObject::kStateNormal || hero->isAwake || !heroGodReady(hero, true)) return;
    if (hero->getCurHitPoition() < static_cast<float>(hero->maxHitPoints)) return;
    newButton("wake_btn.png", mapObject, selector(&MapObject::wakeKQ), "GAURD", heightA());
}

void ObjectDialog::addAddJewelButton() {
    auto* decoration = dynamic_cast<DecorationObject*>(mapObject);
    if (!decoration || decoration->state == MapObject::kStateNotPlaced) return;
    newButton("add_jewels.png", decoration, selector(&DecorationObject::addJewel), "ADD_JEWEL", heightB());
}

void ObjectDialog::addFeedGoatButton() {
    // Feeding is offered up to level 2; from level 3 on only the harvest button remains.
    if (mapObject->type != "GOA" || mapObject->level > 2) return;
    auto* goat = dynamic_cast<GoatCity*>(mapObject);
    if (!goat) {
        engine::log("ObjectDialog: %s is no goat", mapObject->type.c_str());
        return;
    }
    fr::Button* button = newButton("event_tet/upgrade_de.png", goat, selector(&GoatCity::feedGoat), "FOOD_OF_GOAT",
                                   heightA());
    if (!button) return;
    const int owned = GameDataMgr::getInstance()->getNumOfItem(kItemGoatFood);
    // The food needed is looked up for the level to be reached: a goat at level 1 asks for the
    // amount of level 2.
    const int needed = GoatEventMgr::getInstance()->getRequiredFood(goat->level + 1);
    LabelBM* count = makeLabel(std::to_string(owned) + "/" + std::to_string(needed), FONT_TYPE_0,
                               button->getContentSize().width);
    // Too little food only changes the colour of the count; unlike the holy water button, this one
    // stays enabled.
    if (count && owned < needed) count->setColor(Utility::getColor(2));
    putOnButton(button, count, button->getContentSize().height - 3 * U(), false, kTagCost);
}

void ObjectDialog::addSendGoatButton() {
    if (mapObject->type != "GOA") return;
    auto* goat = dynamic_cast<GoatCity*>(mapObject);
    if (!goat) return;
    newButton("event_tet/send_de.png", goat, selector(&GoatCity::harvestGoat), "HARVEST_GOAT", heightC());
}

void ObjectDialog::addRepairButton() {
    auto* trap = dynamic_cast<TrapObject*>(mapObject);
    // Only a trap in the ruined state has something to repair, and the price shown is its own.
    if (!trap || trap->state != MapObject::kStateRuined || Utility::getObjectType(trap->type) != "TRA") return;
    fr::Button* button = newButton("repair.png", trap, selector(&TrapObject::repair), "L_REPAIR", heightA());
    if (!button) return;
    putOnButton(button, createCostLabel(trap->repairCost, 0, 0, 0), button->getContentSize().height - 3.5f * U(), true);
}

void ObjectDialog::addRepairAllButton() {
    auto* trap = dynamic_cast<TrapObject*>(mapObject);
    if (!trap || Utility::getObjectType(trap->type) != "TRA") return;
    // The sum covers all traps, so this button can appear on a trap that is itself intact. A total
    // of 0 means no trap needs repair.
    const int total = Utility::getCostToRepairAllTrap();
    if (total == 0) return;
    fr::Button* button = newButton("repair.png", trap, selector(&TrapObject::repairAll), "L_REPAIR_ALL", heightA());
    if (!button) return;
    putOnButton(button, createCostLabel(total, 0, 0, 0), button->getContentSize().height - 3.5f * U(), true);
}

void ObjectDialog::addUraniumStoreButton() {
    if (!dynamic_cast<KQBarrack*>(mapObject) || mapObject->type != "KQB_3") return;
    fr::Button* button = newButton("bg_button.png", mapObject, selector(&MapObject::showUraniumShop), "SHOP",
                                   heightB());
    if (!button) return;
    // The picture goes into the button's background, so one already there under this tag is taken
    // out before the new one is added.
    button->removeChildBgByTag(kTagItemPicture);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("kho_do/ITEM_201_1.png");
    engine::Node* background = button->getBackgroundSprite();
    // The button is in the row by now, so without a picture it stays there with its label alone.
    if (!picture || !background) {
        engine::log("ObjectDialog: no picture kho_do/ITEM_201_1.png on the uranium shop button");
        return;
    }
    const engine::Size size = background->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    picture->setTag(kTagItemPicture);
    button->addChildToBg(picture, 0);
}

void ObjectDialog::addChangeModeGround() {
    // These types and those in addChangeModeAll do not overlap, so an object gets at most one mode
    // button.
    if (mapObject->state != MapObject::kStateNormal || !oneOf(mapObject->type, {"DEF_7", "DEF_10", "TRA_6"})) return;
    fr::Button* button = newButton("change_mode.png", mapObject, selector(&MapObject::changeMode), "CHANGE_MODE",
                                   heightB());
    if (!button) return;
    putOnButton(button,
                makeLabel(localizedText("MODE_GROUND_" + mapObject->type), FONT_TYPE_0, button->getContentSize().width),
                button->getContentSize().height - 3.5f * U(), false);
}

void ObjectDialog::addChangeModeAll() {
    if (mapObject->state != MapObject::kStateNormal || !oneOf(mapObject->type, {"DEF_6", "DEF_9", "TRA_7"})) return;
    fr::Button* button = newButton("change_mode.png", mapObject, selector(&MapObject::changeMode), "CHANGE_MODE",
                                   heightB());
    if (!button) return;
    putOnButton(button,
                makeLabel(localizedText("MODE_ALL_" + mapObject->type), FONT_TYPE_0, button->getContentSize().width),
                button->getContentSize().height - 3.5f * U(), false);
}

void ObjectDialog::addChangeDirection() {
    if (mapObject->type != "DEF_11" || mapObject->state != MapObject::kStateNormal) return;
    newButton("direction_icon.png", mapObject, selector(&MapObject::changeDirection), "CHANGE_DIRECTION", heightA());
}

void ObjectDialog::addRemoveBuilding() {
    if (!isEditing() || mapObject->state == MapObject::kStateNotPlaced) return;
    // Exactly the objects that keep their everyday buttons in edit mode are left out here.
    if (SortBuildingGUI::getInstance()->isIgnore(mapObject)) return;
    newButton("sort_building/btn_remove.png", mapObject, selector(&MapObject::putToQueueEdit), "L_REMOVE", heightC());
}

void ObjectDialog::addShareScrButton() {
    // The state must already have been switched, which startSharePhotoMode does before it builds
    // this bar.
    if (GameDataMgr::gameState != kStateEditing) return;
    newButton("accept_share.png", this, selector(&ObjectDialog::shareScreen), "CONFIRM", heightA());
}

void ObjectDialog::addCancelShareButton() {
    if (GameDataMgr::gameState != kStateEditing) return;
    newButton("cancel_icon.png", this, selector(&ObjectDialog::cancelShare), "CANCEL_UPGRADE", heightA());
}

// ---- showing and hiding

void ObjectDialog::startDialog() {
    // A slide-out still running would end in destroy and empty the bar that has just been filled.
    stopAllActions();
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreenId);
    if (!screen) {
        engine::log("ObjectDialog: no game screen to show the bar on");
        return;
    }
    // The slide is relative, so this start decides where the bar comes to rest. With U = 10 at
    // zoom 1 it goes from -100 up to 125 and back to 95; in edit mode it goes from 85 to 310 and
    // rests at 280.
    float y = -10 * U();
    if (isEditing())
        y = 8.5f * U();
    else if (GameDataMgr::gameState == kStateScouting)
        y = 4.5f * U();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The bar may still be on stage from the last selection and must leave its parent before it is
    // added again.
    if (getParent()) removeFromParentAndCleanup(false);
    setPosition(engine::Vec2(visible.width / 2, y));
    screen->addChild(this, kGameZOrder);
    // Overshoots and settles back; the second part is scaled by the zoom, so the bar rests higher
    // when the map is small.
    runAction(engine::Sequence::create(
        {engine::MoveBy::create(kSlideTime, engine::Vec2(0, 22.5f * U())),
         engine::MoveBy::create(kSlideTime, engine::Vec2(0, static_cast<float>(-3 * U() * zoom())))}));
}

void ObjectDialog::closeDialog() {
    // Stops a slide-in that has not finished, so that the two movements do not add up.
    stopAllActions();
    // The buttons remain visible during the 0.2 seconds of the slide, and a tap then must not act
    // on the object. setListener switches the kept ones on again.
    for (engine::Node* child : getChildren())
        if (auto* button = dynamic_cast<fr::Button*>(child)) button->setTouchEnabled(false);
    if (!isRunning()) {
        // Off stage no action would run: empty it now.
        destroy();
        return;
    }
    // A short rise and then a drop, 19U downwards in all. destroy comes last in the sequence, so
    // the buttons stay in place until the bar has finished moving.
    runAction(engine::Sequence::create(
        {engine::MoveBy::create(kSlideTime, engine::Vec2(0, 3 * U())),
         engine::MoveBy::create(kSlideTime, engine::Vec2(0, -22 * U())),
         engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&ObjectDialog::destroy))}));
}

// Shows or hides the city's panels and the chat, skipping those that do not exist. The top left
// panel is not hidden as a whole; only its showButton is called.
void ObjectDialog::showCityParts(bool show) {
    CityScreens* city = CityScreens::getCurInstance();
    if (!city) return;
    engine::Node* parts[] = {city->getCityGUIRight(), city->getCityGuiLeft(), city->getCityGUITopRight(),
                             city->getCityGUITopCenter(), city->getChatGui()};
    for (engine::Node* part : parts)
        if (part) part->setVisible(show);
    if (city->getCityGUITopLeft()) city->getCityGUITopLeft()->showButton(show);
}

// The state changes first because later steps read it: the two sharing buttons appear only in
// kStateEditing, and onExit must not take this for the ordinary city and bring the side panels
// back.
void ObjectDialog::startSharePhotoMode(engine::Ref*, unsigned) {
    CityMgr::getInstance()->setState(kStateEditing);
    showCityParts(false);
    if (ObjectDialog* bar = getInstance()) bar->startShareDialog();
}

// Replaces the object's buttons with the two for sharing. They are bound to the bar, so they work
// without a map object.
void ObjectDialog::startShareDialog() {
    destroy();
    addShareScrButton();
    addCancelShareButton();
    startDialog();
}

void ObjectDialog::shareScreen(engine::Ref* sender, unsigned event) {
    // Hidden so that the bar is not in the picture, and shown again before cancelShare so that its
    // slide-out can be seen.
    setVisible(false);
    // If the screen is missing or is no GameScreen, no picture is shared, but the mode still ends
    // below.
    if (auto* game = dynamic_cast<GameScreen*>(fr::GuiMgr::shared()->getScreen(kGameScreenId))) game->shareScreen();
    setVisible(true);
    cancelShare(sender, event);
}

// Ends photo sharing, after a shared picture as well as on cancel, by undoing startSharePhotoMode
// in the same order: state, panels, then the bar.
void ObjectDialog::cancelShare(engine::Ref*, unsigned) {
    CityMgr::getInstance()->setState(kStateOwnCity);
    showCityParts(true);
    if (ObjectDialog* bar = getInstance()) bar->closeDialog();
}
