/*
 * Draws a laboratory's research screen: a grid of troops and spells, each priced or locked with a
 * reason, and the running research with its remaining time and G price. The list from items()
 * fixes the order that grid places, button tags and redraws share. init makes the buttons once,
 * setBuilding then ties the screen to a laboratory and redraws them from itemState, and
 * onButtonClick turns a tag back into an item and opens its popup. Screen and laboratory point at
 * each other, so setBuilding, forget and the destructor have to keep both sides in step.
 */
#include "Game/GUIs/Train/ResearchDialogGUI.h"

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
#include "Game/MapObject/InfoBar.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace layout_widgets;

namespace {
// The slot's size when the pack lacks its picture.
const engine::Size kFallbackSlot(90.f, 110.f);

// `text` with its first `mark` ("%d" or "%s") replaced; a text without one stays as it is.
std::string fillFirst(std::string text, const char* mark, const std::string& value) {
    // The mark has to be two characters long, since exactly two are replaced. With "%d" and "4",
    // "level %d" becomes "level 4".
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// The highest level among the city's buildings of that type; 0 without one.
int bestLevel(const std::string& type) {
    // The required levels in items() start at 1, so the 0 for a missing building fails every one
    // of them.
    int best = 0;
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList())
        if (o->type == type) best = std::max(best, o->level);
    return best;
}

// Clamped before the cast to int: a time already past costs as much as 0 seconds, and a huge one
// cannot wrap to a negative number.
int secondsToPrice(long long seconds) {
    const long long left = std::clamp<long long>(seconds, 0, std::numeric_limits<int>::max());
    return Utility::getCostToBuyTime(static_cast<int>(left)).amount;
}
} // namespace

// Built on the first call and shared from then on. The position in this list decides the grid
// place and the tag, so a new entry shifts all that follow it. The 12 troops, 5 dark troops and 5
// spells make 22 items, which is two full rows of kRowLength.
const std::vector<ResearchDialogGUI::Item>& ResearchDialogGUI::items() {
    static const std::vector<Item> list = [] {
        std::vector<Item> l;
        const char* troops[] = {"ARM_1", "ARM_2", "ARM_3", "ARM_4",  "ARM_5",  "ARM_6",
                                "ARM_7", "ARM_8", "ARM_9", "ARM_10", "ARM_16", "ARM_17"};
        // The required barracks level follows the position, not the number in the name: ARM_10
        // needs level 10, but ARM_16 needs 11 and ARM_17 needs 12. The loop bound has to match the
        // array's length.
        for (int i = 0; i < 12; ++i) l.push_back({troops[i], "BAR_1", i + 1});
        // The dark barracks' fifth troop is the sixth dark one.
        const char* dark[] = {"DAR_1", "DAR_2", "DAR_3", "DAR_4", "DAR_6"};
        // By the same rule DAR_6, at position 4, needs a BAR_2 of level 5.
        for (int i = 0; i < 5; ++i) l.push_back({dark[i], "BAR_2", i + 1});
        for (int i = 1; i <= 5; ++i) l.push_back({"SPE_" + std::to_string(i), "SPF_1", i});
        return l;
    }();
    return list;
}

// Tells the laboratory to drop its pointer to this screen. The laboratory must still exist here,
// which is why forget clears the member when the laboratory goes first.
ResearchDialogGUI::~ResearchDialogGUI() {
    if (laboratory) laboratory->forgetDialog(this);
}

bool ResearchDialogGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return true; // opens empty; it still closes
    // Both buttons share one handler with the grid's items, and the tag is what tells them apart
    // there.
    for (auto [name, tag] : {std::pair<const char*, int>{"close", kCloseTag}, {"quick_finish", kQuickFinishTag}}) {
        if (fr::Button* b = buttonOrPlainBox(root, name, "ResearchDialogGUI")) {
            b->setTag(tag);
            b->setName(name);
            b->addTargetWithActionForControlEvents(this, control_selector(ResearchDialogGUI::onButtonClick),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    }
    buildGrid();
    return true;
}

// Runs once, from init. The buttons get no price, stars or lock here; those wait for drawItem,
// because they depend on the laboratory.
void ResearchDialogGUI::buildGrid() {
    CustomExt::UIWidget* grid = find(root, "list_research");
    if (!grid) {
        engine::log("ResearchDialogGUI: no list_research in %s", kLayoutFile);
        return;
    }
    const float b = static_cast<float>(BORDER_SIZE);
    for (size_t i = 0; i < items().size(); ++i) {
        const Item& item = items()[i];
        fr::Button* button = fr::Button::createWithFrameName("", kSlotFrame);
        if (!button) button = BattleScreenParts::plainButton();
        if (!button) continue;
        // A button without a usable picture has no size of its own, and the grid's spacing is
        // computed from it, so it gets the fallback size.
        engine::Size slot = button->getContentSize();
        if (slot.width < 1 || slot.height < 1) {
            slot = kFallbackSlot;
            button->setContentSize(slot);
        }
        // Two rows of eleven when the grid has the room, else one row.
        engine::Vec2 at;
        // With the fallback slot, 110 high, a grid higher than 220 gets two rows. Index 13 then
        // falls in column 2 (13 % 11) of row 1 (13 / 11). Row 0 has the factor 1.5 and row 1 has
        // 0.5, as y grows upwards. The added 0.5 places the button by its centre.
        if (grid->getSize().height > 2 * slot.height)
            at = engine::Vec2((b + slot.width) * (static_cast<float>(i % kRowLength) + 0.5f),
                              (slot.height + 2 * b) * (1.5f - static_cast<float>(i / kRowLength)));
        else
            at = engine::Vec2((2 * b + slot.width) * (static_cast<float>(i) + 0.5f), (slot.height + 2 * b) * 0.5f);
        button->setPosition(at);
        button->setName(item.type);
        // Tags run from 301 to 322, clear of the close and quick-finish tags 1 and 2.
        // onButtonClick reverses this sum, so the two must change together.
        button->setTag(kItemTagBase + static_cast<int>(i) + 1);
        button->addTargetWithActionForControlEvents(this, control_selector(ResearchDialogGUI::onButtonClick),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        grid->getRenderer()->addChild(button);
        buttons.push_back(button);
    }
}

void ResearchDialogGUI::startDialog(LaboratoryObject* lab) {
    ResearchDialogGUI* screen = getInstance();
    if (!screen) return;
    // The laboratory is set before the dialog opens, so the screen is already filled when it
    // appears.
    screen->setBuilding(lab);
    screen->BasePopupDialog::startDialog();
}

// Only the laboratory shown counts; any other object is ignored. The pointer is cleared before
// remove, so that a destructor run as a result does not call into the departing laboratory.
void ResearchDialogGUI::forget(const MapObject* gone) {
    if (laboratory != gone) return;
    laboratory = nullptr;
    if (isRunning()) remove();
}

// Also serves as the full redraw, so calling it again with the same laboratory is normal. A null
// one detaches the screen: the waiting notice shows and each item is drawn locked, without a
// reason.
void ResearchDialogGUI::setBuilding(LaboratoryObject* lab) {
    // Each knows the other, so that whichever goes first lets the other go.
    if (laboratory && laboratory != lab) laboratory->forgetDialog(this);
    laboratory = lab;
    if (lab) lab->researchDialog = this;
    if (!root) return;
    // Both the flag and a type are needed, because the title below is made from the type.
    const bool running = lab && lab->isResearching && !lab->researchType.empty();
    setShown(root, "training", running);
    setShown(root, "waiting_notify", !running);
    setLabel(root, "title", localizedText(LaboratoryObject::kCode));
    if (running) {
        // The title names the level being reached: with level 3 researched it shows 4.
        setLabel(root, "upgrade_title",
                 localizedText(lab->researchType) + " " + localizedText("LEVEL") + " " +
                     std::to_string(lab->getLevel(lab->researchType) + 1));
        researchTime(std::max<long long>(0, lab->getResearchTime()));
    }
    for (size_t i = 0; i < buttons.size(); ++i) drawItem(i);
}

// Works out whether an item can be researched now, and otherwise why not. Without a laboratory the
// default state comes back: locked, no reason, no price.
ResearchDialogGUI::ItemState ResearchDialogGUI::itemState(const Item& item) const {
    ItemState s;
    if (!laboratory) return s;
    JsonMgr* config = JsonMgr::getInstance();
    const int level = laboratory->getLevel(item.type);
    const int most = config->getMaxLevel(item.type);
    // Price and laboratory requirement are read from the level to be reached: at level 3 of 5 that
    // is record 4. At the highest level there is no next record, so the current one is read.
    const int recordLevel = level < most ? level + 1 : level;
    int labRequired = 0;
    if (LaboratoryObject::isSpell(item.type)) {
        const DataSpell r = config->getDataSpell(item.type, recordLevel);
        labRequired = r.laboratoryLevelRequired;
        s.elixir = r.researchElixir;
        s.darkElixir = r.researchDarkElixir;
    } else {
        const TroopInfoStruct r = config->getTroopInfo(item.type, recordLevel);
        labRequired = r.laboratoryLevelRequired;
        s.elixir = r.researchElixir;
        s.darkElixir = r.researchDarkElixir;
    }
    // A running research locks every item but gives no reason by itself; a text still appears when
    // another condition fails too.
    const bool busy = laboratory->isResearching;
    const bool labTooLow = laboratory->level < labRequired;
    const bool atMost = level >= most;
    const bool buildingTooLow = bestLevel(item.requiredBuilding) < item.requiredLevel;
    s.open = !busy && !labTooLow && !atMost && !buildingTooLow;
    if (s.open) return s;
    // The order of reasons differs by kind. For a spell the building's reason wins, then the
    // highest level, then the laboratory; for a troop it is the highest level, then the
    // laboratory, then the barracks.
    const std::string labText = fillFirst(localizedText("NOTIFY_REQ_LV_LAB"), "%d", std::to_string(labRequired));
    if (LaboratoryObject::isSpell(item.type)) {
        // Each later reason replaces the earlier one.
        if (labTooLow) s.reason = labText;
        if (atMost) s.reason = localizedText("L_NOTIFY_MAX_LV");
        if (buildingTooLow)
            s.reason = fillFirst(localizedText("NOTIFY_REQ_LV_SPF"), "%d", std::to_string(item.requiredLevel));
    } else if (atMost) {
        s.reason = localizedText("L_NOTIFY_MAX_LV");
    } else if (labTooLow) {
        s.reason = labText;
    } else if (buildingTooLow) {
        s.reason = fillFirst(fillFirst(localizedText("NOTIFY_REQ_LV_BAR"), "%s", localizedText(item.requiredBuilding)),
                             "%d", std::to_string(item.requiredLevel));
    }
    return s;
}

void ResearchDialogGUI::drawItem(size_t index) {
    fr::Button* button = buttons[index];
    const ItemState s = itemState(items()[index]);
    // A redraw may turn a price into a lock or the reverse, so both are removed along with the
    // stars; otherwise old and new would lie over each other.
    button->removeChildByTag(kCostTag, true);
    button->removeChildByTag(kStarTag, true);
    button->removeChildByTag(kLockTag, true);
    const engine::Size size = button->getContentSize();
    const float b = static_cast<float>(BORDER_SIZE);
    // The researched level's stars, a full row at the highest level.
    if (engine::Node* stars = createListStar(laboratory ? laboratory->getLevel(items()[index].type) : 0,
                                             static_cast<int>(size.width - 4 * b))) {
        const engine::Size row = stars->getContentSize();
        stars->setPosition(
            engine::Vec2(3 * b + row.width * 0.5f * stars->getScale(), size.height - row.height * 0.5f - b - 1));
        stars->setTag(kStarTag);
        stars->setName("stars");
        button->addChild(stars, kStarTag);
    }
    engine::Node* note = nullptr;
    if (s.open) {
        // The arguments are gold, elixir, dark elixir and G; research costs neither the first nor
        // the last.
        note = createListLabelRes(0, s.elixir, s.darkElixir, 0, FONT_TYPE_2);
        if (note) note->setTag(kCostTag);
    } else {
        note = LabelBM::create(s.reason, FONT_TYPE_5, size.width - 3 * b, engine::TextHAlignment::CENTER);
        if (note) {
            note->setTag(kLockTag);
            note->setName("reason");
        }
    }
    if (note) {
        note->setPosition(engine::Vec2(size.width / 2, 3 * b));
        button->addChild(note, 3);
    }
    button->setEnabled(s.open);
}

fr::Button* ResearchDialogGUI::getItemButton(const std::string& type) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (items()[i].type == type) return buttons[i];
    return nullptr;
}

void ResearchDialogGUI::researchTime(long long seconds) {
    setLabel(root, "time", Utility::timeToString(static_cast<long>(seconds)));
    setLabel(root, "g_cost", std::to_string(secondsToPrice(seconds)));
}

void ResearchDialogGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : 0;
    if (tag == kCloseTag) {
        close();
        return;
    }
    if (tag == kQuickFinishTag) {
        quickFinish();
        return;
    }
    // Tag 301 gives index 0 and 322 gives 21. A sender that is no node has tag 0, hence index
    // -301, and is dropped by the range check.
    const int index = tag - kItemTagBase - 1;
    if (index < 0 || index >= static_cast<int>(items().size())) return;
    const std::string& type = items()[static_cast<size_t>(index)].type;
    if (LaboratoryObject::isSpell(type))
        researchSpell(type);
    else
        researchTroop(type);
}

void ResearchDialogGUI::close() { closeDialog(); }

void ResearchDialogGUI::researchTroop(const std::string& type) {
    // Passes the level already researched, not the next one; the last argument asks for the
    // upgrade view.
    if (laboratory) TroopInfoGUI::startDialog(type, laboratory->getLevel(type), true);
}

void ResearchDialogGUI::researchSpell(const std::string& type) {
    if (laboratory) SpellInfo::startDialog(type, laboratory->getLevel(type), true);
}

// Asks for confirmation only when the player can pay and the price exceeds the notice's limit.
// Without enough coin it goes straight to quickResearch, with no question first.
void ResearchDialogGUI::quickFinish() {
    if (!laboratory || !laboratory->isResearching) return;
    const int price = secondsToPrice(laboratory->getResearchTime());
    if (GameDataMgr::getInstance()->getMoney("coin") < price || price <= GameDataMgr::NUM_OF_G_USE_NOTIFY) {
        laboratory->quickResearch();
        return;
    }
    // quickResearch takes no price, so the amount computed here only decides whether to ask and
    // what the accept button shows.
    CustomDialog::startDialog(nullptr,
                              engine::CallFunc::create(laboratory, callfunc_selector(LaboratoryObject::quickResearch)),
                              "L_SETTING_NOTIFY", "CONFIRM_QUICK_FINISH", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabelG(price);
}
