/*
 * Shows the war manager's own-side member list as a scrolling table, reading the list afresh for
 * each count and each cell, so no copy here can go stale. init loads the frame and settles the
 * cell size before it makes the table and loads it. From then on the table asks this object for
 * cells; tableCellAtIndex takes one and hands its row to fillRow, which writes one member's
 * figures into the named widgets.
 */
#include "Game/GUIs/ClanWar/ClanMemberHistory.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/ClanWar/ClanWarParts.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "widgets/UIWidget.h"

#include <string>

using namespace layout_widgets;

namespace {

const std::vector<DataWarClansTownhall>& members() { return ClanWarMgr::getInstance()->myClan.members; }

std::string percentText(int percent) { return std::to_string(percent) + "%"; }

} // namespace

ClanMemberHistory* ClanMemberHistory::create() { return createDialog<ClanMemberHistory>(); }

// The base classes are destroyed after this body, so the table is first told to forget this object
// as its source and delegate.
ClanMemberHistory::~ClanMemberHistory() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool ClanMemberHistory::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kFrameFile, "ClanMemberHistory");
    if (!root) return false;
    // 693 by 80 is the fallback, kept when the row layout can't be loaded or has no "rank_button".
    cellSize = engine::Size(693, 80);
    if (CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kRowFile))
        if (CustomExt::UIWidget* button = find(tree, "rank_button")) cellSize = button->getSize();
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(693, 300));
    if (!table) return false;
    table->reloadData();
    return true;
}

int ClanMemberHistory::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(members().size()); }

engine::TableViewCell* ClanMemberHistory::tableCellAtIndex(engine::TableView* t, int idx) {
    war_parts::RowCell* cell = war_parts::RowCell::take(t, kRowFile, "rank_button", "ClanMemberHistory");
    // The list is read live and may be shorter than when the table counted it; an index past its
    // end gets its cell back unfilled.
    if (cell && cell->row && idx >= 0 && idx < static_cast<int>(members().size()))
        fillRow(cell->row, members()[static_cast<size_t>(idx)], idx);
    return cell;
}

CustomExt::UIWidget* ClanMemberHistory::rowAt(int idx) const { return war_parts::RowCell::rowAt(table, idx); }

// Texts, title colour and stars are set for both outcomes, so a row filled earlier for another
// member keeps nothing of him.
void ClanMemberHistory::fillRow(CustomExt::UIWidget* row, const DataWarClansTownhall& m, int index) {
    setLabel(row, "name", m.name);
    setLabel(row, "level", std::to_string(m.level));
    setLabel(row, "number", std::to_string(index + 1) + ".");
    setLabel(row, "trophy", std::to_string(m.starsWon));
    setLabel(row, "clan_title", localizedText("CLAN_TITLE_" + std::to_string(m.valueA)));
    if (CustomExt::UIWidget* title = find(row, "clan_title"))
        title->setColor(Utility::getColor(m.valueA == 1 || m.valueA == 2 ? 2 : 9));
    // Every star grey first, then each shown attack's stars lit.
    for (int a = 0; a < kShownAttacks; ++a) {
        // An attack not yet made counts as 0 stars. With 2 stars won, s = 0 and 1 get the colour
        // shader and s = 2 the grey one.
        const int lit = a < static_cast<int>(m.attacks.size()) ? m.attacks[static_cast<size_t>(a)].second : 0;
        for (int s = 0; s < kStarsPerAttack; ++s)
            if (CustomExt::UIWidget* star = find(row, "star_" + std::to_string(a) + "_" + std::to_string(s)))
                star->getRenderer()->setShaderProgramKey(s < lit ? "ShaderPositionTextureColor" : "kShaderGrayProgram");
    }
    // An id of 0 marks that there is no best defence, so 0% is shown only for a real attack.
    setLabel(row, "def_win_num", m.bestDefence.id != 0 ? percentText(m.bestDefence.first) : localizedText("DONT_HAVE"));
    for (int a = 0; a < kShownAttacks; ++a) {
        const bool made = a < static_cast<int>(m.attacks.size());
        // The layout numbers these widgets differently: attack 0 goes to "status_battle_1" but
        // "rival0".
        const std::string status = "status_battle_" + std::to_string(a + 1);
        const std::string rival = "rival" + std::to_string(a);
        setLabel(row, status, made ? percentText(m.attacks[static_cast<size_t>(a)].first) : localizedText("DONT_HAVE"));
        setLabel(row, rival, made ? m.attacks[static_cast<size_t>(a)].name : "");
    }
}
