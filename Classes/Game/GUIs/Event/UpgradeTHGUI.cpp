/*
 * Lists the town-hall event's gifts in a table whose first row depends on how much the player has
 * already received. init loads the layout and hangs the table in it; startDialog then recomputes
 * the first level, writes the dates and reloads the table before the window opens. The table asks
 * back for the row count and the cells, and both answers derive from firstLevel and the gift lists
 * of TownHallGiftMgr. Cells are reused, so setSlotWithData has to set everything that differs from
 * one level to the next.
 */
#include "Game/GUIs/Event/UpgradeTHGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "engine/base/Log.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

int UpgradeTHGUI::startTHLevel = TownHallGiftMgr::kFirstGiftLevel;
ENGINE_RESETS_TO_START(UpgradeTHGUI::startTHLevel);

namespace {

constexpr float kItemScale = 0.63f;
constexpr float kBackgroundScale = 0.7f;
constexpr float kHallScale = 0.5f;
constexpr float kBackgroundRise = 10;
constexpr const char* kCellPicture = "login7day/bar1.png";
const engine::Size kCellFallback(640, 110);

GameDataMgr* data() { return GameDataMgr::getInstance(); }

} // namespace

// ---- one row ----------------------------------------------------------------------------------

UpgradeTHGiftRow* UpgradeTHGiftRow::create(engine::Ref* target, engine::SEL_ControlHandler handler) {
    // A cell comes back even when it got no slot; setSlotWithData then leaves it blank instead of
    // failing.
    UpgradeTHGiftRow* cell = engine::create<UpgradeTHGiftRow>();
    if (cell) cell->createSlot(target, handler);
    return cell;
}

void UpgradeTHGiftRow::setSlotWithData(int row, int level, const gift_lists::List& items) {
    if (!slot) return;
    if (CustomExt::UIWidget* bg = find(slot, "bgGift")) {
        engine::Node* holder = bg->getRenderer();
        // A reused cell still carries the pictures of its former level. The hall hangs under the
        // background sprite, so removing that one tagged node clears both.
        holder->removeChildByTag(kPictureTag, true);
        if (engine::Sprite* back = engine::Sprite::create("BG/4.png")) {
            const engine::Size size = bg->getSize();
            back->setScale(kBackgroundScale);
            back->setPosition(engine::Vec2(size.width / 2, size.height / 2 + kBackgroundRise));
            holder->addChild(back, 0, kPictureTag);
            const std::string hall = "buildings/TOW_1_" + std::to_string(level) + "/idle/image0000.png";
            if (engine::Sprite* picture = engine::Sprite::create(hall)) {
                // The hall is placed in the background's own unscaled space, hence its content
                // size, and inherits its scale: 0.5 inside 0.7 draws it at 0.35.
                const engine::Size under = back->getContentSize();
                picture->setScale(kHallScale);
                picture->setPosition(engine::Vec2(under.width / 2, under.height / 2));
                back->addChild(picture);
            }
        }
    }
    // Two values decide the row's state. With 3 received and a town hall at level 4, row level 3
    // shows the received mark, level 4 an enabled button and level 5 a disabled one.
    const int received = data()->townHallEventValue;
    if (fr::Button* button = hostedButton(slot, "button")) {
        button->setTag(row + 1);
        button->setEnabled(data()->myInfo.townHallLevel >= level);
    }
    setShown(slot, "button", received < level);
    setShown(slot, "received_img", received >= level);
    setLabel(slot, "labelDay", localizedText("TOWNHALL_LEVEL") + " " + std::to_string(level));
    showItems(items);
}

// ---- the overview -----------------------------------------------------------------------------

UpgradeTHGUI::~UpgradeTHGUI() {
    // The table is a child node and outlives this destructor's body, so its links to the window
    // are cut first; otherwise it could call into a half-destroyed object.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool UpgradeTHGUI::init() {
    if (!BasePopupDialog::init()) return false;
    // firstLevel must be right before the table exists, because the row count and the row levels
    // are computed from it.
    updateDialog();
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(UpgradeTHGUI::close));
    cellSize = clan_page::rowSize(kCellPicture, kCellFallback);
    CustomExt::UIWidget* bg = find(root, "bgImage");
    // Without the background widget the table hangs directly from the layout's root, so the list
    // still appears.
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, kCellFallback,
                               "scrollview_1");
    if (!table) return false;
    setLabel(root, "title", localizedText("EVENT_TOWNHALL_LEVEL"));
    return true;
}

void UpgradeTHGUI::startDialog() {
    updateDialog();
    updateTimeEvent();
    // The reload has to follow updateDialog: it reads the new firstLevel. The table needs no null
    // check here, since init fails without one.
    table->reloadData();
    BasePopupDialog::startDialog();
}

void UpgradeTHGUI::updateDialog() {
    firstLevel = TownHallGiftMgr::overviewStart(data()->townHallEventValue);
    startTHLevel = firstLevel;
}

void UpgradeTHGUI::updateTimeEvent() {
    setLabel(root, "eventTime", TownHallGiftMgr::eventTimeText(data()->townHallEventStart, data()->townHallEventEnd));
}

void UpgradeTHGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void UpgradeTHGUI::getReward(engine::Ref*, unsigned) {}

int UpgradeTHGUI::numberOfCellsInTableView(engine::TableView*) {
    // Levels before the first shown one take no row. If gifts start at level 2 and there are six
    // lists, a firstLevel of 4 drops two and leaves four rows; the clamp keeps the count from
    // going negative.
    const int dropped = firstLevel - TownHallGiftMgr::kFirstGiftLevel;
    return std::max(0, static_cast<int>(TownHallGiftMgr::getInstance()->giftLists().size()) - dropped);
}

engine::TableViewCell* UpgradeTHGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<UpgradeTHGiftRow*>(t->dequeueCell());
    if (!cell) cell = UpgradeTHGiftRow::create(this, control_selector(UpgradeTHGUI::getReward));
    if (!cell) return nullptr;
    const int level = levelOfRow(idx);
    const std::vector<gift_lists::List>& lists = TownHallGiftMgr::getInstance()->giftLists();
    // The lists are indexed from the first gift level, not from the row. With gifts from level 2
    // and firstLevel 4, row 1 shows level 5 and reads list 3. A level below the first gift would
    // wrap to a huge index, which the bounds check below turns into the empty list.
    const size_t at = static_cast<size_t>(level - TownHallGiftMgr::kFirstGiftLevel);
    static const gift_lists::List kNone;
    cell->setSlotWithData(idx, level, at < lists.size() ? lists[at] : kNone);
    cell->setName("th_gift_row_" + std::to_string(idx));
    return cell;
}
