#include "Game/GUIs/Shop/RankTab.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/ClanBadges.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Shop/RankingRows.h"
#include "Game/Map/MapMgr.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Shop/RankingRules.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

// ---- one row ----------------------------------------------------------------------------------

RankTableViewCell* RankTableViewCell::create() { return table_rows::createCell<RankTableViewCell>(); }

void RankTableViewCell::createSlot() {
    if (row) return;
    row = ranking_rows::adopt(this, kLayoutFile, "RankTableViewCell");
    badges = ranking_rows::centredIn(row, "avatar_clan_panel");
}

void RankTableViewCell::setSlotData(const UserInfoStruct& user, int rank) {
    userId = user.userId;
    ownRow = user.userId == GameDataMgr::getInstance()->myInfo.userId;
    if (!row) return;
    setLabel(row, "number", std::to_string(rank) + ".");
    setLabel(row, "level", std::to_string(user.level));
    setLabel(row, "name", user.name);
    setLabel(row, "atk_win", localizedText("RANK_ATK_WIN") + std::to_string(user.attackWins));
    setLabel(row, "def_win", localizedText("RANK_DEF_WIN") + std::to_string(user.defenceWins));
    setLabel(row, "trophy", std::to_string(user.trophies));
    table_rows::removeTagged(badges, kClanBadgeTag);
    ranking_rows::tint(row, ownRow);
    if (user.clan.id != 0) {
        const std::string picture = clan_badges::pictureName(clan_badges::kSmall, user.clan.avatar);
        if (badges) {
            engine::Sprite* badge = chat_rows::picture(picture);
            badge->setName(picture);
            badge->setScale(kClanBadgeScale);
            badges->addChild(badge, 0, kClanBadgeTag);
        }
        setLabel(row, "clan_name", user.clan.name);
    } else {
        setLabel(row, "clan_name", "");
    }
    ranking_rows::setBadge(row, rank);
}

std::string RankTableViewCell::clanBadge() const {
    engine::Node* badge = badges ? badges->getChildByTag(kClanBadgeTag) : nullptr;
    return badge ? badge->getName() : "";
}

// ---- the tab ----------------------------------------------------------------------------------

void RankTab::destroy() {
    if (RankTab* tab = getCurInstance()) tab->removeFromParentAndCleanup(true);
    destroyInstance();
}

RankTab::~RankTab() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void RankTab::instanceMade() {
    init();
    root = clan_page::load(this, kLayoutFile, "RankTab");
    cellSize = table_rows::cellSize(kRowFrame, RankTableViewCell::kLayoutFile, engine::Size(900, 60));
    if (!root) return;
    root->setVisible(false);
    if (find(root, "share_label")) setLabel(root, "share_label", localizedText("SHARE"));
    clan_page::wire(root, "shareFB", this, control_selector(RankTab::shareRank));
    clan_page::wire(root, "level_rank", this, control_selector(RankTab::showLevel));
    clan_page::wire(root, "trophy_rank", this, control_selector(RankTab::showRank));
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(900, 360), "scrollview1");
    for (const char* placeholder : {"scrollview1", "scrollview"})
        if (CustomExt::UIWidget* w = find(root, placeholder)) w->removeFromParentAndCleanup(true);
    setLabel(root, "rank_label", localizedText("RANK_LEVEL"));
    setLabel(root, "tropy_label", localizedText("RANK_TROPHY"));
}

void RankTab::onEnter() {
    engine::Layer::onEnter();
    if (!root) return;
    root->setVisible(false);
    if (trophyKnown) root->setVisible(true);
}

void RankTab::setRankListTrophy(const std::vector<UserInfoStruct>& list) {
    trophyRanks = list;
    trophyKnown = true;
    if (table && shownList == &trophyRanks) table->reloadData();
}

void RankTab::setRankListLevel(const std::vector<UserInfoStruct>& list) {
    levelRanks = list;
    if (table && shownList == &levelRanks) table->reloadData();
}

void RankTab::choose(const char* chosen, const char* other) {
    for (const auto& [name, look] : {std::pair{chosen, kChosenLook}, std::pair{other, kOtherLook}})
        if (fr::Button* button = hostedButton(root, name)) {
            button->setBackgroundSpriteForState(chat_rows::picture(look), engine::CONTROL_STATE_NORMAL);
            button->setFrameName(look);
        }
}

std::string RankTab::lookOf(const char* name) const {
    fr::Button* button = root ? hostedButton(root, name) : nullptr;
    return button ? button->getFrameName() : "";
}

void RankTab::showLevel() {
    choose("level_rank", "trophy_rank");
    setRankList(&levelRanks);
    if (table) table->reloadData();
}

void RankTab::showRank() {
    choose("trophy_rank", "level_rank");
    setRankList(&trophyRanks);
    if (table) table->reloadData();
}

void RankTab::setRankList(const std::vector<UserInfoStruct>* list) {
    shownList = list;
    if (root) root->setVisible(true);
}

void RankTab::shareRank() {
    // The buttons stay out of the picture.
    setShown(root, "shareFB", false);
    setShown(root, "share_label", false);
    if (auto* game = dynamic_cast<GameScreen*>(fr::GuiMgr::shared()->getScreen(MapMgr::kGameScreenId)))
        game->shareScreen();
    setShown(root, "shareFB", true);
    setShown(root, "share_label", true);
}

const UserInfoStruct* RankTab::getUserByID(int id) const {
    if (shownList) return GameDataMgr::getClanMember(id, shownList);
    // Before a list is shown, the lists as they came.
    if (const UserInfoStruct* user = GameDataMgr::getClanMember(id, &trophyRanks)) return user;
    return GameDataMgr::getClanMember(id, &levelRanks);
}

int RankTab::numberOfCellsInTableView(engine::TableView*) {
    return shownList ? static_cast<int>(shownList->size()) : 0;
}

engine::TableViewCell* RankTab::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<RankTableViewCell*>(t->dequeueCell());
    if (!cell) cell = RankTableViewCell::create();
    if (!cell || !shownList || idx < 0 || idx >= static_cast<int>(shownList->size())) return cell;
    cell->setSlotData((*shownList)[static_cast<size_t>(idx)], idx + 1);
    return cell;
}

void RankTab::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<RankTableViewCell*>(touched);
    if (cell) ranking_rows::openActionMenu(shownList, cell->getUserId(), cell->getRow());
}
