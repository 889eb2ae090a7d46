// The attack screen on the city screen: the single-player progress (current point, stars, loot,
// attack button, map scroll), the search button (shield question, shortfall offer, one search
// per tap while the clouds close) and point names filled from a localised template.
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/DialogStage.h"
#include "support/WireBytes.h"
#include "engine/base/Director.h"
#include "engine/textures/TextureCache.h"
#include "widgets/UILabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Written into the copied json/BuildCap.json by SetUp. The star totals below depend on it too:
// three stars for each of 50 points give the 150 in "7/150".
constexpr int kConfiguredPoints = 50;
// Given to the player in SetUp. kSearchCost is the price for this level, so change the two
// together.
constexpr int kTownHall = 1;
constexpr int kSearchCost = 10; // json/FindPrice.json at town-hall level 1

// Reads from the source tree, not from the copies a test has changed. A file that cannot be opened
// gives an empty string and no error, so a wrong path shows up later, where the caller looks for
// something in the text.
std::string sampleText(const std::string& relative) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A null label becomes a visible text, so a failed lookup or dynamic_cast shows as a mismatch in
// the assertion instead of crashing the test.
std::string textOf(const CustomExt::UILabel* label) { return label ? label->getStringValue() : "<no label>"; }

// Builds one played point as the player's data stores it. The point number fills slots 0 and 2,
// the stars slot 1, and the loot still stored there slots 3 and 4.
PointMapStruct record(int point, int stars, int gold, int elixir) {
    PointMapStruct p;
    p.values[0] = point;
    p.values[1] = stars;
    p.values[2] = point;
    p.values[3] = gold;
    p.values[4] = elixir;
    return p;
}

// Fixture for the tests below. They put progress, gold and shield into GameDataMgr, drive the
// screen through its click handler or through real taps, let frames pass with step(), and then
// read the labels, the game state and the packets the observer noted in sent and searchBodies.
class FindMatchTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The sample pack with a map of 50 points, and an English table this test may change.
        useOwnResources();
        for (const char* part : {"json", "tarn_gui", "common"}) copySampleResource(part);
        // Turns the sample's 3 points into 50. The text searched for must match the file exactly:
        // if it is missing, find gives npos and replace throws. The changed file has to be written
        // before JsonMgr::init() below reads it.
        std::string caps = sampleText("json/BuildCap.json");
        const std::string three = "\"singlePlayerMap\": 3";
        caps.replace(caps.find(three), three.size(), "\"singlePlayerMap\": " + std::to_string(kConfiguredPoints));
        writeResource("json/BuildCap.json", caps);
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        // Notes the id of each packet, but keeps the body for GET_BATTLE_INFO alone, so
        // searchBodies holds one entry per search in the order sent. It captures this, which is
        // why TearDown has to take it away.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back(p.getCommandId());
            if (p.getCommandId() == battle_cmd::GET_BATTLE_INFO)
                searchBodies.emplace_back(p.getData(), p.getData() + p.getSize());
        };
        ServerCommunication::getInstance();
        JsonMgr::getInstance()->init();
        data = GameDataMgr::getInstance();
        // Set before the screen is used, because the price of a search depends on the town-hall
        // level.
        data->myInfo.townHallLevel = kTownHall;
        MapMgr::getInstance()->initMap();
        // Pictures load only through the cache: the layouts' buttons get their sizes, and a
        // finger can find them.
        engine::TextureCache::getInstance();
        city = CityMgr::getInstance();
        city->init();
        screenOf = CityScreens::getInstance()->getGuiFindMatch();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use screenOf
        // and its map without checking them again.
        ASSERT_NE(screenOf, nullptr);
        ASSERT_NE(screenOf->getMap(), nullptr) << "the single-player layout is read";
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that no packet sent from then on reaches a
        // fixture that is going away.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Counts the packets with this id since sent was last cleared; each comparison adds 0 or 1.
    // Tests that loop over cases clear sent first, or earlier cases would be counted again.
    int count(int command) const {
        int n = 0;
        for (int c : sent) n += c == command;
        return n;
    }
    // Puts the player's progress in place and lets the screen read it. Both values must be stored
    // before loadSingleMap(), which works from them. The highest point is passed on unclamped, so
    // a case can go beyond the configured 50.
    void progress(int highest, std::vector<PointMapStruct> points) {
        data->singleMapFirstValue = highest;
        data->saveMapPoint(points);
        screenOf->loadSingleMap();
    }
    // A tap on the search button as the button hands it over.
    void tapSearch() { screenOf->onButtonClick(screenOf->getSearchButton(), 0); }
    // The position within the button's parent. The tests compare it directly with a point widget's
    // position, without converting either one.
    engine::Vec2 attackButtonAt() const { return screenOf->getAttackButton()->getPosition(); }

    GameDataMgr* data = nullptr;
    CityMgr* city = nullptr;
    GuiFindMatch* screenOf = nullptr;
    // Command ids in the order sent, whatever the command.
    std::vector<int> sent;
    // Raw bodies of the searches, compared byte for byte with what wire_bytes::Body builds.
    std::vector<std::vector<char>> searchBodies;
};

TEST_F(FindMatchTest, TheCitysAttackButtonAtTheBottomLeftOpensTheScreen) {
    CityGuiLeft* left = CityScreens::getInstance()->getCityGuiLeft();
    fr::Button* attack = left->getAttackButton();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getName(), CityGuiLeft::kAttackButtonName);
    bool inThePart = false;
    // Climbs from the button to the root and looks for left->buttons on the way, so the button may
    // sit at whatever depth inside that part.
    for (const engine::Node* n = attack; n; n = n->getParent()) inThePart = inThePart || n == left->buttons;
    EXPECT_TRUE(inThePart);
    // The button's middle in world coordinates, since its own position only counts within its
    // parent. Bottom left here means within the first quarter of the visible width and height.
    const engine::Vec2 centre = attack->convertToWorldSpace(
        engine::Vec2(attack->getContentSize().width / 2, attack->getContentSize().height / 2));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_LT(centre.x, visible.width / 4);
    EXPECT_LT(centre.y, visible.height / 4);
    EXPECT_FALSE(screenOf->isVisible());
    // An army to attack with: without one the button asks for troops instead.
    data->troopList = {{"ARM_1", 5, 1}};
    step(1.f / 60);
    tapNode(attack);
    EXPECT_TRUE(screenOf->isVisible());
    EXPECT_EQ(screenOf->getSearchCost(), kSearchCost);
}

TEST_F(FindMatchTest, TheMapStandsRightOfTheSearchHalfWithinTheScreen) {
    // Over the search button the map's scroll view would take its taps.
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    fr::Button* search = screenOf->getSearchButton();
    // An empty Vec2 is the node's own bottom-left corner, so this and the next line compare left
    // edges in the same world coordinates.
    const engine::Vec2 button = search->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 mapLeft = screenOf->getMap()->convertToWorldSpace(engine::Vec2());
    EXPECT_LT(button.x, mapLeft.x);
    const engine::Vec2 mapRight =
        screenOf->getMap()->convertToWorldSpace(engine::Vec2(screenOf->getMap()->getContentSize().width, 0));
    // The two checks together pin the map's right edge to the screen's right edge, with half a
    // unit of room for rounding.
    EXPECT_LE(mapRight.x, w + 0.5f);
    EXPECT_GT(mapRight.x, w - 0.5f);
}

TEST_F(FindMatchTest, TheProgressSetsTheCurrentPointTheStarTotalTheLootAndTheAttackButton) {
    struct Case {
        const char* name;
        int highest;
        std::vector<PointMapStruct> points;
        int current;       // after clamping to the configured points
        std::string stars; // the star total
        std::string gold;  // the loot shown
        // Also the value expected for the button being visible and enabled: with no point to
        // attack it is hidden and disabled as well as unmoved.
        bool attackMoves;  // onto the current point
    };
    // The star total adds up the records: 3 + 3 + 1 = 7 of 50 * 3 = 150. The gold is that of the
    // current point, which has no record yet: in the last case point 2 shows its configured 1,000
    // and not the 5 stored for point 1, while points 4 and 50 show 0.
    const std::vector<Case> cases = {
        {"nothing played: no loot, the button stays", 0, {}, 0, "0/150", "", false},
        {"beyond the configured points", 60, {}, kConfiguredPoints, "0/150", "0", true},
        {"7 stars of three points played",
         4,
         {record(1, 3, 0, 0), record(2, 3, 10, 20), record(3, 1, 300, 400)},
         4,
         "7/150",
         "0",
         true},
        {"the current point's own loot comes from the configuration",
         2,
         {record(1, 2, 5, 6)},
         2,
         "2/150",
         "1,000",
         true},
    };
    ASSERT_NE(screenOf->getAttackButton(), nullptr);
    // Taken before the first case moves the button, so that "stays" can be checked against the
    // place the layout gave it.
    const engine::Vec2 layoutPlace = attackButtonAt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case the same start: attack point 1, the layout's place and an empty gold
        // label. Without it a case could pass on what the one before left behind. setPosition
        // comes second so that it has the last word on where the button stands.
        screenOf->setAttackButtonPosition(1);
        screenOf->getAttackButton()->setPosition(layoutPlace);
        screenOf->getGoldLabel()->setText("");
        progress(c.highest, c.points);
        EXPECT_EQ(screenOf->getPointCount(), kConfiguredPoints);
        EXPECT_EQ(screenOf->getCurrentPoint(), c.current);
        EXPECT_EQ(textOf(screenOf->getStarLabel()), c.stars);
        EXPECT_EQ(textOf(screenOf->getGoldLabel()), c.gold);
        // The layout's widget only hosts the button that takes clicks. Visibility is checked on
        // the widget, the enabled state on the hosted button, and a click has to be handed over
        // with the hosted one.
        fr::Button* attack = dynamic_cast<fr::Button*>(screenOf->getAttackButton()->hostedNode);
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(screenOf->getAttackButton()->isVisible(), c.attackMoves);
        EXPECT_EQ(attack->isEnabled(), c.attackMoves);
        if (c.attackMoves) {
            EXPECT_EQ(screenOf->getAttackPoint(), c.current);
            // The attack button hangs kAttackButtonDrop below its point, in the same column.
            const engine::Vec2 point = screenOf->getPointWidget(c.current)->getPosition();
            EXPECT_FLOAT_EQ(attackButtonAt().x, point.x);
            EXPECT_FLOAT_EQ(attackButtonAt().y, point.y - GuiFindMatch::kAttackButtonDrop);
        } else {
            EXPECT_EQ(attackButtonAt(), layoutPlace);
            // No point to attack: a tap must not turn into a free player search.
            sent.clear();
            screenOf->show();
            screenOf->onButtonClick(attack, 0);
            // 90 frames are a second and a half, the same wait after which the other tests see
            // their request sent. A search wrongly begun by this tap would have shown by now.
            step(1.f / 60, 90);
            EXPECT_EQ(count(battle_cmd::GET_BATTLE_INFO), 0);
            EXPECT_FALSE(MatchSearch::getInstance()->isWaiting());
            EXPECT_FALSE(screenOf->isBusy());
            screenOf->hide();
        }
    }
}

TEST_F(FindMatchTest, APointTapShowsItsLootAndMovesTheAttackButtonOnlyWithinTheReachedPoints) {
    progress(3, {record(1, 3, 11, 12), record(2, 1, 21, 22)});
    struct Case {
        int point;
        std::string gold, elixir;
        int attackPoint;
    };
    // Played points show what is still stored; later ones the configuration's loot (point 2 of
    // the sample is 1000 / 800) and leave the button where it was.
    const std::vector<Case> cases = {
        {1, "11", "12", 1}, {2, "21", "22", 2}, {3, "1,500", "1,200", 3}, {2, "21", "22", 2}, {9, "0", "0", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        fr::Button* button = screenOf->getPointButton(c.point);
        ASSERT_NE(button, nullptr);
        // Called directly instead of with a finger, so that point 9 gets its click although it
        // lies beyond the reached points.
        screenOf->onButtonClick(button, 0);
        EXPECT_EQ(textOf(screenOf->getGoldLabel()), c.gold);
        EXPECT_EQ(textOf(screenOf->getElixirLabel()), c.elixir);
        EXPECT_EQ(screenOf->getAttackPoint(), c.attackPoint);
    }
}

TEST_F(FindMatchTest, ReachedPointsOpenWithTheirStarsAndTheCurrentPointWithNone) {
    // Four played points with 0 to 3 stars, and point 5 as the current one without a record. Point
    // 6 is the first one out of reach.
    progress(5, {record(1, 0, 0, 0), record(2, 1, 0, 0), record(3, 2, 0, 0), record(4, 3, 0, 0)});
    struct Case {
        int point;
        bool enabled;
        std::string stars; // star1..3 then bgStar1..3, 1 shown
    };
    // A played point shows its three background stars even with none earned, so "100111" is one
    // star of three. The current point and the unreached one show neither kind and differ only in
    // being enabled.
    const std::vector<Case> cases = {
        {1, true, "000111"}, {2, true, "100111"}, {3, true, "110111"},
        {4, true, "111111"}, {5, true, "000000"}, {6, false, "000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(screenOf->getPointButton(c.point)->isEnabled(), c.enabled);
        // One digit per star in the order of the names below, so a mismatch shows at once which
        // star is wrong.
        std::string shown;
        for (const char* name : {"star1", "star2", "star3", "bgStar1", "bgStar2", "bgStar3"}) {
            CustomExt::UIWidget* star = screenOf->getPointWidget(c.point)->getChildByName(name);
            ASSERT_NE(star, nullptr) << name;
            shown += star->isVisible() ? '1' : '0';
        }
        EXPECT_EQ(shown, c.stars);
    }
}

TEST_F(FindMatchTest, ForgettingThePlayersProgressClearsTheMapOfItsPoints) {
    // Another account logs in: what the last one reached must not stay on the screen.
    progress(4, {record(1, 3, 0, 0), record(2, 2, 0, 0), record(3, 1, 0, 0)});
    // Makes sure there is something to clear, or the checks after the reset would hold for a map
    // that had never been filled.
    ASSERT_TRUE(screenOf->getPointButton(2)->isEnabled());
    // The only call made here: the test does not reload the screen itself, so resetting the data
    // has to reach the screen too.
    data->resetSingleData();
    EXPECT_TRUE(data->mapPoints.empty());
    EXPECT_TRUE(screenOf->getPoints().empty());
    EXPECT_EQ(screenOf->getCurrentPoint(), 0);
    EXPECT_EQ(screenOf->getAttackPoint(), 0);
    EXPECT_FALSE(screenOf->getAttackButton()->isVisible());
    // Point 4 has no record but was open as the current point, so it has to close along with the
    // three played ones.
    for (int point : {1, 2, 3, 4}) {
        SCOPED_TRACE(point);
        EXPECT_FALSE(screenOf->getPointButton(point)->isEnabled());
        for (const char* name : {"star1", "star2", "star3", "bgStar1", "bgStar2", "bgStar3"})
            EXPECT_FALSE(screenOf->getPointWidget(point)->getChildByName(name)->isVisible()) << name;
    }
}

TEST_F(FindMatchTest, ShowingScrollsTheCurrentPointToMidHeightWithinTheMap) {
    const float h = engine::Director::getInstance()->getVisibleSize().height;
    // The furthest the map may scroll, in scaled units because the widget positions it is compared
    // with are scaled too.
    const float highest = GuiFindMatch::kMaxMapOffset * static_cast<float>(MapMgr::scale);
    struct Case {
        const char* name;
        int current;
        float offset; // the inner container stands at -offset; NAN: the point's own
    };
    const std::vector<Case> cases = {
        {"near the top: clamped", kConfiguredPoints, highest},
        {"near the bottom: clamped", 1, 0.f},
        {"in between: mid-height", 20, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress(c.current, {});
        screenOf->show();
        const float y = screenOf->getPointWidget(c.current)->getPositionY();
        // To bring a point to mid-height the map moves down by the point's height less half the
        // screen's. On a screen 640 high, a point at 900 would need 260, and the inner container
        // would stand at -260. NAN is tested with isnan because it compares unequal even to
        // itself.
        const float expected = std::isnan(c.offset) ? y - h / 2 : c.offset;
        if (std::isnan(c.offset)) {
            // These guards check the layout, not the scrolling: the middle case must need no
            // clamping and the other two must really go past a limit. Otherwise a layout change
            // could leave a case testing nothing.
            ASSERT_GT(expected, 0.f);
            ASSERT_LT(expected, highest);
        } else {
            ASSERT_TRUE(c.offset == 0.f ? y - h / 2 < 0.f : y - h / 2 > highest) << "the layout reaches the limit";
        }
        // The container moves the opposite way to the offset. For the bottom case this is -0,
        // which compares equal to 0.
        EXPECT_FLOAT_EQ(screenOf->getMap()->getInnerContainer()->getPositionY(), -expected);
        EXPECT_TRUE(screenOf->isVisible());
        screenOf->hide();
    }
}

TEST_F(FindMatchTest, TheSearchButtonAsksAboutAShieldOffersTheShortfallOrPaysAndSearches) {
    struct Case {
        const char* name;
        long long shieldFromNow;
        int gold;
        const char* dialogText; // the box's text, "" for none
        bool buyOffer;
        bool searching; // paid, clouds closing, 9001 once they meet
        bool decline;   // the shield question closed without going on
        bool shownAfter;
    };
    // A shield counts only while its end lies ahead, so one ending exactly now asks nothing. Both
    // shield cases have gold enough, so it is the shield alone that stops them; the last case has
    // 9 gold against a price of 10.
    const std::vector<Case> cases = {
        {"the shield ends exactly now", 0, kSearchCost, "", false, true, false, false},
        {"no shield at all", -1000, kSearchCost + 5, "", false, true, false, false},
        {"a shield still running", 100, kSearchCost, "NOTIFY_SHIELD_MSG", false, false, false, true},
        {"a shield kept: the question declined closes the screen", 100, kSearchCost, "NOTIFY_SHIELD_MSG", false, false,
         true, false},
        {"gold one short", 0, kSearchCost - 1, "", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialogs and the search are singletons. They are dropped so that whatever
        // getCurInstance() returns after the tap was made by this case, and so that gold paid
        // earlier is not counted.
        CustomDialog::destroyInstance();
        BuyResDialog::destroyInstance();
        MatchSearch::destroyInstance();
        sent.clear();
        // A case that searched left the clouds closed. They get a second of frames to open before
        // the next tap.
        CityScreens::getInstance()->getLoadingGui()->openCloud();
        step(1.f / 60, 60);
        data->myInfo.gold = c.gold;
        // The end is an absolute time, so it is worked out anew in each case from the current one.
        data->myInfo.shieldEndTime = Utility::getCurTime() + c.shieldFromNow;
        screenOf->show();
        tapSearch();
        step(1.f / 60, 60);
        CustomDialog* box = CustomDialog::getCurInstance();
        // The box counts as the shield question only when there is no purchase offer, so the two
        // outcomes cannot be mistaken for each other.
        const bool boxUp = box && box->isVisible() && CustomDialog::isShowing() && !BuyResDialog::getCurInstance();
        EXPECT_EQ(boxUp ? box->getText() : "", c.dialogText[0] ? localizedText(c.dialogText) : "");
        BuyResDialog* offer = BuyResDialog::getCurInstance();
        EXPECT_EQ(offer && offer->isVisible(), c.buyOffer);
        EXPECT_EQ(count(battle_cmd::GET_BATTLE_INFO), c.searching ? 1 : 0);
        // A search takes the price at once: 10 becomes 0 and 15 becomes 5. In the other cases the
        // gold is untouched.
        EXPECT_EQ(data->myInfo.gold, c.searching ? c.gold - kSearchCost : c.gold);
        EXPECT_EQ(MatchSearch::getInstance()->getGoldPaid(), c.searching ? kSearchCost : 0);
        EXPECT_EQ(GameDataMgr::gameState, c.searching ? 1 : 0);
        EXPECT_EQ(screenOf->isBusy(), c.searching);
        // Closing the question with its close button must neither search nor pay, and it takes the
        // attack screen away as well, which the shownAfter check below confirms.
        if (c.decline) {
            ASSERT_TRUE(boxUp);
            ASSERT_NE(box->getCloseButton(), nullptr);
            box->close(box->getCloseButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            step(1.f / 60, 60);
            EXPECT_FALSE(CustomDialog::isShowing());
            EXPECT_EQ(count(battle_cmd::GET_BATTLE_INFO), 0);
            EXPECT_EQ(data->myInfo.gold, c.gold);
        }
        EXPECT_EQ(screenOf->isVisible(), c.shownAfter);
        if (c.searching) {
            EXPECT_FALSE(screenOf->isVisible());
            // Ends the search under way and puts the city back to state 0, because the next case
            // expects the game state to be 0 if nothing is searched.
            MatchSearch::getInstance()->onConnectionLost();
            city->setState(0);
        }
    }
}

TEST_F(FindMatchTest, ASecondSearchTapWhileTheCloudsCloseDoesNothing) {
    // Enough for three searches, so that a second payment would go through and be seen: one search
    // leaves 20, two would leave 10.
    data->myInfo.gold = 3 * kSearchCost;
    data->myInfo.shieldEndTime = 0;
    screenOf->show();
    tapSearch();
    // The clouds count as closed from the tap on, although the request goes out later. The second
    // tap falls into that gap.
    ASSERT_TRUE(CityScreens::getInstance()->getLoadingGui()->isClosed());
    EXPECT_EQ(count(battle_cmd::GET_BATTLE_INFO), 0) << "sent once the clouds have met";
    tapSearch();
    step(1.f / 60, 90);
    EXPECT_EQ(count(battle_cmd::GET_BATTLE_INFO), 1);
    EXPECT_EQ(data->myInfo.gold, 2 * kSearchCost);
    EXPECT_EQ(MatchSearch::getInstance()->getGoldPaid(), kSearchCost);
}

TEST_F(FindMatchTest, TheAttackButtonAttacksItsPointOnceWithoutPayingAndAsksForTheProgressAgain) {
    progress(3, {record(1, 3, 11, 12), record(2, 1, 21, 22)});
    // More than the price of a search, so a wrong charge would show in the gold.
    data->myInfo.gold = 100;
    data->singleMapLoaded = true;
    // What an earlier paid search left is not this attack's.
    MatchSearch::getInstance()->paid(7);
    screenOf->show();
    // Chooses point 2 while the current point is 3, so the request's body tells the chosen point
    // from the current one.
    screenOf->onButtonClick(screenOf->getPointButton(2), 0);
    fr::Button* attack = dynamic_cast<fr::Button*>(screenOf->getAttackButton()->hostedNode);
    ASSERT_NE(attack, nullptr);
    screenOf->onButtonClick(attack, 0);
    // The second click comes with no frame in between. The screen has to refuse it by its own
    // state, and the count below must still be one.
    screenOf->onButtonClick(attack, 0);
    EXPECT_FALSE(screenOf->isVisible());
    EXPECT_TRUE(CityScreens::getInstance()->getLoadingGui()->isClosed());
    step(1.f / 60, 90);
    ASSERT_EQ(count(battle_cmd::GET_BATTLE_INFO), 1);
    // Map point, scale flag, island.
    EXPECT_EQ(searchBodies.front(), wire_bytes::Body().intv(2).intv(1).intv(0).bytes());
    // An attack on a map point leads to state 5, where a paid player search leads to 1.
    EXPECT_EQ(GameDataMgr::gameState, 5);
    // Cleared by the attack, so the progress is asked for again instead of being taken as loaded.
    EXPECT_FALSE(data->singleMapLoaded);
    EXPECT_EQ(data->myInfo.gold, 100);
    EXPECT_TRUE(MatchSearch::getInstance()->isWaiting());
    EXPECT_EQ(MatchSearch::getInstance()->getGoldPaid(), 0);
}

// The other tests mostly call the click handler themselves. Here tapNode has to find each button,
// so one that is covered, misplaced, hidden or disabled fails here.
TEST_F(FindMatchTest, TheScreensButtonsAnswerAFingerOnThem) {
    struct Case {
        const char* name;
        int point;   // a point button tapped first, 0 for none
        bool attack; // then the attack button
        bool search; // or the search button
        int searches;
        int attackPoint;
        int state; // the game state once the clouds have met
    };
    // Progress is set to 3 for each case, so the attack button stands on 3 unless a point button
    // is tapped first. Moving it alone sends nothing and leaves the state at 0.
    const std::vector<Case> cases = {
        {"the search button pays and searches", 0, false, true, 1, 3, 1},
        {"a point button moves the attack button", 2, false, false, 0, 2, 0},
        {"the attack button attacks its point", 2, true, false, 1, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before left: the waiting search, the city's state, the closed
        // clouds and the noted packets.
        MatchSearch::destroyInstance();
        city->setState(0);
        CityScreens::getInstance()->getLoadingGui()->openCloud();
        step(1.f / 60, 60);
        sent.clear();
        searchBodies.clear();
        data->myInfo.gold = 3 * kSearchCost;
        data->myInfo.shieldEndTime = 0;
        progress(3, {record(1, 3, 11, 12), record(2, 1, 21, 22)});
        screenOf->show();
        step(1.f / 60);
        if (c.point) tapNode(screenOf->getPointButton(c.point));
        EXPECT_EQ(screenOf->getAttackPoint(), c.attackPoint);
        if (c.attack) tapNode(screenOf->getAttackButton()->hostedNode);
        if (c.search) tapNode(screenOf->getSearchButton());
        step(1.f / 60, 90);
        EXPECT_EQ(count(battle_cmd::GET_BATTLE_INFO), c.searches);
        EXPECT_EQ(GameDataMgr::gameState, c.state);
        if (c.attack) {
            ASSERT_EQ(searchBodies.size(), 1u);
            EXPECT_EQ(searchBodies.front(), wire_bytes::Body().intv(c.attackPoint).intv(1).intv(0).bytes());
        }
        // Only a case that sent a search has one to end.
        if (c.searches) MatchSearch::getInstance()->onConnectionLost();
        screenOf->hide();
    }
}

TEST_F(FindMatchTest, APointNameIsFilledByReplacementWhateverElseTheLocalisedTextHolds) {
    // The sample's own line goes: the first definition of a key is the one read.
    std::string table;
    // Copies the table line by line without the sample's entry. rfind from position 0 is a test
    // for a prefix, so a line that merely mentions the key further on is kept.
    std::istringstream sample(sampleText("common/localization_en"));
    for (std::string line; std::getline(sample, line);)
        if (line.rfind("\"SINGLE_MAP_NAME\"", 0) != 0) table += line + "\n";
    // Holds %s and %n besides the %d for the number. A printf-style call would look for arguments
    // that are not there, while plain replacement leaves both as they are.
    table += "\"SINGLE_MAP_NAME\" = \"%s%n Camp %d\";\n";
    writeResource("common/localization_en", table);
    // Read again: a language is loaded when it changes.
    LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    // Proves that the changed table was read, so a failure below is about filling the names and
    // not about loading them.
    ASSERT_EQ(localizedText("SINGLE_MAP_NAME"), "%s%n Camp %d");
    // Writes the point names again, now from the new template.
    screenOf->resetSingleMap();
    for (int point : {1, 7, 50}) {
        SCOPED_TRACE(point);
        auto* name = dynamic_cast<CustomExt::UILabel*>(screenOf->getPointWidget(point)->getChildByName("name"));
        EXPECT_EQ(textOf(name), "%s%n Camp " + std::to_string(point));
    }
}

TEST_F(FindMatchTest, TheRoseEventBoxShowsTheSeedKindTheSeedsLeftAndTheTrophyHint) {
    const long now = Utility::getCurTime();
    // With 12 of 30 seeds counted the box has to show the 18 left, as "18/30".
    EventConfig::roseEventMaxSeed = 30;
    EventConfig::roseEventTrophyRange = 1500;
    data->roseEventFirstValue = 12;
    struct Case {
        const char* name;
        bool running;
        int trophies;
        int seedType; // the reward tile's item, 0 for no tile
        bool hint;    // the trophy hint under it
    };
    // The limit belongs to the lower side: 1500 trophies still give item 6 and the hint, 1501 give
    // item 20 without it.
    const std::vector<Case> cases = {
        {"no event", false, 2000, 0, false},
        {"above the range: the better seeds", true, 1501, 20, false},
        {"exactly the range", true, 1500, 6, true},
        {"below the range", true, 10, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A window around now, or one that has closed.
        EventConfig::roseEventStart = static_cast<int>(now - 100);
        // A closed window runs from 100 to 50 seconds ago, so it is the end time alone that stops
        // the event.
        EventConfig::roseEventEnd = static_cast<int>(c.running ? now + 100 : now - 50);
        data->myInfo.trophies = c.trophies;
        screenOf->show();
        CustomExt::UIWidget* panel = screenOf->getMapRoot()->getChildByName("panel_Event");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), c.running);
        ItemButton* tile = screenOf->getRoseTile();
        // A missing tile counts as type 0, which lets one line check both that there is no tile
        // and which item it shows.
        EXPECT_EQ(tile ? tile->getItem().type : 0, c.seedType);
        if (!c.running) continue;
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getParent(), panel);
        auto* seeds = dynamic_cast<CustomExt::UILabel*>(panel->getChildByName("labelSeed"));
        EXPECT_EQ(textOf(seeds), localizedText("REMAIN") + "18/30");
        EXPECT_EQ(panel->getChildByName("panel_text")->isVisible(), c.hint);
        auto* hint = dynamic_cast<CustomExt::UILabel*>(panel->getChildByName("labelEvent"));
        // The number is filled in even where the hint is hidden, so this holds for the case above
        // the range too.
        EXPECT_NE(textOf(hint).find("1,500"), std::string::npos) << textOf(hint);
        EXPECT_EQ(textOf(hint).find("%s"), std::string::npos);
    }
    // Shown again: one tile, the last one.
    screenOf->show();
    int tiles = 0;
    for (engine::Node* child : screenOf->getMapRoot()->getChildByName("panel_Event")->getChildren())
        tiles += dynamic_cast<ItemButton*>(child) != nullptr;
    EXPECT_EQ(tiles, 1);
}

} // namespace
