/*
 * Draws the ranking popup and its rows. The chosen list is held by ResIslandRankingData, not by
 * the screen: a tab press goes through onButton to selectList, which stores the choice there,
 * repaints the tabs and reloads the table, and the table's count and cells are then read from the
 * same place. Opening shows the rows already held and then asks ResIslandMgr for the rankings.
 */
#include "Game/GUIs/ResIsland/ResIslandRankingGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/ClanBadges.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/WorldMap/ResIslandRankingData.h"
#include "engine/textures/SpriteFrameCache.h"
#include "widgets/UIImageView.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

ResIslandRankingData* ranking() { return ResIslandRankingData::getInstance(); }

// Shares one tag space with the list numbers, which run from 1 to 3, so 0 cannot be taken for a
// tab.
constexpr int kExitTag = 0;
constexpr float kAvatarScale = 0.6f;

struct Tab {
    int list;
    const char* button;
    const char* background;
};

// A tab button's tag is its list number, so onButton can pass the tag straight to selectList.
const Tab kTabs[] = {{ResIslandRankingData::kGold, "btn_gold", "bg_btn_gold"},
                     {ResIslandRankingData::kElixir, "btn_elixir", "bg_btn_elixir"},
                     {ResIslandRankingData::kDarkElixir, "btn_dElixir", "bg_btn_dElixir"}};

} // namespace

// ---- a row ----------------------------------------------------------------------------------------

void ResIslandRankingViewCell::createSlot(engine::Ref*, engine::SEL_ControlHandler) {
    row = table_rows::adoptRow(this, kLayoutFile, "item", true, "ResIslandRankingViewCell", kLayerTag);
}

void ResIslandRankingViewCell::setSlotData(const ResIslandRankingItemData& data, int index, const std::string& icon) {
    if (!row) return;
    // The look depends on the row's place in the chosen list and on the player's own id, so the
    // index must be the one the row has in selectedRows.
    const ResIslandRankingData::RowLook look = ranking()->look(static_cast<size_t>(index),
                                                               GameDataMgr::getInstance()->myInfo.userId);
    setShown(row, "img_top", look.topMark);
    setLabel(row, "lb_top", look.rank);
    setLabel(row, "lb_name", data.name);
    // A clan id below 1 hides the whole panel, and with it the name and badge that a reused cell
    // may still hold from another player.
    setShown(row, "panel_clan_avatar", data.clanId >= 1);
    if (data.clanId >= 1) {
        setLabel(row, "lb_clan_name", data.clanName);
        if (auto* avatar = dynamic_cast<CustomExt::UIImageView*>(find(row, "img_clan_avatar"))) {
            avatar->loadTexture(clan_badges::pictureName(clan_badges::kMedium, data.clanAvatar));
            avatar->setScale(kAvatarScale);
        }
    }
    setLabel(row, "lb_res_value", Utility::standardNumber(data.value));
    // The icon is the name of a sprite frame in a loaded sheet, not of a file, hence the texture
    // type.
    if (auto* res = dynamic_cast<CustomExt::UIImageView*>(find(row, "img_res")))
        res->loadTexture(icon, CustomExt::UI_TEX_TYPE_PLIST);
    // Set on each call, since a reused cell would otherwise keep the tint of its former row.
    row->setColor(look.tint);
}

// ---- the screen ---------------------------------------------------------------------------------

ResIslandRankingGUI::~ResIslandRankingGUI() {
    // The screen takes no reference to the table, which the panel's renderer holds as a child;
    // only the table's pointers back to the screen are cut here.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool ResIslandRankingGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    cellSize = table_rows::cellSize("", ResIslandRankingViewCell::kLayoutFile, engine::Size(900, 70), "item");
    wireButton(root, "btn_exit", kExitTag, control_selector(ResIslandRankingGUI::onButton));
    for (const Tab& t : kTabs) wireButton(root, t.button, t.list, control_selector(ResIslandRankingGUI::onButton));
    // Without this panel the popup still opens, only with no list, which is why the other methods
    // test the table for null.
    if (CustomExt::UIWidget* panel = find(root, "panel_top_list")) {
        table = engine::TableView::create(this, panel->getSize());
        if (table) {
            table->setDirection(engine::ScrollView::Direction::VERTICAL);
            table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
            table->setDelegate(this);
            panel->getRenderer()->addChild(table);
        }
    }
    showTabs();
    return true;
}

// Tabs and rows are drawn from the data at hand, so the popup opens without waiting for an answer.
// The request goes out last, and a later updateGUI shows what it brought.
void ResIslandRankingGUI::startDialog() {
    showTabs();
    updateGUI();
    BasePopupDialog::startDialog();
    ResIslandMgr::getInstance()->getIslandResRanking();
}

void ResIslandRankingGUI::updateGUI() {
    if (table) table->reloadData();
}

void ResIslandRankingGUI::showTabs() {
    const int chosen = ranking()->getSelected();
    // All tabs are repainted from the stored choice, so the one left loses its mark too. A missing
    // frame leaves the button's picture as it was, but its background is still switched.
    for (const Tab& t : kTabs) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
            t.list == chosen ? "ranking/bg_tab_select.png" : "ranking/bg_tab_normal.png");
        fr::Button* b = hostedButton(root, t.button);
        if (b && frame) b->setBackgroundSpriteFrameForState(frame, engine::CONTROL_STATE_NORMAL);
        setShown(root, t.background, t.list == chosen);
    }
}

void ResIslandRankingGUI::selectList(int list) {
    // Pressing the tab that is already chosen repaints the tabs but skips the reload.
    const bool changed = ranking()->select(list);
    showTabs();
    if (changed) updateGUI();
}

void ResIslandRankingGUI::onButton(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kExitTag) return closeDialog();
    selectList(node->getTag());
}

int ResIslandRankingGUI::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<int>(ranking()->selectedRows().size());
}

engine::TableViewCell* ResIslandRankingGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    // With nothing to reuse the cast gives null and a new cell is made. The icon passed below
    // belongs to the chosen list, so the rows of one list share it.
    auto* cell = dynamic_cast<ResIslandRankingViewCell*>(t->dequeueCell());
    if (!cell) cell = table_rows::createCell<ResIslandRankingViewCell>(nullptr, nullptr);
    if (!cell) return nullptr;
    const ResIslandRankingData* r = ranking();
    const auto& rows = r->selectedRows();
    if (idx >= 0 && static_cast<size_t>(idx) < rows.size())
        cell->setSlotData(rows[static_cast<size_t>(idx)], idx, ResIslandRankingData::iconFrame(r->getSelected()));
    return cell;
}
