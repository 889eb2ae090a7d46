/*
 * Runs a ranking tab that shows this week's or last week's list of players in one table, beside
 * gift panels for the first places and a countdown to the week's end. The two list setters copy
 * the server's answers into members, and setRankList points shownList at one of those copies,
 * which the table callbacks then read. A timer drives step, which asks for a new list once the
 * week has run out; setThisWeek takes that answer and renews the deadline.
 */
#include "Game/GUIs/Shop/TopFarmTab.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Shop/RankingRows.h"
#include "Game/GUIs/Shop/TopRewardDialog.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Shop/RankingRules.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

int ownId() { return GameDataMgr::getInstance()->myInfo.userId; }

// "TOP_TYPE_GOLD", "LAST_TOP_ELIXIR", ... for the resource of the list shown.
std::string typeKey(bool lastWeek, int type) {
    // Whatever is neither gold nor elixir falls through to "DELIXIR", so an unexpected type still
    // yields a key.
    const char* resource = type == ranking_rules::kGold     ? "GOLD"
                           : type == ranking_rules::kElixir ? "ELIXIR"
                                                            : "DELIXIR";
    return std::string(lastWeek ? "LAST_TOP_" : "TOP_TYPE_") + resource;
}

} // namespace

// ---- one row ----------------------------------------------------------------------------------

TopFarmTableViewCell* TopFarmTableViewCell::create() { return table_rows::createCell<TopFarmTableViewCell>(); }

void TopFarmTableViewCell::createSlot() {
    // A cell is reused for many entries, so its layout is adopted once and later calls do nothing.
    if (row) return;
    row = ranking_rows::adopt(this, kLayoutFile, "TopFarmTableViewCell");
    icons = ranking_rows::centredIn(row, "panel_icon_res");
}

void TopFarmTableViewCell::setSlotData(const UserInfoStruct& user, int rank, int type, bool ownAmongFirst50) {
    // The id and the own-row flag are stored even when the layout is missing, because the touch
    // handler reads the id from the cell.
    userId = user.userId;
    ownRow = user.userId == ownId();
    if (!row) return;
    setLabel(row, "number", ranking_rules::placeText(rank, ownRow, ownAmongFirst50));
    ranking_rows::tint(row, ownRow);
    setLabel(row, "name", user.name);
    setLabel(row, "trophy", Utility::standardNumber(user.trophies));
    if (icons) {
        // A recycled cell still carries the icon of its former entry; without this the icons would
        // pile up. A type with no picture leaves the panel empty.
        table_rows::removeTagged(icons, kIconTag);
        const std::string picture = ranking_rules::resourcePicture(type);
        if (!picture.empty()) {
            engine::Sprite* icon = chat_rows::picture(picture);
            icon->setName(picture);
            icons->addChild(icon, 0, kIconTag);
        }
    }
    ranking_rows::setBadge(row, rank);
}

// ---- the tab ----------------------------------------------------------------------------------

void TopFarmTab::destroy() {
    if (TopFarmTab* tab = getCurInstance()) tab->removeFromParentAndCleanup(true);
    destroyInstance();
}

TopFarmTab::~TopFarmTab() {
    // The table calls back into this tab as data source and delegate, so both links are cut before
    // the tab is gone.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

// The rewards are loaded first because the loop at the end turns them into gift panels. Without a
// layout the method stops early and table stays null, which is why later methods test it. The root
// stays hidden until a list has been chosen.
void TopFarmTab::instanceMade() {
    init();
    loadRewardConfig();
    root = clan_page::load(this, kLayoutFile, "TopFarmTab");
    cellSize = table_rows::cellSize(kRowFrame, TopFarmTableViewCell::kLayoutFile, engine::Size(700, 60));
    if (!root) return;
    root->setVisible(false);
    clan_page::wire(root, "nextWeek", this, control_selector(TopFarmTab::thisWeek));
    clan_page::wire(root, "lastWeek", this, control_selector(TopFarmTab::lastWeek));
    setShown(root, "nextWeek", false);
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(700, 300));
    setLabel(root, "top_title", localizedText("TOP_TITLE"));
    if (find(root, "reset_time_label")) setLabel(root, "reset_time_label", localizedText("TOP_TIME_RESET"));
    static const gift_lists::List none;
    for (int place = 1; place <= kGiftPanels; ++place) {
        const gift_lists::List* reward = ranking_rules::rewardOfPlace(placeRewards, place);
        setGift(place, reward ? *reward : none);
    }
}

void TopFarmTab::loadRewardConfig() {
    // Clearing first means a failed load leaves no rewards at all instead of old ones; a short
    // list is logged but still used.
    placeRewards.clear();
    std::unique_ptr<rapidjson::Document> doc = JsonMgr::loadJsonFile(ranking_rules::kRewardFile);
    if (doc) placeRewards = ranking_rules::placeRewardsOf(*doc);
    if (placeRewards.size() < static_cast<size_t>(ranking_rules::kRewardPlaces))
        engine::log("TopFarmTab: %s has %zu of the %d places' rewards", ranking_rules::kRewardFile, placeRewards.size(),
                    ranking_rules::kRewardPlaces);
}

void TopFarmTab::computeWeekEnd() { weekEnd = ranking_rules::weekEnd(Utility::getCurTime()); }

void TopFarmTab::onEnter() {
    engine::Layer::onEnter();
    schedule(schedule_selector(TopFarmTab::step), kStepSeconds);
    if (!root) return;
    root->setVisible(shownList != nullptr);
    computeWeekEnd();
    // The remaining time is clamped to zero or more, so -1 never matches it and the step below
    // writes the label at once.
    shownRemaining = -1;
    step(0);
}

void TopFarmTab::onExit() {
    unschedule(schedule_selector(TopFarmTab::step));
    engine::Layer::onExit();
}

void TopFarmTab::step(float) {
    long long remaining = weekEnd - Utility::getCurTime();
    // With weekEnd 1000, time 990 shows 10 and time 1000 shows 0 without a request; at 1001 the
    // difference is -1, so one request goes out and the label stays at 0. The flag stops further
    // requests until setThisWeek clears it.
    if (remaining < 0) {
        if (!topFarmAsked) {
            ServerCommunication::getInstance()->sendGetTopFarm();
            topFarmAsked = true;
        }
        remaining = 0;
    }
    if (remaining == shownRemaining) return;
    shownRemaining = remaining;
    setLabel(root, "reset_time", Utility::timeToStringCap(static_cast<long>(remaining)));
}

void TopFarmTab::setThisWeek(const std::vector<UserInfoStruct>& list, int type) {
    thisWeekList = list;
    topFarmAsked = false;
    thisWeekType = type;
    thisWeek();
    // Last week's list is fetched when none has arrived yet or when the week has just ended.
    // weekEnd must be renewed here: left in the past, with topFarmAsked cleared above, it would
    // make step ask again after each answer.
    if (weekEnd > Utility::getCurTime() && hasLastWeek) return;
    computeWeekEnd();
    ServerCommunication::getInstance()->sendGetLastTop();
}

void TopFarmTab::setLastWeek(const std::vector<UserInfoStruct>& list, int type) {
    lastWeekList = list;
    hasLastWeek = true;
    lastWeekType = type;
    // The address tells which list is on screen. If this week's is open, the new data waits until
    // lastWeek() shows it.
    if (shownList == &lastWeekList) setRankList(&lastWeekList, lastWeekType);
}

void TopFarmTab::onRewardAnswered(int errorCode) {
    if (errorCode != 0) return;
    // The rank counts from 0 and places from 1, so index 2 in last week's list is place 3.
    const int place = getLastRank() + 1;
    const gift_lists::List* reward = ranking_rules::rewardOfPlace(placeRewards, place);
    if (!reward) {
        // Only the first places have a reward; a place the server names beyond them gets none.
        engine::log("TopFarmTab: no reward for last week's place %d", place);
        return;
    }
    if (TopRewardDialog* dialog = TopRewardDialog::getInstance()) dialog->startWithTop(*reward, place);
}

void TopFarmTab::thisWeek() {
    setRankList(&thisWeekList, thisWeekType);
    setShown(root, "nextWeek", false);
    setShown(root, "lastWeek", true);
    setLabel(root, "top_type", localizedText(typeKey(false, thisWeekType)));
}

void TopFarmTab::lastWeek() {
    setRankList(&lastWeekList, lastWeekType);
    setShown(root, "nextWeek", true);
    setShown(root, "lastWeek", false);
    setLabel(root, "top_type", localizedText(typeKey(true, lastWeekType)));
}

// The order matters: checkInRank reads shownList, and the cells filled by the reload read
// shownType and ownAmongFirst50. Only a pointer is kept, so the list has to outlive its display;
// both callers pass members.
void TopFarmTab::setRankList(const std::vector<UserInfoStruct>* list, int type) {
    shownList = list;
    if (root) root->setVisible(true);
    shownType = type;
    ownAmongFirst50 = checkInRank();
    if (table) table->reloadData();
}

void TopFarmTab::setGift(int place, const gift_lists::List& items) {
    CustomExt::UIWidget* panel = root ? find(root, "panel_stt_" + std::to_string(place)) : nullptr;
    if (!panel) return;
    const engine::Size panelSize = panel->getSize();
    engine::Node* host = panel->getRenderer();
    // The row node is found by its tag and reused, so a repeated call replaces the gifts. Its size
    // and scale are reset because an earlier fill may have shrunk it.
    engine::Node* row = host->getChildByTag(kGiftTag);
    if (!row) {
        row = engine::Node::create();
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row->setPosition(engine::Vec2(panelSize.width / 2, panelSize.height / 2));
        host->addChild(row, 0, kGiftTag);
    }
    row->removeAllChildren();
    row->setContentSize(engine::Size(0, 0));
    row->setScale(1.f);
    // Two or more items each get half the panel's width. In a panel 100 wide, three items take 150
    // plus three borders, and the scale at the end shrinks the row to 100.
    const float width = items.size() > 1 ? panelSize.width / 2 : panelSize.width;
    const engine::Size buttonSize(width, panelSize.height * 3 / 5);
    float rowWidth = 0;
    for (const DataInventoryItem& item : items) {
        ItemButton* button = ItemButton::createItemNoBG(buttonSize);
        if (!button) continue;
        button->setButtonWith(item, false, kGiftScale);
        // Each button sits in the middle of a slot one button plus one border wide. A button that
        // could not be made takes no slot, so no gap appears.
        button->setPosition(engine::Vec2(rowWidth + (BORDER_SIZE + buttonSize.width) / 2, 0));
        row->addChild(button);
        rowWidth += buttonSize.width + BORDER_SIZE;
        row->setContentSize(engine::Size(rowWidth, 0));
    }
    if (rowWidth > panelSize.width) row->setScale(panelSize.width / rowWidth);
}

bool TopFarmTab::checkInRank() const {
    const UserInfoStruct* own = GameDataMgr::getClanMember(ownId(), shownList);
    // Subtracting the start of the list from the found entry gives its index, so the entry must
    // lie inside that same list.
    return own && own - shownList->data() < ranking_rules::kShownPlaces;
}

int TopFarmTab::getLastRank() const {
    const UserInfoStruct* own = GameDataMgr::getClanMember(ownId(), &lastWeekList);
    // A player missing from the list gets kShownPlaces, the first index past the shown places.
    return own ? static_cast<int>(own - lastWeekList.data()) : ranking_rules::kShownPlaces;
}

const UserInfoStruct* TopFarmTab::getUserByID(int uid) const { return GameDataMgr::getClanMember(uid, shownList); }

int TopFarmTab::numberOfCellsInTableView(engine::TableView*) {
    return shownList ? static_cast<int>(shownList->size()) : 0;
}

engine::TableViewCell* TopFarmTab::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<TopFarmTableViewCell*>(t->dequeueCell());
    if (!cell) cell = TopFarmTableViewCell::create();
    // An index outside the list returns the cell unfilled.
    if (!cell || !shownList || idx < 0 || idx >= static_cast<int>(shownList->size())) return cell;
    cell->setSlotData((*shownList)[static_cast<size_t>(idx)], idx + 1, shownType, ownAmongFirst50);
    return cell;
}

void TopFarmTab::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<TopFarmTableViewCell*>(touched);
    if (cell) ranking_rows::openActionMenu(shownList, cell->getUserId(), cell->getRow());
}
