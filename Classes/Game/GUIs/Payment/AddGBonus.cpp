/*
 * Turns a JSON object of thresholds and gifts into rows of a table in the small tabbed window, and
 * handles the claim of a row. The configuration becomes two parallel vectors, so one index serves
 * as row number, button tag and position in both. showGUI builds the page and the table, the table
 * calls back for its cells, and fillCell paints them from the current state. getReward records the
 * claim in memory before it tells the server, then reloads the table, so painting and claiming
 * both rest on isReceived.
 */
#include "Game/GUIs/Payment/AddGBonus.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kCellLayerTag = 141;
constexpr int kBuyPriority = -10;
constexpr int kClaimPriority = -1;
constexpr float kDayIconScale = 0.5f;

const GameDataMgr* data() { return GameDataMgr::getInstance(); }

} // namespace

// Returns an autoreleased cell, or null when init fails. The slot is tested again in
// tableCellAtIndex before anything is painted into it.
BonusItem* BonusItem::create() {
    auto* cell = new BonusItem();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->slot = table_rows::adoptRow(cell, AddGBonus::kSlotFile, "slot", false, "BonusItem", kCellLayerTag);
    return cell;
}

AddGBonus::~AddGBonus() {
    // The table keeps a plain pointer to this object as its data source and may be held by its
    // page longer than this object lives, so the pointer is cleared first.
    if (table) table->setDataSource(nullptr);
}

void AddGBonus::loadConfig() {
    // The flag goes up before the file is read, so a missing file is not tried again on each
    // showGUI. The overload sets it too, which keeps a document passed in directly from being
    // replaced by the file.
    if (loaded) return;
    loaded = true;
    if (const auto document = JsonMgr::loadJsonFile(kConfigFile)) loadConfig(*document);
}

void AddGBonus::loadConfig(const rapidjson::Value& document) {
    loaded = true;
    thresholds.clear();
    rewards.clear();
    // The old tiers are gone by now: a document that is not an object leaves no tiers and an empty
    // table.
    if (!document.IsObject()) return;
    for (auto m = document.MemberBegin(); m != document.MemberEnd(); ++m) {
        int threshold = 0;
        // A member whose name is not a whole number is skipped before either push, which keeps
        // thresholds and rewards the same length. Tiers stay in the document's order; nothing
        // sorts them.
        if (!gift_lists::wholeNumberName(m->name, threshold)) continue;
        thresholds.push_back(threshold);
        rewards.push_back(gift_lists::itemsOf(m->value));
    }
}

bool AddGBonus::isReceived(int threshold) const {
    const std::vector<int>& claimed = data()->cardList;
    return claimedThisRun.count(threshold) > 0 || std::find(claimed.begin(), claimed.end(), threshold) != claimed.end();
}

// With no tiers loaded the answer is false. With a total of 300 and tiers 100 and 500, it is true
// until 100 is claimed.
bool AddGBonus::canReceiveGift() const {
    const int total = data()->getGiftCardValue();
    return std::any_of(thresholds.begin(), thresholds.end(),
                       [&](int threshold) { return threshold <= total && !isReceived(threshold); });
}

std::string AddGBonus::dayIcon(int tier) {
    // Tier 0 shows day1.png and tier 6 day7.png; later tiers keep day7.png because the number is
    // capped.
    return "login7day/day" + std::to_string(std::min(tier + 1, kLastDayPicture)) + ".png";
}

void AddGBonus::showGUI() {
    loadConfig();
    BGTabSmall* window = BGTabSmall::getCurInstance();
    CustomExt::UIWidget* fresh = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kPageFile);
    // Both the open window and the layout are needed. Leaving here keeps the former page and table
    // as they were.
    if (!window || !fresh) {
        engine::log("AddGBonus: no page for the top-up bonus");
        return;
    }
    page.reset(fresh);
    page->setTag(kPageTag);
    window->setPage(page.get());
    if (fr::Button* b = clan_page::wire(page.get(), "buy_btn", this, control_selector(AddGBonus::showAddGGUI)))
        b->setTouchPriority(kBuyPriority);
    // Measured before the table exists, because tableCellSizeForIndex hands this value to the
    // table.
    cellSize = table_rows::cellSize(nullptr, kSlotFile, engine::Size(860, 90), "slot", 3.f * BORDER_SIZE);
    // A table from an earlier showGUI is detached before its reference is dropped, so it can't ask
    // this object for rows if its old page still holds it.
    if (table) table->setDataSource(nullptr);
    table.reset(
        clan_page::tableAt(page.get(), page->getRenderer(), this, nullptr, engine::Size(600, 250), "scrollview"));
    setLabel(page.get(), "time_info",
             localizedText("L_TIME") + " " + Utility::timeToMonthString(EventConfig::eventCardStart) + " " +
                 localizedText("TO") + " " + Utility::timeToMonthString(EventConfig::eventCardEnd));
    updateGiftCard();
    if (table) table->reloadData();
}

void AddGBonus::updateGiftCard() {
    ++updates;
    // The reference here can outlast the page's place in the window, so the label is written only
    // while the page has a parent. The counter rises either way.
    if (page && page->getParent())
        setLabel(page.get(), "total_buy", Utility::standardNumber(data()->getGiftCardValue()));
}

void AddGBonus::showAddGGUI(engine::Ref*, unsigned) {
    // AddGGUI does not close itself when it opens this window, so closing the window is enough to
    // get back to the shop.
    if (BGTabSmall* window = BGTabSmall::getCurInstance()) window->closeDialog();
}

void AddGBonus::getReward(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // fillCell stored the row index in the button's tag. A sender that is no node gives -1 and is
    // refused along with tags past the last tier.
    const int tier = node ? node->getTag() : -1;
    if (tier < 0 || tier >= static_cast<int>(thresholds.size())) return;
    const int threshold = thresholds[static_cast<size_t>(tier)];
    // Checked again here, whatever state the button shows: with tiers 100 and 500 and a total of
    // 300, tag 1 is refused.
    if (isReceived(threshold) || data()->getGiftCardValue() < threshold) return;
    // Recorded before the request goes out, so a second tap stops at the check above and the
    // reload below paints the row as finished.
    claimedThisRun.insert(threshold);
    // The flight has to start before reloadData, since refilling the cell removes its reward
    // buttons. A row without a live cell just skips the animation.
    if (table)
        if (auto* cell = dynamic_cast<BonusItem*>(table->cellAtIndex(tier)))
            if (CustomExt::UIWidget* panel = find(cell->getSlot(), "panelItem"))
                if (engine::Node* row = panel->getRenderer()->getChildByTag(kRewardsTag))
                    for (engine::Node* child : row->getChildren())
                        if (auto* button = dynamic_cast<ItemButton*>(child)) button->flyToInventory();
    ServerCommunication::getInstance()->sendReceiveAddGBonus(threshold);
    // The gift's G is added to the local balance at once, without waiting for an answer; a tier
    // without G leaves it alone.
    const long long g = gift_lists::premiumCount(rewards[static_cast<size_t>(tier)]);
    if (g > 0) GameDataMgr::getInstance()->addMoney("coin", g);
    if (table) {
        // Reloading can move the list, so the scroll position is saved and put back.
        const engine::Vec2 offset = table->getContentOffset();
        table->reloadData();
        table->setContentOffset(offset);
    }
}

int AddGBonus::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(thresholds.size()); }

engine::Size AddGBonus::tableCellSizeForIndex(engine::TableView*, int) { return cellSize; }

engine::TableViewCell* AddGBonus::tableCellAtIndex(engine::TableView* t, int idx) {
    // A recycled cell still shows its former tier; fillCell overwrites it. A new one is made when
    // the table has none to reuse.
    auto* cell = dynamic_cast<BonusItem*>(t->dequeueCell());
    if (!cell) cell = BonusItem::create();
    if (cell && cell->getSlot() && idx >= 0 && idx < static_cast<int>(thresholds.size())) fillCell(cell, idx);
    return cell;
}

void AddGBonus::fillCell(BonusItem* cell, int idx) {
    CustomExt::UIWidget* slot = cell->getSlot();
    const int threshold = thresholds[static_cast<size_t>(idx)];
    layout_widgets::setImagePicture(slot, "day_icon", dayIcon(idx));
    if (CustomExt::UIWidget* icon = find(slot, "day_icon")) icon->setScale(kDayIconScale);
    const bool claimed = isReceived(threshold);
    if (fr::Button* b = buttonOrPlainBox(slot, "fb_btn", "BonusItem")) {
        b->setTag(idx);
        b->setTouchPriority(kClaimPriority);
        // A recycled button already has this action from its last fill. Removing it first keeps
        // one tap from calling getReward twice.
        b->removeTargetWithActionForControlEvents(this, control_selector(AddGBonus::getReward),
                                                  engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        b->addTargetWithActionForControlEvents(this, control_selector(AddGBonus::getReward),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        // Depends on the total alone; a claimed tier is handled below by hiding the button and
        // showing the finished mark instead.
        b->setEnabled(data()->getGiftCardValue() >= threshold);
    }
    setShown(slot, "fb_btn", !claimed);
    setShown(slot, "finished", claimed);
    setLabel(slot, "check_point", Utility::standardNumber(threshold));
    CustomExt::UIWidget* panel = find(slot, "panelItem");
    if (!panel) return;
    engine::Node* holder = panel->getRenderer();
    // Without this a recycled cell would pile the new tier's rewards on the old ones.
    if (engine::Node* old = holder->getChildByTag(kRewardsTag)) old->removeFromParentAndCleanup(true);
    engine::Node* row = ItemButton::createRewardRow(rewards[static_cast<size_t>(idx)], false);
    // Shifts the buttons' tags by the base, so 3 becomes 203. getReward finds the buttons by type
    // and does not depend on these tags.
    for (engine::Node* child : row->getChildren()) child->setTag(kRewardTagBase + child->getTag());
    holder->addChild(row, 0, kRewardsTag);
}
