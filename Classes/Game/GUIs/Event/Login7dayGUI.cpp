/*
 * Shows a table of seven day rows and hands out the gifts of the days that are open. init loads
 * the layout and the gift lists and then makes the table, which calls back here for its cells.
 * Cells are reused, so a row is filled afresh from its index, the gift lists and the login state
 * in GameDataMgr. Collecting a day changes that state first and then reloads the table, so the
 * rows show the result without waiting for the server.
 */
#include "Game/GUIs/Event/Login7dayGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GiftItem.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 1;
constexpr float kSmallScreenScale = 0.6f;
constexpr float kDayPictureRise = 10;
constexpr int kTableZ = 3;
const engine::Size kCellFallback(640, 110);

// getReward appends to this same list, so a day counts as collected from the moment its request is
// sent.
bool collected(int day) {
    const auto& days = GameDataMgr::getInstance()->receivedLoginDays;
    return std::find(days.begin(), days.end(), day) != days.end();
}

} // namespace

Login7dayGUI* Login7dayGUI::create() { return createDialog<Login7dayGUI>(); }

// Above scale 0.6 the first window is retained and handed out again on later calls. At 0.6 or
// below a call builds a new window that is neither stored nor retained here, so haveInstance stays
// false for it.
Login7dayGUI* Login7dayGUI::getInstance() {
    if (instance && MapMgr::scale > kSmallScreenScale) return instance;
    Login7dayGUI* window = create();
    if (!window) return nullptr;
    if (MapMgr::scale > kSmallScreenScale) {
        destroyInstance();
        instance = window;
        instance->retain();
        engine::InstanceRegistry::add("Login7dayGUI", &Login7dayGUI::destroyInstance);
    }
    return window;
}

// The static pointer is cleared before the window is detached and released, so code run by the
// removal finds no instance and a second call returns at once. The release balances the retain in
// getInstance.
void Login7dayGUI::destroyInstance() {
    if (!instance) return;
    Login7dayGUI* window = instance;
    instance = nullptr;
    window->removeFromParentAndCleanup(true);
    window->release();
}

// The table points back to this window as data source and delegate. Both links are cut here so
// that the table cannot call a destroyed window while it is being torn down; it is null when init
// failed early.
Login7dayGUI::~Login7dayGUI() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool Login7dayGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(Login7dayGUI::close));
    setLabel(root, "title", localizedText("LOGIN_7_DAY"));
    const auto doc = JsonMgr::loadJsonFile(kGiftFile);
    gifts = gift_lists::listsOf(*doc);
    // Missing days become empty lists and surplus ones are dropped, so gifts can be indexed by day
    // - 1 without a size check for days 1 to 7.
    gifts.resize(kDays);
    // Set before the table is made, because tableCellSizeForIndex answers the table with this
    // value.
    cellSize = table_rows::cellSize("", GiftItem::kLayoutFile, kCellFallback);
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, kCellFallback,
                               "scrollview_1");
    if (!table) return false;
    table->setZOrder(kTableZ);
    return true;
}

void Login7dayGUI::startDialog() {
    table->reloadData();
    BasePopupDialog::startDialog();
}

void Login7dayGUI::close(engine::Ref*, unsigned) { closeDialog(); }

// The reward handler is attached only when a cell is created; a dequeued cell already has it and
// just needs new contents.
engine::TableViewCell* Login7dayGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<GiftItem*>(t->dequeueCell());
    if (!cell) cell = GiftItem::create(this, control_selector(Login7dayGUI::getReward));
    if (!cell) return nullptr;
    setSlotWithData(cell, idx);
    return cell;
}

void Login7dayGUI::setSlotWithData(GiftItem* cell, int index) {
    CustomExt::UIWidget* slot = cell->getSlot();
    if (!slot || index < 0 || index >= kDays) return;
    const int day = index + 1;
    cell->setName("login_day_" + std::to_string(day));
    if (CustomExt::UIWidget* bg = find(slot, "bgGift")) {
        engine::Node* holder = bg->getRenderer();
        // A reused cell may still hold another day's picture, so it is removed by tag first. When
        // the new frame is not found, the row stays without a picture.
        holder->removeChildByTag(GiftItem::kPictureTag, true);
        const std::string frame = "login7day/day" + std::to_string(day) + ".png";
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
        if (picture) {
            const engine::Size size = bg->getSize();
            picture->setPosition(engine::Vec2(size.width / 2, size.height / 2 + kDayPictureRise));
            holder->addChild(picture, 0, GiftItem::kPictureTag);
        }
    }
    if (fr::Button* button = hostedButton(slot, "button")) {
        // The tag carries the day, counted from 1, back to getReward. With loginDayNumber 3,
        // indexes 0 to 2 are enabled, which are days 1 to 3.
        button->setTag(day);
        button->setEnabled(index < GameDataMgr::getInstance()->loginDayNumber);
    }
    const bool taken = collected(day);
    setShown(slot, "button", !taken);
    setShown(slot, "received_img", taken);
    setLabel(slot, "labelDay", localizedText(localizedText("DAY_GIFT") + " " + std::to_string(day)));
    cell->showItems(gifts[static_cast<size_t>(index)]);
}

GiftItem* Login7dayGUI::rowOfDay(int day) const {
    if (!table) return nullptr;
    return dynamic_cast<GiftItem*>(table->cellAtIndex(day - 1));
}

void Login7dayGUI::getReward(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) getReward(node->getTag());
}

// Repeats the checks of the row's button, so a direct call cannot take a closed or collected day.
// With loginDayNumber 3 and day 2 collected, days 1 and 3 pass while 2 and 4 are refused.
void Login7dayGUI::getReward(int day) {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (day < 1 || day > kDays || day > data->loginDayNumber || collected(day)) return;
    // The animation starts from the row as it stands, so it comes before the reload; a day whose
    // row is not in the table is collected without it.
    if (GiftItem* row = rowOfDay(day)) row->flyItems();
    ServerCommunication::getInstance()->sendReceiveDailyBonus(day);
    data->receivedLoginDays.push_back(day);
    // The reload switches the row to its received mark, and the saved offset then puts the list
    // back where the player had scrolled.
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset);
    // Only the premium amount of the day's list is credited here, and a list without any leaves
    // the balance untouched.
    const long long g = gift_lists::premiumCount(gifts[static_cast<size_t>(day - 1)]);
    if (g > 0) data->addMoney("coin", g);
}
