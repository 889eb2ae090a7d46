// The city controller on the game screen: the parts it builds and where they stand, what each game
// state shows, hides, resets and loads, the shop over the city, the warning of an attack, the
// tutorial's view and the tabbed window's clan tabs.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/EventConfig.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/WarningGui.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/ServerNotification.h"
#include "Game/GUIs/Friends/FriendGuiBottomRight.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/CityData.h"
#include "support/MessageBoxProbe.h"

#include <string>
#include <vector>

namespace {

// A listed dialog of the game's own kind.
class ListedDialog : public BasePopupDialog, public DialogInstance<ListedDialog> {
public:
    // Starting such a dialog is enough to put it on the controller's popup list: the hiding test
    // adds only a plain node by hand and still expects two entries.
    static ListedDialog* create() { return createDialog<ListedDialog>(); }
};

// Gives each test a freshly fetched controller with its city map, on the screen that the dialog
// stage supplies as `screen`. The checks go through the singletons, chiefly CityScreens, because
// the controller itself does not hand out the panels.
class CityStateTest : public dialog_testing::DialogStage {
protected:
    // The stage comes first, then the map, then the controller's init. The cast is checked with a
    // fatal assertion, so a test body never starts with a null map.
    void SetUp() override {
        DialogStage::SetUp();
        data = GameDataMgr::getInstance();
        MapMgr::getInstance()->initMap();
        city = CityMgr::getInstance();
        city->init();
        map = dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap());
        ASSERT_NE(map, nullptr);
    }

    // What the player sees of the head-up display, one letter per part in this order: top-left
    // (T, lower case t without its buttons), top-centre (C), top-right (R / r), left (L / l: the
    // part stays up and hides its buttons), right (G), chat (H); a dot for a hidden part.
    std::string hud() const {
        std::string out;
        auto part = [&out](const CityGuiButtonPart* p, char shown, char bare) {
            // A missing part and a hidden one both give a dot, so the string alone cannot tell
            // them apart. A visible part gives its capital with buttons and the small letter
            // without: a left part that is up but bare adds 'l'.
            out += !p || !p->isVisible() ? '.' : p->isButtonShown() ? shown : bare;
        };
        part(CityScreens::getInstance()->getCityGUITopLeft(), 'T', 't');
        // Top-centre, right and chat are only asked whether they are visible, and are expected to
        // exist. Call hud() only while the controller's panels are built, not after the controller
        // has been destroyed.
        out += CityScreens::getInstance()->getCityGUITopCenter()->isVisible() ? 'C' : '.';
        part(CityScreens::getInstance()->getCityGUITopRight(), 'R', 'r');
        part(CityScreens::getInstance()->getCityGuiLeft(), 'L', 'l');
        out += CityScreens::getInstance()->getCityGUIRight()->isVisible() ? 'G' : '.';
        out += CityScreens::getInstance()->getChatGui()->isVisible() ? 'H' : '.';
        return out;
    }
    // Goes by the parent, not by visibility: the panel counts as down when there is none or when
    // it has been taken off the game screen.
    bool friendPanelUp() const {
        return CityScreens::getInstance()->getFriendGui() &&
               CityScreens::getInstance()->getFriendGui()->getParent() == screen;
    }

    // A map object of the player's city, held by the player state.
    template <class T> T* addToCity(const std::string& type) {
        // The pointer handed back is only borrowed. The one reference taken here belongs to the
        // player's list, so a caller may set fields on the object but must not release it.
        T* object = engine::create<T>();
        object->type = type;
        object->retain(); // the list takes this reference over
        data->addToList(object);
        return object;
    }

    // Borrowed pointers, set again by SetUp for each test. A test that destroys the controller
    // must fetch `city` anew before using it, as the placement test does.
    GameDataMgr* data = nullptr;
    CityMgr* city = nullptr;
    CityMap* map = nullptr;
};

// Checks the parent, z-order and position of each part against sizes known beforehand. The
// expected places are worked out from the visible size, so the test holds for any resolution.
TEST_F(CityStateTest, BuildsThePartsInTheirCornersOfTheGameScreen) {
    // Every part takes its size from its layout: left 160 x 200, right 300 x 200, top-left
    // 460 x 220, top-centre 420 x 60, top-right 380 x 230.
    CityMgr::destroyInstance();
    // SetUp has already initialised a controller, so that one is dropped and a new one fetched.
    // The parts are handed to CityScreens before init() runs, because init() is the step that puts
    // them on the screen.
    city = CityMgr::getInstance();
    ChatGui* chat = ChatGui::create();
    chat->initGUI();
    // The chat gets a known width of 120 here, which is where the expected x of -120 comes from:
    // the closed chat stands exactly its own width to the left of the screen.
    chat->getBackground()->setContentSize(engine::Size(120, 300));
    CityScreens::getInstance()->setCityGuiParts(CityGuiLeft::create(), CityGUIRight::create(), CityGUITopLeft::create(),
                                                CityGUITopCenter::create(), chat);
    CityScreens::getInstance()->setCityGUITopRight(CityGUITopRight::create());
    city->init();

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    struct Case {
        const char* name;
        engine::Node* node;
        int zOrder;
        float x, y;
    };
    // On a visible area of 1136 x 640 the right part would stand at x 836, the top-left at y 420,
    // the top-centre at (358, 580) and the top-right at (756, 410). The ticker is placed by its
    // middle: with a panel 40 high its y would be 640 - 60 - 20 = 560, just under the top-centre
    // part.
    const std::vector<Case> cases = {
        {"left", CityScreens::getInstance()->getCityGuiLeft(), 2, 0, 0},
        {"right", CityScreens::getInstance()->getCityGUIRight(), 2, visible.width - 300, 0},
        {"top-left", CityScreens::getInstance()->getCityGUITopLeft(), 2, 0, visible.height - 220},
        {"top-centre", CityScreens::getInstance()->getCityGUITopCenter(), 2, (visible.width - 420) / 2,
         visible.height - 60},
        {"top-right", CityScreens::getInstance()->getCityGUITopRight(), 2, visible.width - 380, visible.height - 230},
        {"chat, out of sight", CityScreens::getInstance()->getChatGui(), 7, -120, 0},
        {"loading curtain", CityScreens::getInstance()->getLoadingGui(), 100000, 0, 0},
        {"ticker under the top-centre", CityScreens::getInstance()->getServerNotification(), 2, visible.width / 2,
         visible.height - 60 - CityScreens::getInstance()->getServerNotification()->getPanelSize().height / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fatal, since the lines below read through the pointer; a missing part ends the test here
        // instead of crashing it.
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->getParent(), screen);
        EXPECT_EQ(c.node->getZOrder(), c.zOrder);
        if (c.node == CityScreens::getInstance()->getLoadingGui()) continue; // the curtain places itself
        EXPECT_FLOAT_EQ(c.node->getPosition().x, c.x);
        EXPECT_FLOAT_EQ(c.node->getPosition().y, c.y);
    }
    EXPECT_EQ(CityScreens::getInstance()->getCityGuiLeft()->tutorialButtons.size(), CityGuiLeft::kTutorialButtons);
    // The match finder must already hang on the screen but stay hidden, while the shop only has to
    // exist. It joins the screen when it is opened, which the shop test covers.
    ASSERT_NE(CityScreens::getInstance()->getGuiFindMatch(), nullptr);
    EXPECT_EQ(CityScreens::getInstance()->getGuiFindMatch()->getParent(), screen);
    EXPECT_FALSE(CityScreens::getInstance()->getGuiFindMatch()->isVisible());
    EXPECT_NE(CityScreens::getInstance()->getShopGUI(), nullptr);
}

TEST_F(CityStateTest, ThePanelsGoWithTheControllerAndTheViewWithTheScreens) {
    CityScreens* screens = CityScreens::getInstance();
    // The extra reference keeps the curtain alive after the controller lets go of it, so that its
    // parent can still be read. `screens` stays usable for the same checks because CityScreens is
    // a separate singleton, ended only further down.
    engine::RefPtr<LoadingGui> curtain(screens->getLoadingGui());
    ASSERT_NE(curtain.get(), nullptr);
    ASSERT_EQ(curtain->getParent(), screen);

    CityMgr::destroyInstance();
    EXPECT_EQ(curtain->getParent(), nullptr) << "the curtain leaves the game screen";
    EXPECT_EQ(screens->getLoadingGui(), nullptr);
    EXPECT_EQ(screens->getCityGUITopRight(), nullptr);
    EXPECT_EQ(screens->getChatGui(), nullptr);
    EXPECT_EQ(screens->getShopGUI(), nullptr);
    EXPECT_EQ(screens->getGuiFindMatch(), nullptr);

    // An ended view answers no more: the neutral one is back.
    CityScreens::destroyInstance();
    // With no view installed, get() must still return something that can be asked, and it reports
    // the curtain as open. Callers therefore need no check of their own after the screens have
    // gone.
    EXPECT_FALSE(CityHudView::isInstalled());
    EXPECT_FALSE(CityHudView::get().isCurtainClosed());
}

// Runs one setState() per row from the same prepared starting point and compares everything the
// change may touch. Each starting value differs from what a reset would leave, so both a missing
// effect and an unwanted one show up.
TEST_F(CityStateTest, EachStateShowsHidesResetsAndLoadsWhatItsPlaceNeeds) {
    enum Altar { NoAltar, WithAltar };
    struct Case {
        const char* name;
        int previous;
        int state;
        std::string hud;     // see hud()
        bool friendPanel;    // up at the bottom right
        bool goHome;         // the battle's go-home button
        bool popupsClosed;   // the GUIs were taken down first
        bool bannerRunning;  // the ticker
        int startKind;       // the background loaded before
        int kind;            // the background loaded after
        bool battleReset;    // BattleMgr::resetData
        bool cityReset;      // the city's buildings let go
        Altar altar;         // a god altar in the city
        // -1 is written before each row, so -1 here means the world map took nothing along. Only
        // the row with an altar expects its 300.
        float holyHitPoints; // what the world map took along
        bool rangeActive;    // the range map's flag after
        // Each row starts with 3, so 3 means the pending mode was left alone; entering the world
        // map sets it to -1.
        int battleState;     // the battle manager's pending mode after
        int citiesSaved;     // the clan war kept the own city
        bool clanWarMapShown;
        bool deselected; // the map's selected building let go
    };
    // Before each case: every part shown with its buttons, the ticker running, a listed dialog,
    // the go-home button up, a battle half fought, one building selected, the range map active,
    // the clan-war map up and pending mode 3.
    const std::string all = "TCRLGH";
    // The previous state matters in some rows. State 0 takes the GUIs down first when coming from
    // 1, but not from -2 or 7. State 2 loads the home background when coming from 9 and keeps the
    // present one when coming from 0. State 11 saves the own city when coming from 0 but not from
    // 2. A row with equal start and end kinds expects no load at all.
    const std::vector<Case> cases = {
        {"0 from -2: nothing to take down", -2, 0, all, false, true, false, true, 6, 1, false, false, NoAltar, -1, true,
         3, 0, true, false},
        {"0 from 7: nothing to take down", 7, 0, all, false, true, false, true, 6, 1, false, false, NoAltar, -1, true,
         3, 0, true, false},
        {"0 from 1: down, then up", 1, 0, all, false, false, true, true, 6, 1, false, false, NoAltar, -1, true, 3, 0,
         true, false},
        {"0 on the home background already", 1, 0, all, false, false, true, true, 1, 1, false, false, NoAltar, -1, true,
         3, 0, true, false},
        {"1 attack", 0, 1, "..rl..", false, false, true, false, 6, 6, true, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"2 visit from 0", 0, 2, "t.rl..", true, true, true, true, 6, 6, false, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"2 visit from 9: the home background", 9, 2, "t.rl..", true, true, true, true, 3, 1, false, false, NoAltar, -1,
         true, 3, 0, true, false},
        {"3 only stored", 0, 3, all, false, true, false, true, 6, 6, false, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"4 replay", 0, 4, "...l..", false, false, true, false, 6, 6, true, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"5 single-player map", 0, 5, "..rl..", false, false, true, false, 6, 2, true, false, NoAltar, -1, true, 3, 0,
         true, false},
        {"6 only stored", 0, 6, all, false, true, false, true, 6, 6, false, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"7 layout editing", 0, 7, all, false, true, false, true, 6, 6, false, false, NoAltar, -1, true, 3, 0, true,
         true},
        {"8 attack", 0, 8, "..rl..", false, false, true, false, 6, 6, true, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"9 world map without an altar", 0, 9, "...l..", false, false, true, false, 6, 3, false, true, NoAltar, -1,
         false, -1, 0, true, false},
        {"9 world map with the god altar", 0, 9, "...l..", false, false, true, false, 6, 3, false, true, WithAltar, 300,
         false, -1, 0, true, false},
        {"10 island attack", 0, 10, "...l..", false, false, true, false, 6, 4, true, false, NoAltar, -1, true, 3, 0,
         true, false},
        {"11 clan-war map from 0", 0, 11, "...l.H", false, false, true, false, 6, 6, false, true, NoAltar, -1, true, 3,
         1, true, false},
        {"11 clan-war map from 2", 2, 11, "...l.H", false, false, true, false, 6, 6, false, true, NoAltar, -1, true, 3,
         0, true, false},
        {"12 scouting", 11, 12, "...l..", false, false, true, false, 6, 5, false, false, NoAltar, -1, true, 3, 0, false,
         false},
        {"13 clan-war attack", 12, 13, "TCRLG.", false, true, false, true, 6, 5, true, false, NoAltar, -1, true, 3, 0,
         false, false},
        {"14 clan-war replay", 11, 14, "TCRLG.", false, true, false, true, 6, 5, true, false, NoAltar, -1, true, 3, 0,
         false, false},
        {"15 attack", 0, 15, "..rl..", false, false, true, false, 6, 6, true, false, NoAltar, -1, true, 3, 0, true,
         false},
        {"16 attack", 0, 16, "..rl..", false, false, true, false, 6, 6, true, false, NoAltar, -1, true, 3, 0, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting point.
        city->hideAllGuis();
        // Hiding comes first so that leftovers of the previous row, such as the friend panel, are
        // gone before every part is raised again with its buttons.
        city->showAllGuis();
        ServerNotification* banner = CityScreens::getInstance()->getServerNotification();
        // A ticker with nothing to show has nothing to run or hold.
        if (banner->getQueueLength() == 0) banner->addText("news");
        banner->showNotification();
        // Held by a reference of its own, so that its parent can be read after the controller has
        // taken it off the screen and dropped it from the list.
        engine::RefPtr<engine::Node> popup(engine::Node::create());
        screen->addChild(popup.get());
        city->addPopupDialog(popup.get());
        BattleMgr* battle = BattleMgr::getInstance();
        battle->showGoHome(true);
        // A tick of 250 and two stars stand for a battle under way. Both have to be back at zero
        // for a row that expects a reset.
        battle->setTick(250);
        battle->stars = 2;
        battle->battleState = 3;
        // The list is emptied and given one plain building, so an empty list after the change can
        // only mean that the state let the city go.
        testing_support::setCity({});
        addToCity<MapObject>("DEF_1");
        if (c.altar == WithAltar) {
            auto* altar = addToCity<KQBarrack>("KQB_3");
            // Full hit points marked at the present moment leave no time for the value to change,
            // so the altar stands at 300 when the state is entered, and 300 is what the world map
            // must take along.
            altar->hitPointsAtMark = 300;
            altar->maxHitPoints = 300;
            altar->markTime = Utility::getCurTime();
        }
        engine::RefPtr<MapObject> selected(engine::create<MapObject>());
        map->setSelectedBuilding(selected.get());
        map->loadResMapByType(c.startKind, false);
        // Read after the starting background has been loaded, so that only loads made by
        // setState() count. A row from 6 to 1 expects one more, a row from 1 to 1 the same number.
        const int loadsBefore = map->getLoadCount();
        MapMgr::getInstance()->getRangeMap()->setActive(true);
        WorldMapMgr::getInstance()->holyHitPoints = -1;
        // A new manager starts without saved cities, which lets each row expect a plain 0 or 1
        // instead of a sum over the rows before it. The map flag has to be set afterwards, on the
        // new instance.
        ClanWarMgr::destroyInstance();
        ClanWarMgr::getInstance()->setMapShown(true);
        // Any value but 1 would do: every state, even one that is otherwise only stored, must
        // bring the speed back to 1.
        MapMgr::speed = 2;
        // Written directly instead of through setState(), so that the previous state is in place
        // without its own showing, hiding and loading having run.
        GameDataMgr::gameState = c.previous;

        city->setState(c.state);

        EXPECT_EQ(GameDataMgr::gameState, c.state);
        EXPECT_EQ(city->getPreviousState(), c.previous);
        EXPECT_EQ(MapMgr::speed, 1);
        EXPECT_EQ(hud(), c.hud);
        EXPECT_EQ(friendPanelUp(), c.friendPanel);
        EXPECT_EQ(battle->isGoHomeShown(), c.goHome);
        // Closing has two halves, leaving the screen and leaving the controller's list, and the
        // same flag is expected of both.
        EXPECT_EQ(popup->getParent() == nullptr, c.popupsClosed);
        EXPECT_EQ(city->getPopupDialogs().empty(), c.popupsClosed);
        EXPECT_EQ(!banner->isStopped(), c.bannerRunning);
        EXPECT_EQ(map->getResMapType(), c.kind);
        if (c.kind != c.startKind) {
            EXPECT_EQ(map->getLoadCount(), loadsBefore + 1);
            EXPECT_TRUE(map->lastLoadMadeBatchNodes());
        } else {
            EXPECT_EQ(map->getLoadCount(), loadsBefore);
        }
        // The two values are judged together: a row that expects a reset fails if either the tick
        // or the stars survive.
        EXPECT_EQ(battle->getTick() == 0 && battle->stars == 0, c.battleReset);
        EXPECT_EQ(data->getBuildingList().empty(), c.cityReset);
        EXPECT_FLOAT_EQ(WorldMapMgr::getInstance()->holyHitPoints, c.holyHitPoints);
        EXPECT_EQ(MapMgr::getInstance()->getRangeMap()->isActive(), c.rangeActive);
        EXPECT_EQ(battle->battleState, c.battleState);
        EXPECT_EQ(ClanWarMgr::getInstance()->getSavedCities(), c.citiesSaved);
        EXPECT_EQ(ClanWarMgr::getInstance()->isMapShown(), c.clanWarMapShown);
        EXPECT_EQ(map->getSelectedBuilding() == nullptr, c.deselected);
        // Rows such as 0 from 7 leave the popup open by design, so it is cleared here; otherwise
        // the next row would start with it still listed.
        city->hideAllPopup(nullptr);
    }
}

// Puts up everything that hideAllGuis() is responsible for, asserts that it really is up, and then
// expects one call to take it all away. Without the assertions beforehand, a part that never
// appeared would pass as hidden.
TEST_F(CityStateTest, HidingEverythingClosesTheListedDialogsThePlacementAndTheVisitPanels) {
    ListedDialog* dialog = ListedDialog::getInstance();
    dialog->startDialog();
    engine::RefPtr<engine::Node> plain(engine::Node::create());
    screen->addChild(plain.get());
    city->addPopupDialog(plain.get());
    ASSERT_EQ(city->getPopupDialogs().size(), 2u);
    // A building from the shop not placed yet, the map's own panel, the visit's panels.
    engine::RefPtr<MapObject> placing(engine::create<MapObject>());
    // State 255 marks a building that is not placed yet. Together with being the map's selection,
    // it is what makes hiding remove the building; the next test has the same arrangement with
    // state 2 and expects it to stay.
    placing->state = 255;
    map->addChild(placing.get());
    map->setSelectedBuilding(placing.get());
    map->setPlacingMarker(true);
    engine::RefPtr<engine::Node> panel(engine::Node::create());
    map->setExtraPanel(panel.get());
    engine::Node* goatButton = engine::Node::create();
    CityScreens::getInstance()->setDropGoatButton(goatButton);
    // The goat event runs.
    EventConfig::goatEventStart = static_cast<int>(Utility::getCurTime()) - 10;
    EventConfig::goatEventEnd = static_cast<int>(Utility::getCurTime()) + 10;
    data->myInfo.townHallLevel = EventConfig::vicStarRequireTownHallLevel;
    ASSERT_TRUE(data->isGoatEvent());
    city->showFriendGuis();
    ASSERT_TRUE(friendPanelUp());
    // Good for the placement checks before the hiding only. Afterwards the panel is asked for
    // through friendPanelUp(), which allows for its being gone.
    FriendGuiBottomRight* friendPanel = CityScreens::getInstance()->getFriendGui();
    EXPECT_EQ(friendPanel->getZOrder(), 100000);
    // The panel is flush with the bottom right corner, so its x is the visible width less its own:
    // a panel 200 wide on a screen of 1136 would stand at 936.
    EXPECT_FLOAT_EQ(friendPanel->getPosition().x,
                    engine::Director::getInstance()->getVisibleSize().width - friendPanel->getContentSize().width);
    EXPECT_FLOAT_EQ(friendPanel->getPosition().y, 0);
    ASSERT_TRUE(goatButton->isVisible());
    ASSERT_TRUE(BattleMgr::getInstance()->isGoHomeShown());

    city->hideAllGuis();

    // The left part stays up without its buttons.
    EXPECT_EQ(hud(), "...l..");
    EXPECT_TRUE(city->getPopupDialogs().empty());
    EXPECT_FALSE(dialog->isRunning());
    // The plain node and the unplaced building can still be asked for their parents because this
    // test holds a reference to each of them.
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(placing->getParent(), nullptr);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_FALSE(map->isPlacingMarkerShown());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(goatButton->isVisible());
    EXPECT_FALSE(friendPanelUp());
    EXPECT_FALSE(BattleMgr::getInstance()->isGoHomeShown());
    EXPECT_TRUE(CityScreens::getInstance()->getServerNotification()->isStopped());
}

// The counterpart of the test above: closing the shop may only take away a building that is still
// being placed. One in state 2 keeps both its place on the map and the selection.
TEST_F(CityStateTest, APlacedSelectionSurvivesClosingTheShopPlacement) {
    engine::RefPtr<MapObject> placed(engine::create<MapObject>());
    placed->state = 2;
    map->addChild(placed.get());
    map->setSelectedBuilding(placed.get());
    city->hideShopGui();
    EXPECT_EQ(placed->getParent(), map);
    EXPECT_EQ(map->getSelectedBuilding(), placed.get());
}

TEST_F(CityStateTest, TheChatStaysHiddenWhereTheTutorialOrTheEditorSaySo) {
    struct Case {
        const char* name;
        bool startShown; // every part up before
        bool tutorial;
        bool editing;
        void (*show)(CityMgr*);
        std::string hud;
    };
    auto all = [](CityMgr* c) { c->showAllGuis(); };
    auto cityParts = [](CityMgr* c) { c->showAllCityGUI(true); };
    // Where a row starts hidden, the display reads "...l..", so "TCRlGH" shows that
    // showAllCityGUI() raises the parts without touching the left one's buttons. In the editor the
    // result is "......", which means the same call even takes the left part down. Hiding from
    // "TCRLGH" removes the two side parts and gives "TCR..H".
    const std::vector<Case> cases = {
        {"all GUIs", false, false, false, all, "TCRLGH"},
        {"all GUIs in the tutorial", false, true, false, all, "TCRLG."},
        // The parts come up; the left one's buttons stay as they were (hidden here).
        {"city GUIs", false, false, false, cityParts, "TCRlGH"},
        {"city GUIs in the tutorial", false, true, false, cityParts, "TCRlG."},
        {"city GUIs in the editor: no side parts", false, false, true, cityParts, "......"},
        {"city GUIs hidden: the top stays", true, false, false, [](CityMgr* c) { c->showAllCityGUI(false); }, "TCR..H"},
        {"the side parts only", false, false, false, [](CityMgr* c) { c->showCityGUI(true); }, "...LG."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are cleared before the starting display is built, since they would change
        // what showAllGuis() raises, and the row's own values are set only just before the call
        // under test. The last row has both false, so neither is left on when the loop ends.
        TutorialMgr::getInstance()->setDoing(false);
        GameDataMgr::isEditMode = false;
        // From every part up, so that no case inherits the one before.
        city->showAllGuis();
        if (!c.startShown) city->hideAllGuis();
        TutorialMgr::getInstance()->setDoing(c.tutorial);
        GameDataMgr::isEditMode = c.editing;
        c.show(city);
        EXPECT_EQ(hud(), c.hud);
    }
}

TEST_F(CityStateTest, TheTutorialViewKeepsTheLastTwoTopLeftButtonsAndShowsTheDealOnlyWhileItRuns) {
    // A fixed clock makes the boundary exact: a deal ending at 1000001 is still on, while one
    // ending at 1000000, the present moment, is already over.
    Utility::setCurTime(1000000);
    struct Case {
        const char* name;
        bool show;
        long long dealEnd;
        // Only the first two of the four follow the switch; the last two stay hidden even when the
        // view is shown.
        std::vector<bool> topLeft; // its four buttons
        bool deal;
    };
    const std::vector<Case> cases = {
        {"shown, deal ahead", true, 1000001, {true, true, false, false}, true},
        {"shown, deal over", true, 1000000, {true, true, false, false}, false},
        {"shown, no deal", true, 0, {true, true, false, false}, false},
        {"hidden, deal ahead", false, 2000000, {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.timeI = c.dealEnd;
        // The opposite setting goes first, so that the second call has something to change and a
        // call without effect cannot pass on what the previous row left.
        city->setShowInTutorial(!c.show);
        city->setShowInTutorial(c.show);
        EXPECT_EQ(CityScreens::getInstance()->getChatGui()->isVisible(), c.show);
        EXPECT_EQ(CityScreens::getInstance()->getCityGUITopLeft()->levelPanel->isVisible(), c.show);
        std::vector<bool> topLeft;
        for (engine::Node* b : CityScreens::getInstance()->getCityGUITopLeft()->tutorialButtons)
            topLeft.push_back(b->isVisible());
        EXPECT_EQ(topLeft, c.topLeft);
        for (auto* part : std::vector<CityGuiButtonPart*>{CityScreens::getInstance()->getCityGUIRight(),
                                                          CityScreens::getInstance()->getCityGuiLeft()})
            for (engine::Node* b : part->tutorialButtons) EXPECT_EQ(b->isVisible(), c.show) << part->typeName();
        // The badge needs both conditions: with the view hidden it stays away even though the deal
        // in that row runs until 2000000.
        EXPECT_EQ(CityScreens::getInstance()->getCityGUITopRight()->dealBadge->isVisible(), c.deal);
    }
}

TEST_F(CityStateTest, TheWarningOfAnAttackGoesOnTheScreenInFrontAndShowsLongAttacksAsZero) {
    // A second screen, registered under id 1 beside the stage's own, which the rows address as 2.
    // It lets the test see on which of the two the warning ends up.
    fr::Screen* battleScreen = fr::Screen::create();
    fr::GuiMgr::shared()->addScreen(battleScreen, 1);
    struct Case {
        const char* name;
        int currentScreen;
        long long elapsed;
        long long shown;
    };
    // A time of 240 is still shown as it is, while 300 turns into 0. The first three rows raise
    // the warning again on the same screen, and the last one makes it change screens.
    const std::vector<Case> cases = {
        {"city screen", 2, 100, 100},
        {"at the limit", 2, 240, 240},
        {"long attack", 2, 300, 0},
        {"battle screen", 1, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fr::GuiMgr::shared()->viewScreenById(c.currentScreen, -1, true);
        // A login time-out is started in each row so that the check below proves that the warning
        // cancels it, not merely that none was running.
        city->startTimeOutForLogin();
        city->showBeingAttacking(c.elapsed);
        WarningGui* warning = CityScreens::getInstance()->getWarningGui();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->getAttackingTime(), c.shown);
        EXPECT_EQ(warning->getParent(), c.currentScreen == 1 ? battleScreen : screen);
        EXPECT_EQ(warning->getZOrder(), 10000);
        EXPECT_FALSE(city->isLoginTimeOutPending());
        // One warning at a time, on either screen.
        int warnings = 0;
        // Counts over both screens, because the warning of the previous row may sit on the other
        // one. After the switch to the battle screen the city screen must have none left.
        for (fr::Screen* s : {battleScreen, screen})
            for (engine::Node* child : s->getChildren()) warnings += child->typeName() == "WarningGui";
        EXPECT_EQ(warnings, 1);
    }
}

TEST_F(CityStateTest, TheShopCoversTheSidePartsAndTakesTheMapsTouchUntilItCloses) {
    // Switched on by hand, so that the later change to false can be put down to the shop and the
    // return to true to its closing.
    map->setTouchEnabled(true);
    city->showAllGuis();
    city->showShop(true);
    city->showShop(true); // once on the screen however often asked
    ShopGUI* shop = CityScreens::getInstance()->getShopGUI();
    EXPECT_EQ(shop->getParent(), screen);
    EXPECT_EQ(shop->getZOrder(), 1001);
    int shops = 0;
    // Compares pointers among the screen's children, so a shop added twice by the two calls would
    // be counted twice.
    for (engine::Node* child : screen->getChildren()) shops += child == shop;
    EXPECT_EQ(shops, 1);
    // Of the whole display only the sides give way: the left part loses its buttons and the right
    // part goes, while the top parts and the chat stay.
    EXPECT_EQ(hud(), "TCRl.H");
    EXPECT_FALSE(map->isTouchEnabled());

    city->showShop(false);
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_EQ(hud(), "TCRLGH");
    EXPECT_TRUE(map->isTouchEnabled());
    EXPECT_EQ(CityScreens::getInstance()->getShopGUI(), shop); // kept for the next time
}

TEST_F(CityStateTest, TheClanEntriesOpenTheTabbedWindowWithTheirTabs) {
    auto tabTexts = [] {
        std::vector<std::string> texts;
        ClanGUI* window = ClanGUI::getCurInstance();
        // Without a window the loop does not run and the list stays empty, so the comparison fails
        // instead of reading through a null pointer.
        for (int i = 0; window && i < window->getTabCount(); ++i)
            texts.push_back(window->getTab(i)->getLabel()->getString());
        return texts;
    };
    // Expected tabs are written as keys and looked up here, so the test does not depend on the
    // wording of any language.
    auto texts = [](std::vector<const char*> keys) {
        std::vector<std::string> out;
        for (const char* k : keys) out.push_back(localizedText(k));
        return out;
    };
    struct Case {
        const char* name;
        int ownClan;
        int shownClan; // 0: the own clan's entry
        std::vector<std::string> tabs;
        int clanShown; // 99: left as it was
    };
    const std::vector<Case> cases = {
        {"another clan", 5, 42, texts({"BUTTON_CLAN", "MY_CLAN_DETAIL"}), 42},
        {"the own clan", 5, 0, texts({"MY_CLAN", "MY_CLAN_DETAIL", "SEARCH_CLAN"}), 5},
        {"no clan yet", 0, 0, texts({"JOIN_CLAN", "CREATE_CLAN", "SEARCH_CLAN"}), 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.clan = ClanInfoStruct();
        data->myInfo.clan.id = c.ownClan;
        // 99 is a marker on the window that an earlier row left behind, written after its removal,
        // so the same window is expected to come back. The row without a clan expects to find 99
        // untouched and therefore needs a row before it that has opened the window; keep it from
        // being first.
        if (ClanGUI* open = ClanGUI::getCurInstance()) {
            open->remove();
            open->clanShown.id = 99;
        }
        if (c.shownClan)
            city->showClanGui(c.shownClan);
        else
            city->showMyClanGui();
        ClanGUI* window = ClanGUI::getCurInstance();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isRunning());
        EXPECT_EQ(tabTexts(), c.tabs);
        EXPECT_EQ(window->clanShown.id, c.clanShown);
    }
}

TEST_F(CityStateTest, TheMessageHelpersShowTheirTextsWithTheCloseLabel) {
    struct Case {
        const char* name;
        void (*open)(CityMgr*);
        std::string title;
        std::string text;
    };
    // The last row passes "CLOSE" and "thongbao", which are also keys of known texts. If
    // showMessageBoxCustom() looked them up, the box would show the translations instead, so keys
    // make a sharper check here than ordinary words.
    const std::vector<Case> cases = {
        {"keys", [](CityMgr* c) { c->showMessageBox("thongbao", "COMING_SOON"); }, localizedText("thongbao"),
         localizedText("COMING_SOON")},
        {"coming soon", [](CityMgr* c) { c->showCommingSoon(); }, localizedText("thongbao"),
         localizedText("COMING_SOON")},
        {"no clan for the world map", [](CityMgr* c) { c->showNeedJoinClanDialog(); }, localizedText("WORLD_MAP_TEXT"),
         localizedText("WORLD_MAP_NO_JOIN_CLAN")},
        {"ready texts are never looked up", [](CityMgr* c) { c->showMessageBoxCustom("CLOSE", "thongbao"); }, "CLOSE",
         "thongbao"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(city);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_TRUE(box.showing);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, c.text);
        EXPECT_TRUE(box.closeShown);
        EXPECT_FALSE(box.acceptShown);
        EXPECT_EQ(box.closeLabel, localizedText("CLOSE"));
        // None of the helpers is given a callback by its caller; the controller enters itself as
        // the one to be told when the box closes.
        EXPECT_EQ(CustomDialog::getCurInstance()->getCloseCallBack(), city);
    }
}

// A training object that is counted, as the barracks are.
class TrainingObject : public engine::Node, public ObjectWithTrainDialog {
public:
    // Joins the engine's reference counting with the interface the training window works on, so
    // the test can watch through the count whether the window holds on to its object.
    static TrainingObject* create() { return engine::create<TrainingObject>(); }
};

TEST_F(CityStateTest, TheTrainingWindowTakesTheObjectAndKeepsItAliveWhileOpen) {
    engine::Node* barracks = TrainingObject::create();
    // The test's own reference, given back in the last line. It keeps the object alive after the
    // window has let go, when the count is read again.
    barracks->retain();
    // Taken after the test's own retain, so that any difference is the window's doing. From a
    // count of 2, opening would give 3 and closing 2 again.
    const unsigned before = barracks->retainCount();
    city->showTrainTroop(static_cast<TrainingObject*>(barracks));
    TrainDialogGUI* window = TrainDialogGUI::getCurInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShowing());
    EXPECT_EQ(window->getBuilding(), static_cast<TrainingObject*>(barracks));
    EXPECT_EQ(barracks->retainCount(), before + 1);
    city->hideTrainTroop();
    // The window object outlives its closing and can still be asked; what has to be gone is its
    // pointer to the building, together with the reference behind it.
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(window->getBuilding(), nullptr);
    EXPECT_EQ(barracks->retainCount(), before);
    barracks->release();
}

} // namespace
