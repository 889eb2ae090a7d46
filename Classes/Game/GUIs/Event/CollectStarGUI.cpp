/*
 * Lists the victory star tiers as table rows and lets the player collect a tier's gifts, showing a
 * price where the stars fall short. The tiers, stars and day's end live in the shared VicStarMgr;
 * the window itself remembers the tier last pressed. A press goes through getReward, with a
 * question first when the price calls for it, to VicStarMgr::collect; onGetReward flies that row's
 * gifts and rebuilds the list. While on stage, step runs once a second to refresh the countdown
 * and reload the rows when passTime says so.
 */
#include "Game/GUIs/Event/CollectStarGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/VictoryStars.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIImageView.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr const char* kSlotPicture = "Achievement/slot2.png";
constexpr const char* kCollectedPicture = "Achievement/finished.png";
constexpr const char* kLockedPicture = "not_finish_yet.png";
constexpr float kGiftScale = 0.55f;
constexpr int kCaptionTag = 141;

VicStarMgr* stars() { return VicStarMgr::getInstance(); }

std::string giftPanel(int k) { return "panel_gift_" + std::to_string(k); }

} // namespace

// ---- one tier ---------------------------------------------------------------------------------

CollectStarSlot* CollectStarSlot::create(engine::Ref* target, engine::SEL_ControlHandler handler) {
    return table_rows::createCell<CollectStarSlot>(target, handler);
}

void CollectStarSlot::createSlot(engine::Ref* target, engine::SEL_ControlHandler handler) {
    row = table_rows::adoptRow(this, kLayoutFile, true, "CollectStarSlot");
    if (row && target) clan_page::wire(row, "reward_button", target, handler);
}

// Rows are recycled from tier to tier, so what an earlier tier left is set or cleared anew here;
// an index outside the tiers leaves the row as it was.
void CollectStarSlot::setSlotWithData(int tier, const VicStarMgr& mgr) {
    if (!row || tier < 0 || tier >= mgr.tierCount()) return;
    const VicStarMgr::Tier& t = mgr.getTiers()[static_cast<size_t>(tier)];
    gifts = 0;
    // The layout decides how many gifts fit: panels are tried from 1 up to the first number
    // missing. With 2 gifts and 4 panels, 1 and 2 are filled, 3 and 4 hidden; gifts beyond the
    // last panel are not shown.
    for (int k = 1; find(row, giftPanel(k)); ++k) {
        CustomExt::UIWidget* holder = find(row, giftPanel(k));
        // Takes off the gift of the tier this row showed before, which would otherwise stay under
        // the new one.
        holder->getRenderer()->removeChildByTag(kGiftTag, true);
        const bool has = k <= static_cast<int>(t.gifts.size());
        holder->setVisible(has);
        setShown(row, "num_gift_" + std::to_string(k), has);
        if (!has) continue;
        const DataInventoryItem& item = t.gifts[static_cast<size_t>(k - 1)];
        const engine::Size size = holder->getSize();
        if (ItemButton* button = ItemButton::createItemNoBG(size)) {
            button->setButtonWith(item, true, kGiftScale);
            if (LabelBM* count = button->getLabel()) count->setVisible(false);
            button->usable = false;
            button->setPosition(engine::Vec2(0, 0));
            holder->getRenderer()->addChild(button, 1, kGiftTag);
        }
        setLabel(row, "num_gift_" + std::to_string(k), std::to_string(item.count));
        ++gifts;
    }
    row->setName(std::to_string(tier));
    fr::Button* button = hostedButton(row, "reward_button");
    // getReward reads the tier back from this tag.
    if (button) button->setTag(tier);
    const bool open = mgr.canCollect(tier);
    setShown(row, "reward_button", open);
    if (button) button->setEnabled(open);
    // The mark stands in for the hidden button and tells a collected tier from one not yet open.
    setShown(row, "finished", !open);
    if (!open)
        if (auto* mark = dynamic_cast<CustomExt::UIImageView*>(find(row, "finished")))
            mark->loadTexture(mgr.isCollected(tier) ? kCollectedPicture : kLockedPicture, CustomExt::UI_TEX_TYPE_PLIST);

    // Capped so that bar and text stop at full: 130 stars against 100 read 100/100.
    const int reached = std::min(mgr.stars(), t.require);
    table_rows::setBar(row, "progressBar", table_rows::percentOf(reached, t.require));
    setLabel(row, "progress_label", Utility::standardNumber(reached) + "/" + Utility::standardNumber(t.require));
    setLabel(row, "labelRequireStar", Utility::standardNumber(t.require));
    // The caption is a child added below, so a recycled button must lose it before this tier's
    // stars are judged.
    if (button) button->removeChildByTag(kCaptionTag, true);
    const bool short_ = reached < t.require;
    setShown(row, "panel_reward", short_);
    if (short_) {
        setLabel(row, "cost", Utility::standardNumber(mgr.priceOf(tier)));
    } else if (button) {
        if (LabelBM* caption = LabelBM::create(localizedText("L_RECEIVE_NOW"), FONT_TYPE_2, -1.f,
                                               engine::TextHAlignment::CENTER)) {
            const engine::Size size = button->getContentSize();
            caption->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            button->addChild(caption, 1, kCaptionTag);
        }
    }
}

// Covers the panels filled by the last setSlotWithData; a panel without a gift button is passed
// over.
void CollectStarSlot::flyGifts() {
    for (int k = 1; k <= gifts; ++k) {
        CustomExt::UIWidget* holder = row ? find(row, giftPanel(k)) : nullptr;
        if (auto* gift = holder ? dynamic_cast<ItemButton*>(holder->getRenderer()->getChildByTag(kGiftTag)) : nullptr)
            gift->flyToInventory();
    }
}

// ---- the window -------------------------------------------------------------------------------

CollectStarGUI* CollectStarGUI::create() {
    CollectStarGUI* window = createDialog<CollectStarGUI>();
    if (window) GameDataMgr::getInstance()->updateAllAchievement();
    return window;
}

CollectStarGUI::~CollectStarGUI() {
    // The table may outlive the window through other references, so its pointers back are cleared;
    // it is null when init stopped early.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool CollectStarGUI::init() {
    if (!BasePopupDialog::init()) return false;
    stars()->loadConfig();
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(CollectStarGUI::close));
    cellSize = table_rows::cellSize(kSlotPicture, CollectStarSlot::kLayoutFile, engine::Size(600, 100));
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, engine::Size(600, 400));
    // Without a table init fails, which is why the other methods use it unchecked.
    return table != nullptr;
}

void CollectStarGUI::onEnter() {
    BasePopupDialog::onEnter();
    table->reloadData();
    stars()->startDay(Utility::getCurTime());
    // The countdown shows whole seconds: once a second is enough.
    schedule(schedule_selector(CollectStarGUI::step), 1.f);
    // Fills the countdown at once instead of after the first second.
    step(0);
}

void CollectStarGUI::onExit() {
    unschedule(schedule_selector(CollectStarGUI::step));
    BasePopupDialog::onExit();
}

void CollectStarGUI::showDialog() { startDialog(); }

void CollectStarGUI::checkVicStarSTT() { stars()->checkVicStarSTT(); }

void CollectStarGUI::step(float) {
    const long long now = Utility::getCurTime();
    if (stars()->passTime(now)) table->reloadData();
    // Held at 0 once the end of the day is past, so no negative time is shown.
    setLabel(root, "labelTime",
             Utility::timeToStringCap(static_cast<long>(std::max(0LL, stars()->getEndOfDay() - now))));
}

void CollectStarGUI::getReward(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Kept in the window because the accept callback calls getReward without a tier.
    currentTier = button->getTag();
    const int price = stars()->priceOf(currentTier);
    if (victory_stars::asksConfirmation(price, GameDataMgr::getInstance()->getMoney("coin"))) {
        CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { getReward(); }), "NOTIFY_TITLE",
                                  "CONFIRM_QUICK_FINISH", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabelG(price);
        return;
    }
    getReward();
}

void CollectStarGUI::getReward() { stars()->collect(currentTier); }

void CollectStarGUI::onGetReward(int tier) {
    // The gifts fly before the reload, which resets the rows they start from; a tier scrolled out
    // of view has no row, and just the list is refreshed.
    if (CollectStarSlot* slot = rowAt(tier)) slot->flyGifts();
    reload();
}

void CollectStarGUI::reload() {
    // reloadData can move the list from where the player had scrolled, so the position is kept and
    // put back.
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset);
}

void CollectStarGUI::close(engine::Ref*, unsigned) { closeDialog(); }

CollectStarSlot* CollectStarGUI::rowAt(int tier) const {
    if (tier < 0) return nullptr;
    return dynamic_cast<CollectStarSlot*>(table->cellAtIndex(tier));
}

int CollectStarGUI::numberOfCellsInTableView(engine::TableView*) { return stars()->tierCount(); }

engine::TableViewCell* CollectStarGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<CollectStarSlot*>(t->dequeueCell());
    if (!cell) {
        // The handler is wired once, at creation; a dequeued row keeps it and needs only new data.
        cell = CollectStarSlot::create(this, control_selector(CollectStarGUI::getReward));
        if (!cell) return nullptr;
        engine::log("num slot achive: %d", ++rowsBuilt);
    }
    cell->setSlotWithData(idx, *stars());
    return cell;
}
