/*
 * Shows clan lists in a table. The list page keeps its own sorted copy of the records and hands
 * the table a cell for each index it asks for. A cell loads its layout once in createSlot, and
 * setSlotData then refills it whenever the table reuses it. The id stored at filling is what a
 * later touch passes to the open clan window.
 */
#include "Game/GUIs/Clan/ClanTableViewCell.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanRules.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

ClanTableViewCell* ClanTableViewCell::create() {
    auto* cell = new ClanTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void ClanTableViewCell::createSlot() {
    // A second call changes nothing, so the row is not built twice in one cell.
    if (row) return;
    CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!tree) {
        engine::log("ClanTableViewCell: %s cannot be read", kLayoutFile);
        return;
    }
    row = tree->getChildByName("rank_button");
    if (!row) row = tree;
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    // The row must leave the loaded tree before the layer takes it; when the tree itself serves as
    // the row, there is no parent to leave.
    if (row != tree) row->removeFromParentAndCleanup(false);
    row->setPosition(engine::Vec2(0, 0));
    layer->addWidget(row);
    const engine::Size size = row->getSize();
    layer->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(layer);
}

void ClanTableViewCell::setSlotData(const ClanInfoStruct& clan) {
    // Stored before the check for a row, so a cell whose layout failed to load still answers with
    // the right id.
    clanId = clan.id;
    if (!row) return;
    engine::Node* holder = row->getRenderer();
    // Reused cells still carry the previous clan's emblem. Removing it first also leaves the place
    // empty if the new picture cannot be loaded.
    holder->removeChildByTag(kEmblemTag, true);
    if (engine::Sprite* emblem =
            engine::Sprite::create("tarn_gui/NewProject/clan/medium_avatar/" + std::to_string(clan.avatar) + ".png")) {
        // x is measured from the row's centre: with a row 600 wide and an emblem 60 wide it is 3 *
        // BORDER_SIZE - 270, which puts the emblem's left edge 3 * BORDER_SIZE inside the row.
        const float w = emblem->getContentSize().width;
        emblem->setPosition(engine::Vec2(3 * BORDER_SIZE + w / 2 - row->getSize().width / 2, 0));
        holder->addChild(emblem, 1, kEmblemTag);
    }
    setLabel(row, "name", clan.name);
    if (const char* key = clan_page::typeKey(clan.entryType); *key) setLabel(row, "type", localizedText(key));
    setLabel(row, "clan_lv", localizedText("L_CLAN_LV_L") + "\n" + std::to_string(clan.level));
    setLabel(row, "num_mem",
             localizedText("MEM_NUM") + ": " + std::to_string(clan.memberCount) + "/" +
                 std::to_string(clan_rules::kMaxMembers));
    setLabel(row, "trophy", Utility::standardNumber(clan.clanTrophies));
}

ClanListPage::~ClanListPage() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void ClanListPage::setListClan(const std::vector<ClanInfoStruct>& list) {
    clans = list;
    // Sorted before the reload, because the table's indexes refer to the sorted order.
    clan_rules::sortByTrophy(clans);
    if (table) table->reloadData();
}

engine::TableViewCell* ClanListPage::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<ClanTableViewCell*>(t->dequeueCell());
    if (!cell) {
        cell = ClanTableViewCell::create();
        if (!cell) return nullptr;
        cell->createSlot();
    }
    // An index outside the list returns the cell without filling it.
    if (idx >= 0 && idx < static_cast<int>(clans.size())) {
        cell->setSlotData(clans[static_cast<size_t>(idx)]);
        cell->setName("clan_row_" + std::to_string(idx));
    }
    return cell;
}

void ClanListPage::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<ClanTableViewCell*>(cell);
    if (!row) return;
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showClanDetail(row->getClanId());
}
