/*
 * Shows the list of goats with the event's totals and opens an action menu for the row that is
 * touched. init() builds the table, startDialog() fills it, and updateTableView() refreshes it in
 * place, with counts and goats read anew from the event manager. A touch goes through
 * tableCellTouched() to openGoatMenu(), which remembers the goat's id. Each menu handler then
 * removes the menu, looks the goat up again and passes the work on to the goat, the manager or
 * another window.
 */
#include "Game/GUIs/Event/ListGoatGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Event/GoatInfo.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "Game/GUIs/Event/RankGoat.h"
#include "Game/GUIs/Event/ShopGoat.h"
#include "Game/GUIs/Event/StableInfo.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

enum Tag { kClose = 1, kShop = 2, kUpgrade = 3, kRank = 4 };
// One place for each button openGoatMenu() adds: feed, send, info and collect. Change both
// together.
constexpr int kMenuSize = 4;
constexpr int kMenuZOrder = 100;
constexpr float kSmallScreen = 0.6f;
constexpr float kCaptionScale = 0.85f;
constexpr float kFoodIconWidth = 30.f;

GoatEventMgr* goats() { return GoatEventMgr::getInstance(); }

// A localised printf format with integers.
template <class... Ints> std::string formatted(const char* key, Ints... values) {
    char text[256];
    // The format comes from the language texts, so each translation must take the same integers as
    // the caller passes, in the same order. Text past 255 bytes is cut off.
    std::snprintf(text, sizeof text, localizedText(key).c_str(), values...);
    return text;
}

} // namespace

SlotGoat* SlotGoat::create() { return make<SlotGoat>(ListGoatGUI::kRowFile, "slot_de"); }

void SlotGoat::setGoat(int index, const GoatCity& goat) {
    if (!row) return;
    setLabel(row, "stt", std::to_string(index + 1));
    setLabel(row, "name", goat.giverName);
    setLabel(row, "lb_level", goat_screens::levelText(goat.level));
    // Frames count from 0 and levels from 1: a level 1 goat uses icon_de_0.png.
    goat_screens::showFrame(row, "icon_de", "event_tet/icon_de_" + std::to_string(goat.level - 1) + ".png");
}

bool ListGoatGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    // Failing here lets the later methods use root unchecked; the table may still be null and is
    // tested before use.
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(ListGoatGUI::close));
    wireButton(root, "shop_de", kShop, control_selector(ListGoatGUI::openShop));
    wireButton(root, "upgrade", kUpgrade, control_selector(ListGoatGUI::openStable));
    wireButton(root, "rank_de", kRank, control_selector(ListGoatGUI::openRank));
    // Measured before the table is made, since it gives the table's width here and the middle of a
    // row in tableCellTouched().
    rowSize = table_rows::cellSize("", kRowFile, rowSize, "slot_de");
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? static_cast<engine::Node*>(bg->getRenderer()) : contentNode, this, this,
                               engine::Size(rowSize.width, 300));
    if (table) table->setName("goat_list");
    return true;
}

void ListGoatGUI::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

void ListGoatGUI::startDialog() {
    if (table) table->reloadData();
    shownGoats = static_cast<int>(goats()->getGoats().size());
    updateData();
    BasePopupDialog::startDialog();
}

void ListGoatGUI::updateData() {
    GoatEventMgr* m = goats();
    setLabel(root, "total_buy_0", Utility::standardNumber(m->medals));
    setLabel(root, "L_LIST_DE",
             formatted("L_LIST_DE", m->campLevel, static_cast<int>(m->getGoats().size()), m->cap().maxCapacity));
    setLabel(root, "L_NUM_DE_CAN_SEND",
             formatted("L_NUM_DE_CAN_SEND", static_cast<int>(m->sentTo.size()), m->cap().numCanDrop));
    setLabel(root, "L_NUM_DE_RECEIVE", formatted("L_NUM_DE_RECEIVE", m->receivedCount, m->cap().numCanReceive));
    goat_screens::enableButton(root, "upgrade", m->campLevel < GoatEventMgr::kTopCampLevel);
}

// Refreshes an open window without moving the list: the scroll offset is saved, and put back after
// the reload unless there is just one goat.
void ListGoatGUI::updateTableView() {
    if (table) {
        const engine::Vec2 offset = table->getContentOffset();
        table->reloadData();
        if (shownGoats != 1) table->setContentOffset(offset);
    }
    shownGoats = static_cast<int>(goats()->getGoats().size());
    updateData();
}

int ListGoatGUI::numberOfCellsInTableView(engine::TableView*) {
    shownGoats = static_cast<int>(goats()->getGoats().size());
    return shownGoats;
}

engine::TableViewCell* ListGoatGUI::tableCellAtIndex(engine::TableView* view, int idx) {
    // The cast gives null both when there is no row to reuse and when the cell is of another type;
    // a new row is made then. On a reused row setGoat() replaces the former goat's texts and icon.
    auto* cell = dynamic_cast<SlotGoat*>(view->dequeueCell());
    if (!cell) cell = SlotGoat::create();
    if (!cell) return engine::TableViewCell::create();
    const std::vector<GoatCity*>& list = goats()->getGoats();
    if (idx >= 0 && static_cast<size_t>(idx) < list.size()) cell->setGoat(idx, *list[static_cast<size_t>(idx)]);
    return cell;
}

void ListGoatGUI::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const engine::Vec2 centre = cell->convertToWorldSpace(engine::Vec2(rowSize.width / 2, rowSize.height / 2));
    openGoatMenu(static_cast<int>(cell->getIdx()), centre);
}

// The menu remembers the goat's id, not a pointer, as the goat may be gone by the time a button is
// pressed; callers must test for null.
GoatCity* ListGoatGUI::picked() const { return goats()->getGoat(pickedGoatId); }

// The caption joins a text, a food count and an icon, so it is built by hand. `width` adds up the
// unscaled parts from the left and centres the caption: text 80, border 5 and count 40 give 125,
// or 106.25 after scaling by 0.85, so on a face of 200 the caption starts at 46.875.
fr::Button* ListGoatGUI::feedButton(const GoatCity& goat) {
    fr::Button* button = goat_screens::faceButton(kFeedFace, "UPGRADE_GOAT");
    if (!button) return nullptr;
    const engine::Size face = button->getContentSize();
    engine::Node* caption = engine::Node::create();
    float width = 0;
    if (LabelBM* text = LabelBM::create(localizedText("UPGRADE_GOAT"), FONT_TYPE_2)) {
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        caption->addChild(text);
        width = text->getContentSize().width + BORDER_SIZE;
    }
    // Food owned against the cost of the level after the goat's own: a level 3 goat shows the cost
    // of level 4, as in "(12/20)".
    const std::string count = "(" + std::to_string(GameDataMgr::getInstance()->getNumOfItem(GoatEventMgr::kFoodItem)) +
                              "/" + std::to_string(goats()->getGoatUpgradeCost(goat.level + 1)) + ")";
    if (LabelBM* food = LabelBM::create(count, FONT_TYPE_5)) {
        food->setName("food_count");
        food->setPosition(engine::Vec2(width + food->getContentSize().width / 2, food->getContentSize().height / 2));
        caption->addChild(food);
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kFoodIcon)) {
            // Avoids dividing by zero for a frame without width. Otherwise the icon becomes 30
            // times the map scale wide, 15 at a scale of 0.5.
            if (icon->getContentSize().width > 0)
                icon->setScale(kFoodIconWidth * MapMgr::scale / icon->getContentSize().width);
            icon->setPosition(
                engine::Vec2(food->getPositionX(), -icon->getContentSize().height * icon->getScale() / 2));
            caption->addChild(icon);
        }
        width += food->getContentSize().width;
    }
    caption->setScale(kCaptionScale);
    caption->setPosition(engine::Vec2((face.width - width * kCaptionScale) / 2, face.height / 2));
    button->addChild(caption);
    button->setEnabled(goat.level < GoatEventMgr::kTopGoatLevel);
    return button;
}

void ListGoatGUI::openGoatMenu(int index, const engine::Vec2& rowCentre) {
    const std::vector<GoatCity*>& list = goats()->getGoats();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const GoatCity& goat = *list[static_cast<size_t>(index)];
    pickedGoatId = goat.id;
    ActionMenu* menu = ActionMenu::getInstance();
    if (!menu) return;
    // A node has one parent at a time, so the menu must leave its former one before addChild()
    // below.
    menu->removeFromParentAndCleanup(false);
    menu->initWithSize(kMenuSize);
    if (LabelBM* title = menu->getTitle()) title->setString(goat.giverName);
    if (fr::Button* feed = feedButton(goat)) {
        menu->addButton(feed, kFeed);
        feed->addTargetWithActionForControlEvents(this, control_selector(ListGoatGUI::feedPicked),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    // Sending is off for a goat whose giver id is 0 or the player's own: with own id 42, givers 0
    // and 42 disable the button and 7 enables it.
    const int own = GameDataMgr::getInstance()->myInfo.userId;
    const struct {
        const char* key;
        int index;
        engine::SEL_ControlHandler handler;
        bool enabled;
    } buttons[] = {
        {"SEND_GOAT", kSend, control_selector(ListGoatGUI::sendPicked), goat.giverId != 0 && goat.giverId != own},
        {"GOAT_INFO", kInfo, control_selector(ListGoatGUI::infoPicked), true},
        {"L_COLLECT", kCollect, control_selector(ListGoatGUI::collectPicked), true},
    };
    for (const auto& b : buttons)
        if (fr::Button* button = goat_screens::addMenuButton(menu, b.key, b.index, this, b.handler))
            button->setEnabled(b.enabled);
    engine::Vec2 at = rowCentre;
    // Small screens ignore the row and open the menu at mid width, two thirds up: at (240, 200) on
    // 480 by 300.
    if (MapMgr::scale <= kSmallScreen) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        at = engine::Vec2(visible.width / 2, visible.height * 2 / 3);
    }
    menu->startDialog(at);
    addChild(menu, kMenuZOrder);
}

namespace {
void removeMenu() {
    if (ActionMenu* menu = ActionMenu::getCurInstance()) menu->removeFromParentAndCleanup(true);
}
} // namespace

void ListGoatGUI::feedPicked(engine::Ref*, unsigned) {
    removeMenu();
    // Calls the goat's own touch handler as if a button had been released over it; there is no
    // sender to pass on, hence the null.
    if (GoatCity* goat = picked()) goat->feedGoat(nullptr, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
}

void ListGoatGUI::sendPicked(engine::Ref*, unsigned) {
    removeMenu();
    if (GoatCity* goat = picked()) goats()->sendDropGoat(goat->giverId);
}

void ListGoatGUI::infoPicked(engine::Ref*, unsigned) {
    removeMenu();
    if (GoatCity* goat = picked())
        if (GoatInfo* info = GoatInfo::getInstance()) info->startDialog(*goat);
}

void ListGoatGUI::collectPicked(engine::Ref*, unsigned) {
    removeMenu();
    if (GoatCity* goat = picked()) goat->harvestGoat(nullptr, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
}

void ListGoatGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void ListGoatGUI::openShop(engine::Ref*, unsigned) {
    if (ShopGoat* shop = ShopGoat::getInstance()) shop->startDialog();
    remove();
}

void ListGoatGUI::openStable(engine::Ref*, unsigned) {
    // No member of this window is used after remove(); keep it so, as the window may already be
    // gone.
    remove();
    if (StableInfo* stable = StableInfo::getInstance()) stable->startDialog();
}

void ListGoatGUI::openRank(engine::Ref*, unsigned) {
    remove();
    if (RankGoat* rank = RankGoat::getInstance()) rank->startDialog();
}
