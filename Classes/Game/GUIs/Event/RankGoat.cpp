/*
 * Shows the goat ranking as a table plus a separate row for the player. Entering the screen sends
 * the request, and setRankList takes the answer, fills the player's row and reloads the table.
 * Both kinds of row go through setSlotWithData, so they look alike. A touch on another player's
 * row opens the shared action menu, whose button carries the user id that visit reads back.
 */
#include "Game/GUIs/Event/RankGoat.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Battle/ClanBadges.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kClose = 1;
constexpr int kEmblemTag = 141;
constexpr int kVisitIndex = 2;
constexpr int kMenuZOrder = 100;
constexpr float kEmblemScale = 0.8f;
const engine::Color3B kOwnRow(120, 255, 115);
const engine::Color3B kWhite(255, 255, 255);

int ownId() { return GameDataMgr::getInstance()->myInfo.userId; }

} // namespace

SlotRankGoat* SlotRankGoat::create() { return make<SlotRankGoat>(RankGoat::kRowFile, "rank_button"); }

bool RankGoat::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(RankGoat::close));
    // Has to be known before the table is made: its width goes into tableAt, and
    // tableCellSizeForIndex returns it for each row.
    rowSize = table_rows::cellSize("", kRowFile, rowSize, "rank_button");
    setShown(root, "rank_player", false);
    // The table hangs on the background's node, or on the dialog's content node when the layout
    // has no "bgImage".
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? static_cast<engine::Node*>(bg->getRenderer()) : contentNode, this, this,
                               engine::Size(rowSize.width, 300));
    if (table) table->setName("goat_rank");
    return true;
}

void RankGoat::onEnter() {
    BasePopupDialog::onEnter();
    ServerCommunication::getInstance()->sendGetRankGoat();
}

void RankGoat::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

// The player's place is the position in the full list, which may lie beyond the 20 rows of the
// table.
void RankGoat::setRankList(std::vector<UserInfoStruct> entries) {
    list = std::move(entries);
    const auto own = std::find_if(list.begin(), list.end(),
                                  [](const UserInfoStruct& u) { return u.userId == ownId(); });
    // A later list without the player hides the row the last one showed.
    if (own != list.end()) setSlotWithData(find(root, "rank_player"), *own, static_cast<int>(own - list.begin()));
    setShown(root, "rank_player", own != list.end());
    if (table) table->reloadData();
}

// Cells are reused for other entries, so every widget is set in both directions: colour back to
// white, clan name to empty, medal and number background shown or hidden.
void RankGoat::setSlotWithData(CustomExt::UIWidget* row, const UserInfoStruct& user, int index) {
    if (!row) return;
    row->setColor(user.userId == ownId() ? kOwnRow : kWhite);
    // Places count from 1 up to the table's limit: index 19 gives "20.", index 20 and above give
    // "20+".
    setLabel(row, "stt", index < kMaxRows ? std::to_string(index + 1) + "." : std::to_string(kMaxRows) + "+");
    setLabel(row, "name", user.name);
    setLabel(row, "num_de_coin", std::to_string(user.trophies));
    if (CustomExt::UIWidget* panel = find(row, "avatar_clan_panel")) {
        engine::Node* on = panel->getRenderer();
        // A reused row may still carry the emblem of its last player; without this, emblems would
        // pile up or show for someone without a clan.
        on->removeChildByTag(kEmblemTag, true);
        if (user.clan.id != 0) {
            const std::string file = clan_badges::pictureName(clan_badges::kSmall, user.clan.avatar);
            engine::Sprite* emblem = engine::Sprite::create(file);
            if (!emblem) emblem = engine::Sprite::create();
            emblem->setName(file);
            emblem->setScale(kEmblemScale);
            const engine::Size size = emblem->getContentSize();
            emblem->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            on->addChild(emblem, 1, kEmblemTag);
        }
    }
    setLabel(row, "clan_name", user.clan.id != 0 ? user.clan.name : "");
    // Indexes 0 to 2 get a medal picture, stt0.png to stt2.png; the rows after them show the
    // number background instead.
    const bool medal = index >= 0 && index < kMedalRows;
    setShown(row, "icon_rank", medal);
    if (medal) goat_screens::showFrame(row, "icon_rank", "event_tet/stt" + std::to_string(index) + ".png");
    setShown(row, "stt_bg", index >= kMedalRows);
}

// The pointer leads into list and is valid only until setRankList replaces it. Null when the id is
// not in the list.
const UserInfoStruct* RankGoat::getUserByID(int id) const {
    const auto at = std::find_if(list.begin(), list.end(), [id](const UserInfoStruct& u) { return u.userId == id; });
    return at == list.end() ? nullptr : &*at;
}

int RankGoat::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<int>(std::min<size_t>(kMaxRows, list.size()));
}

// Takes a used cell if there is one, else makes a new row. If that fails the table still gets a
// plain, empty cell rather than null.
engine::TableViewCell* RankGoat::tableCellAtIndex(engine::TableView* view, int idx) {
    auto* cell = dynamic_cast<SlotRankGoat*>(view->dequeueCell());
    if (!cell) cell = SlotRankGoat::create();
    if (!cell) return engine::TableViewCell::create();
    if (idx >= 0 && static_cast<size_t>(idx) < list.size())
        setSlotWithData(cell->getRow(), list[static_cast<size_t>(idx)], idx);
    return cell;
}

void RankGoat::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    // The menu opens at the middle of the touched row, in world coordinates.
    openPlayerMenu(static_cast<int>(cell->getIdx()),
                   cell->convertToWorldSpace(engine::Vec2(rowSize.width / 2, rowSize.height / 2)));
}

void RankGoat::openPlayerMenu(int index, const engine::Vec2& at) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    const UserInfoStruct& user = list[static_cast<size_t>(index)];
    // The player's own row opens no menu.
    if (user.userId == ownId()) return;
    ActionMenu* menu = ActionMenu::getInstance();
    if (!menu) return;
    // The menu is one shared instance and may still hang on another parent; it is taken off
    // without cleanup, refilled, and added here again.
    menu->removeFromParentAndCleanup(false);
    menu->initWithSize(2);
    if (LabelBM* title = menu->getTitle()) title->setString(user.name);
    if (fr::Button* button = goat_screens::addMenuButton(menu, "CLAN_ACTION_VISIT", kVisitIndex, this,
                                                         control_selector(RankGoat::visit)))
        button->setTag(user.userId);
    menu->startDialog(at);
    addChild(menu, kMenuZOrder);
}

void RankGoat::visit(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Read before the menu is removed, since the button that sent the event belongs to it and may
    // go with it.
    const int visitId = node->getTag();
    if (ActionMenu* menu = ActionMenu::getCurInstance()) menu->removeFromParentAndCleanup(true);
    goat_screens::visitPlayer(visitId);
    remove();
}

void RankGoat::close(engine::Ref*, unsigned) { closeDialog(); }
