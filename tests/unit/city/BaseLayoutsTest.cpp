// The base layouts: the stored lists read back as written, the layouts the server sends (2026),
// which layouts can be used, each use's answer (2024, 15006) matched to its own use, and the
// editor's tray placing, refusing and saving a layout.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/City/BaseLayouts.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Views/LayoutEditorView.h"
#include "engine/files/UserDefault.h"
#include "widgets/UIWidget.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/MessageBoxProbe.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::placeFootprint;
using wire_bytes::Body;

constexpr int kUser = 77;

BaseLayouts* layouts() { return BaseLayouts::getInstance(); }
engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }
// Reads the raw stored text instead of going through getCacheData, so a test can check the written
// format itself; a slot with nothing stored reads as an empty text.
std::string stored(int slot, const char* key) {
    return defaults()->getStringForKey(BaseLayouts::slotKey(slot, key).c_str(), "");
}
// The fallback is -1, which is no slot number, so "nothing stored" can be told apart from a stored
// slot 0.
int storedInt(const char* key) { return defaults()->getIntegerForKey(BaseLayouts::userKey(key).c_str(), -1); }

// The two lists run in parallel: the building ids[i] has its place at points[i]. Both are taken by
// value and moved into the layout.
BaseLayout layoutOf(std::vector<int> ids, std::vector<GridPos> points) { return {std::move(ids), std::move(points)}; }

// The editor as the layouts see it: what it was asked to apply and how it left.
class RecordingEditor : public LayoutEditorView {
public:
    // The places are ignored; the slot and the ids go into two lists that grow together, so
    // applied[i] and appliedIds[i] belong to the same call.
    void startSortMode(int slot, const std::vector<int>& ids, const std::vector<GridPos>&) override {
        applied.push_back(slot);
        appliedIds.push_back(ids);
    }
    void finishSort() override { ++finished; }
    void doCancel() override { ++cancelled; }
    void closeLayoutList() override { ++listClosed; }
    std::vector<int> applied;
    std::vector<std::vector<int>> appliedIds;
    int finished = 0;
    int cancelled = 0;
    int listClosed = 0;
};

// Each test starts as user 77 in the own city, with every packet recorded in sent. Replies are
// handed over by answer(), so a test decides exactly when the server speaks.
class BaseLayoutsTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        GameDataMgr::getInstance()->uId = kUser;
        GameDataMgr::gameState = GameState::kOwnCity;
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // Recording writes into the sent member, which dies with the fixture, so the observer has
        // to go before that.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Writes the three lists straight into the user defaults through the codec. Unlike saveData
    // this sends no packet, so tests that count packets can prepare slots with it.
    void store(int slot, const BaseLayout& layout) {
        const layout_codec::Lists lists = layout_codec::encode(layout);
        defaults()->setStringForKey(BaseLayouts::slotKey(slot, BaseLayouts::kIdsKey).c_str(), lists.ids);
        defaults()->setStringForKey(BaseLayouts::slotKey(slot, BaseLayouts::kXsKey).c_str(), lists.xs);
        defaults()->setStringForKey(BaseLayouts::slotKey(slot, BaseLayouts::kYsKey).c_str(), lists.ys);
    }
    // The body is empty: these replies carry nothing but the command and the code. A failed
    // assertion leaves only this helper, not the test that called it.
    static void answer(int command, int code) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, Body())));
    }
    std::vector<testing_support::SentPacket> sent;
};

// ---- the stored lists ----

TEST_F(BaseLayoutsTest, ALayoutReadsBackAsWrittenWithoutAPhantomEntry) {
    // Each number is followed by a comma, the last one too, so the text "7," has an empty piece
    // after its end. That piece must not come back as a second building, and an empty text must
    // give no building at all.
    const struct {
        const char* name;
        BaseLayout layout;
        const char* ids;
    } cases[] = {
        {"none", {}, ""},
        {"one", layoutOf({7}, {{4, 5}}), "7,"},
        {"three", layoutOf({1, 20, 300}, {{2, 3}, {40, 41}, {0, 12}}), "1,20,300,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases write the same slot, so a shorter layout saved over a longer one would also
        // show anything left behind.
        layouts()->saveData(1, c.layout);
        EXPECT_EQ(stored(1, BaseLayouts::kIdsKey), c.ids);
        EXPECT_EQ(layouts()->getCacheData(1), c.layout);
    }
}

TEST_F(BaseLayoutsTest, StoredListsThatDoNotReadGiveNoLayout) {
    // One bad entry discards the whole layout, not just its building: "1,x," gives size 0 although
    // building 1 reads well. 99999999999 is above 2147483647, the largest 32-bit value, and has to
    // be refused instead of wrapped.
    const struct {
        const char *ids, *xs, *ys;
    } cases[] = {
        {"1,x,", "2,3,", "4,5,"},     // not a number
        {"1,2,", "2,", "4,5,"},       // one x short
        {"99999999999,", "2,", "4,"}, // past 32 bits
        {"1,-,", "2,3,", "4,5,"},     // a sign alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids);
        EXPECT_EQ(layout_codec::decode(c.ids, c.xs, c.ys).size(), 0u);
    }
}

TEST_F(BaseLayoutsTest, ASaveGoesToTheServerOnlyWhenItChangedTheStoredLayout) {
    layouts()->saveData(4, layoutOf({3, 9}, {{10, 11}, {12, 13}}));
    ASSERT_EQ(testing_support::countOf(sent, city_cmd::SAVE_MAP), 1);
    // The text joins the ids, the x values and the y values with bars: building 3 at (10, 11) and
    // building 9 at (12, 13) become "3,9,", "10,12," and "11,13,". Slot 4 is place 1 of camp 1,
    // whose slots are 3 to 5, so both numbers around the text are 1.
    EXPECT_EQ(sent.back().body, Body().intv(1).str("3,9,|10,12,|11,13,").byte(1).bytes());
    layouts()->saveData(4, layoutOf({3, 9}, {{10, 11}, {12, 13}}));
    // The count is still that of the first save, because the second one wrote what was already
    // stored.
    EXPECT_EQ(testing_support::countOf(sent, city_cmd::SAVE_MAP), 1);
}

// ---- the server's layouts ----

TEST_F(BaseLayoutsTest, TheServersLayoutsOfACampAreStoredInItsSlots) {
    // The closing byte 1 names the camp, and its three texts go to slots 3, 4 and 5 in order.
    // "1,2,|5,9,|6,6," puts building 1 at (5, 6) and building 2 at (9, 6).
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(
        city_cmd::GET_MAP_DATA, 0, Body().str("1,2,|5,9,|6,6,").str("no bars").str("3,|50,|4,").byte(1))));
    EXPECT_EQ(layouts()->getCacheData(3), layoutOf({1, 2}, {{5, 6}, {9, 6}}));
    EXPECT_FALSE(layouts()->hasStored(4)) << "a text without three parts";
    // Stored as the server has it, but a place off the grid cannot be used.
    placeFootprint(3, "BAR_1", 4, 4, 3, 3);
    // The city now holds exactly the one building this layout names, so nothing is left without a
    // place and the refusal comes from x 50 alone.
    EXPECT_EQ(layouts()->getCacheData(5), layoutOf({3}, {{50, 4}}));
    EXPECT_FALSE(layouts()->checkValidMap(layouts()->getCacheData(5), BaseLayouts::kMainCamp));

    // The count is taken after the first reply so that only the second one, with camp 7, is
    // measured.
    const int before = layouts()->sentSaves();
    ASSERT_TRUE(reply_fixtures::deliver(
        wire_bytes::reply(city_cmd::GET_MAP_DATA, 0, Body().str("1,|5,|6,").str("").str("").byte(7))));
    EXPECT_EQ(layouts()->sentSaves(), before) << "a camp that does not exist";
    EXPECT_FALSE(layouts()->hasStored(1));
}

// ---- which layouts can be used ----

TEST_F(BaseLayoutsTest, ALayoutIsUsableWhenEveryBuildingHasAPlaceInsideTheGridOverlappingNone) {
    placeFootprint(1, "BAR_1", 4, 4, 3, 3);
    placeFootprint(2, "AMC_1", 10, 10, 2, 2);
    // Building 1 covers 3 by 3 cells and building 2 covers 2 by 2. At (20, 20) the first takes 20
    // to 22 both ways, so (23, 20) and (23, 23) are free for the second while (22, 22) is taken.
    // At x 42 the first would need cells 42 to 44, which is past the edge.
    const struct {
        const char* name;
        BaseLayout layout;
        bool usable;
    } cases[] = {
        {"apart", layoutOf({1, 2}, {{20, 20}, {23, 20}}), true},
        {"touching corners", layoutOf({1, 2}, {{20, 20}, {23, 23}}), true},
        {"one cell shared", layoutOf({1, 2}, {{20, 20}, {22, 22}}), false},
        {"a building without a place", layoutOf({1}, {{20, 20}}), false},
        {"past the far edge", layoutOf({1, 2}, {{42, 20}, {0, 0}}), false},
        {"before the near edge", layoutOf({1, 2}, {{-1, 20}, {5, 5}}), false},
        {"far outside", layoutOf({1, 2}, {{20, 20}, {2000000, 3}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layouts()->checkValidMap(c.layout, BaseLayouts::kMainCamp), c.usable);
    }
}

// ---- using a layout ----

TEST_F(BaseLayoutsTest, ARefusedUseAppliesTheCampsLayoutInUseAgainAndKeepsItsSlot) {
    RecordingEditor editor;
    // The view keeps being used through this installed pointer to a local object, so it is
    // replaced by null before the test ends.
    LayoutEditorView::install(&editor);
    // Slot 0 is the one in use when nothing has been chosen. It needs a stored layout, since the
    // refusal has to fall back to it.
    store(0, layoutOf({1}, {{4, 4}}));
    store(1, layoutOf({1}, {{20, 20}}));
    // The layout is applied at once, without waiting for the server; the answer only confirms it
    // or takes it back.
    ASSERT_TRUE(layouts()->useMap(1, true));
    EXPECT_EQ(testing_support::countOf(sent, city_cmd::EDIT_MAP), 1);
    answer(city_cmd::EDIT_MAP, 33);
    // Slot 1 comes from the use itself, slot 0 from the refusal with code 33.
    EXPECT_EQ(editor.applied, (std::vector<int>{1, 0}));
    EXPECT_EQ(editor.appliedIds.back(), std::vector<int>{1});
    EXPECT_EQ(layouts()->curMainSlot(), 0);
    EXPECT_EQ(storedInt(BaseLayouts::kCurMainKey), -1) << "nothing stored for the slot in use";
    EXPECT_EQ(editor.listClosed, 1);
    LayoutEditorView::install(nullptr);
}

TEST_F(BaseLayoutsTest, TwoUsesInFlightAreAnsweredInTheOrderTheyWereSent) {
    RecordingEditor editor;
    LayoutEditorView::install(&editor);
    // The places differ by slot, x being 4, 8 and 12, so that no two stored layouts are equal.
    for (int slot : {0, 1, 2}) store(slot, layoutOf({1}, {{4 + 4 * slot, 4}}));
    layouts()->useMap(1, true);
    layouts()->useMap(2, true);
    // Both uses wait in a queue. The answers carry no slot, so their order is the only thing that
    // links an answer to its use.
    ASSERT_EQ(layouts()->pendingUses().size(), 2u);
    answer(city_cmd::EDIT_MAP, 0);
    EXPECT_EQ(layouts()->curMainSlot(), 1) << "the first answer is the first use's";
    answer(city_cmd::EDIT_MAP, 33);
    EXPECT_EQ(layouts()->curMainSlot(), 1) << "the second use was refused";
    // After the refusal the layout applied again is slot 1, which the first answer had just
    // confirmed, and not slot 0, which was in use when the second request was sent.
    EXPECT_EQ(editor.applied, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(layouts()->pendingUses().empty());
    // An answer that no use waits for changes nothing.
    answer(city_cmd::EDIT_MAP, 0);
    EXPECT_EQ(layouts()->curMainSlot(), 1);
    EXPECT_EQ(editor.applied.size(), 3u);
    LayoutEditorView::install(nullptr);
}

TEST_F(BaseLayoutsTest, AWarBaseUsedFromTheOwnCityIsAnsweredBy15006AndTheEditorPutsTheCityBack) {
    RecordingEditor editor;
    LayoutEditorView::install(&editor);
    store(4, layoutOf({1}, {{4, 4}}));
    // Slot 4 belongs to the war camp, so the city on screen must not keep its places: the editor
    // is cancelled and not finished.
    layouts()->useMap(4, true);
    EXPECT_EQ(editor.cancelled, 1);
    EXPECT_EQ(editor.finished, 0);
    answer(clan_war_cmd::EDIT_MAP, 0);
    // The war slot is kept in the numbering that runs over both camps, so it is 4 and not 1, and
    // the main camp's slot does not move.
    EXPECT_EQ(layouts()->curClanSlot(), 4);
    EXPECT_EQ(layouts()->curMainSlot(), 0);
    EXPECT_EQ(editor.listClosed, 0) << "the cancelled editor reopens the list itself";
    LayoutEditorView::install(nullptr);
}

// ---- the editor's tray ----

class LayoutTray : public BaseLayoutsTest {
protected:
    void SetUp() override {
        BaseLayoutsTest::SetUp();
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        ASSERT_NE(map, nullptr);
    }
    // The footprint alone is enough for checkValidMap; addToMapLogic also enters the object into
    // the map's cells, which at() reads.
    MapObject* placed(int id, const char* code, int x, int y, int size) {
        MapObject* o = placeFootprint(id, code, x, y, size, size);
        o->addToMapLogic();
        return o;
    }
    MapObject* at(int x, int y) const { return map->getIsoObj(x, y); }
    CityMap* map = nullptr;
};

TEST_F(LayoutTray, ARefusedBuildingGoesToTheTrayWithoutClearingCellsOfAnother) {
    // In the city's order: the camp moves onto a corner of the barracks' old cells, the hall
    // stays, and the barracks' stored place is on the hall.
    MapObject* camp = placed(2, "AMC_1", 30, 30, 3);
    MapObject* hall = placed(3, "TOW_1", 20, 20, 3);
    MapObject* barracks = placed(1, "BAR_1", 10, 10, 3);
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    editor->startSortMode(1, {2, 3, 1}, {{12, 12}, {20, 20}, {21, 21}});
    // The camp now covers 12 to 14 both ways, and (12, 12) was also the last corner of the
    // barracks' old cells, 10 to 12. Clearing those cells for the barracks must leave this one to
    // the camp.
    EXPECT_EQ(at(12, 12), camp);
    EXPECT_EQ(at(14, 14), camp);
    EXPECT_EQ(at(20, 20), hall);
    // The barracks' place (21, 21) lies on the hall, which covers 20 to 22.
    EXPECT_TRUE(SortBuildingGUI::isInQueue(barracks));
    // The old cells that nobody else took are free again.
    EXPECT_EQ(at(10, 10), nullptr);
    EXPECT_EQ(editor->countOf("BAR_1", 1), 1);
    EXPECT_EQ(editor->getGroupCount(), 1);
    editor->finishSort();
}

TEST_F(LayoutTray, OfTwoBuildingsWithOverlappingPlacesTheLaterOneInTheListWaitsInTheTray) {
    MapObject* first = placed(1, "AMC_1", 4, 4, 3);
    MapObject* second = placed(2, "AMC_1", 10, 4, 3);
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    // The city's order decides, not the layout's.
    editor->startSortMode(1, {2, 1}, {{21, 21}, {20, 20}});
    // The two places share the cells 21 and 22 both ways. The layout lists building 2 first, yet
    // building 1, which was put into the city first, gets its place.
    EXPECT_EQ(at(20, 20), first);
    EXPECT_TRUE(SortBuildingGUI::isInQueue(second));
    EXPECT_EQ(editor->groups().size(), 1u);
    editor->finishSort();
}

TEST_F(LayoutTray, ABuildingLeavesTheTrayOnlyWhenTheFingerGoesUpOutOfIt) {
    placed(1, "AMC_1", 4, 4, 3);
    MapObject* waiting = placed(2, "BAR_1", 10, 4, 3);
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    // The layout names only building 1, so building 2 has no place and starts in the tray.
    editor->startSortMode(1, {1}, {{4, 4}});
    editor->showTray();
    ASSERT_TRUE(SortBuildingGUI::isInQueue(waiting));
    // Looks the slot up afresh on each call, so no pointer into the tray is held while it changes;
    // a missing strip or slot counts as not shown.
    const auto slotShown = [&] {
        CustomExt::UIWidget* strip = layout_widgets::find(editor->getTrayRoot(), "scrollview");
        const engine::Node* slot = strip ? strip->getRenderer()->getChildByName("tray_slot_0", true) : nullptr;
        return slot && slot->isVisible();
    };
    EXPECT_TRUE(slotShown());
    editor->trayTouchBegan();
    editor->pressSlot(2);
    // The result tells whether the move took the building out. Both moves have y 110; x 50 is
    // still inside the tray, x 130 is not.
    EXPECT_FALSE(editor->trayTouchMoved(50, 110)) << "sideways inside the tray scrolls it";
    EXPECT_TRUE(SortBuildingGUI::isInQueue(waiting));
    EXPECT_TRUE(editor->trayTouchMoved(130, 110));
    EXPECT_FALSE(SortBuildingGUI::isInQueue(waiting));
    // The building that leaves becomes the selected one.
    EXPECT_EQ(map->getSelectedBuilding(), waiting);
    EXPECT_EQ(editor->getGroupCount(), 0);
    EXPECT_FALSE(slotShown());
    // The selected-object bar puts it back, and the tray shows it again.
    waiting->putToQueueEdit(nullptr, 32);
    EXPECT_TRUE(SortBuildingGUI::isInQueue(waiting));
    EXPECT_TRUE(slotShown());
    EXPECT_EQ(editor->countOf("BAR_1", 1), 1);
    editor->finishSort();
}

TEST_F(LayoutTray, TheLayoutInUseIsNotSavedWithABuildingLeftInTheTray) {
    placed(1, "AMC_1", 4, 4, 3);
    placed(2, "BAR_1", 10, 4, 3);
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    // Slot 0 is the layout in use, and building 2 has no place in the one given here.
    editor->startSortMode(0, {1}, {{4, 4}});
    EXPECT_FALSE(editor->doSaveMap());
    EXPECT_EQ(testing_support::noticeTexts(), std::vector<std::string>{localizedText("MAP_IN_USE_CANT_SAVE")});
    EXPECT_TRUE(GameDataMgr::isEditMode) << "the editor stays open";
    EXPECT_EQ(editor->getSlot(), 0);
    EXPECT_EQ(testing_support::countOf(sent, city_cmd::SAVE_MAP), 0);
    editor->finishSort();

    // Another slot may keep buildings in the tray.
    editor->startSortMode(2, {1}, {{4, 4}});
    EXPECT_TRUE(editor->doSaveMap());
    // The saved layout holds only the building standing on the map; the one in the tray is left
    // out without stopping the save.
    EXPECT_EQ(layouts()->getCacheData(2), layoutOf({1}, {{4, 4}}));
    EXPECT_EQ(testing_support::countOf(sent, city_cmd::SAVE_MAP), 1);
    EXPECT_FALSE(GameDataMgr::isEditMode);
}

TEST_F(LayoutTray, RemoveAllAsksFirstAndThenPutsEveryBuildingIntoTheTray) {
    placed(1, "AMC_1", 4, 4, 3);
    placed(2, "BAR_1", 10, 4, 3);
    placed(3, "OBS_1", 20, 4, 2);
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    editor->startSortMode(1, {1, 2, 3}, {{4, 4}, {10, 4}, {20, 4}});
    editor->showTray();
    ASSERT_NE(editor->getTrayRoot(), nullptr);
    fr::Button* removeAll = layout_widgets::hostedButton(editor->getTrayRoot(), "remove_all");
    ASSERT_NE(removeAll, nullptr);
    removeAll->sendActionsForControlEvents(32);
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    EXPECT_TRUE(box.showing);
    EXPECT_EQ(box.text, localizedText("REMOVE_ALL_BUILDING"));
    EXPECT_EQ(editor->getGroupCount(), 0) << "nothing moves before the answer";
    ASSERT_TRUE(testing_support::tapMessageBoxAccept());
    // The answer to the box takes effect while the stage runs, so some time has to pass before the
    // tray is counted.
    runFor(1);
    // Equal buildings share a group, and these two have different codes, so two groups result; the
    // obstacle adds none.
    EXPECT_EQ(editor->getGroupCount(), 2);
    EXPECT_EQ(editor->countOf("AMC_1", 1) + editor->countOf("BAR_1", 1), 2);
    EXPECT_EQ(at(20, 4)->id, 3) << "an obstacle stays where it is";
    editor->finishSort();
}

TEST_F(LayoutTray, ADefencesModeAndDirectionAreKeptPerLayout) {
    const struct {
        const char* code;
        bool kept;
    } cases[] = {{"DEF_6", true}, {"DEF_11", true}, {"TRA_7", true}, {"DEF_1", false}, {"TRA_1", false}};
    for (const auto& c : cases) EXPECT_EQ(SortBuildingGUI::needSaveMode(c.code), c.kept) << c.code;
    // Reading has a side effect: when nothing is stored for this layout and building, the given
    // direction is written and returned.
    EXPECT_EQ(SortBuildingGUI::getXDirect(1, 9, "DEF_11", 3), 3) << "none stored: the given one, now stored";
    SortBuildingGUI::changeDirect(1, 9, 6);
    EXPECT_EQ(SortBuildingGUI::getXDirect(1, 9, "DEF_11", 3), 6);
    // The entry belongs to layout and building together, so building 9 in layout 2 does not see
    // the 6 stored for layout 1.
    EXPECT_EQ(SortBuildingGUI::getXDirect(2, 9, "DEF_11", 1), 1) << "another layout's own";
    SortBuildingGUI::changeMode(1, 9, "DEF_11_B", 6);
    EXPECT_EQ(SortBuildingGUI::getXMode(1, 9, "DEF_11", 6), "DEF_11_B");
}

// ---- the list ----

TEST_F(LayoutTray, TheListCopiesAOneBuildingLayoutButNeverOntoASlotInUse) {
    // No layout is stored beforehand, so what the copy later writes to slot 1 is the city as it
    // stands, one building at (4, 4).
    placed(1, "AMC_1", 4, 4, 3);
    ListMapBuildingGUI::startWithCityMode(true);
    ListMapBuildingGUI* list = ListMapBuildingGUI::getCurInstance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSelectedSlot(), 0);
    fr::Button* copy = layout_widgets::hostedButton(list->getRoot(), "copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled()) << "one building is enough to copy";
    EXPECT_TRUE(list->isUseEnabled());
    copy->sendActionsForControlEvents(32);
    ASSERT_TRUE(list->isCopyMode());
    // In copy mode a selection names the target. Slot 0 is in use and is refused, and the mode
    // stays on so that another target can be picked.
    list->selectMap(0, true);
    EXPECT_EQ(testing_support::noticeTexts(), std::vector<std::string>{localizedText("CANT_COPY_TO_CUR_MAP")});
    EXPECT_TRUE(list->isCopyMode());
    EXPECT_FALSE(layouts()->hasStored(1));
    list->selectMap(1, true);
    EXPECT_FALSE(list->isCopyMode());
    EXPECT_EQ(layouts()->getCacheData(1), layoutOf({1}, {{4, 4}}));
    // One packet in total, so the refused attempt sent nothing.
    EXPECT_EQ(testing_support::countOf(sent, city_cmd::SAVE_MAP), 1);
}

TEST_F(LayoutTray, TheWarCampTabStaysShutWithoutAClanOrOnTheBattleDay) {
    ListMapBuildingGUI::startWithCityMode(false);
    ListMapBuildingGUI* list = ListMapBuildingGUI::getCurInstance();
    ASSERT_NE(list, nullptr);
    // A clan id of 0 means no clan, which alone keeps the tab shut.
    GameDataMgr::getInstance()->myInfo.clan.id = 0;
    list->showClanCamp();
    EXPECT_EQ(ListMapBuildingGUI::campMode, 0);
    GameDataMgr::getInstance()->myInfo.clan.id = 12;
    ClanWarMgr* war = ClanWarMgr::getInstance();
    war->setWeekDay(war->attackDate); // the battle day
    // With a clan, it is the attack day together with an opponent that shuts the tab. Setting the
    // opponent to -1 below opens it although the day is unchanged.
    ClanWarMgr::getInstance()->setOpponentClanId(40);
    list->showClanCamp();
    EXPECT_EQ(ListMapBuildingGUI::campMode, 0);
    ClanWarMgr::getInstance()->setOpponentClanId(-1);
    list->showClanCamp();
    EXPECT_EQ(ListMapBuildingGUI::campMode, 1);
    // Slot 3 is the first of the war camp's slots.
    EXPECT_EQ(list->getSelectedSlot(), 3);
}

} // namespace
