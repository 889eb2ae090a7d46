// The city's head-up display: the notice badge the parts share, the left panel's buttons and
// their actions.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/WarningGui.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Engine/Utility/Utility.h"
#include "Game/MapObject/MapObject.h"
#include "engine/files/UserDefault.h"
#include "support/CityData.h"
#include "support/MessageBoxProbe.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A part with one hand-made button of a known height.
class BadgePart : public CityGuiButtonPart {
public:
    static BadgePart* create() { return engine::create<BadgePart>(); }
    std::string typeName() const override { return "BadgePart"; }
    // The node goes into the part's own buttons container, which is where showNotify and
    // hideNotify find it by name. The returned pointer lets a test look at the children of exactly
    // this button.
    engine::Node* addButton(const std::string& name, float height) {
        engine::Node* button = engine::Node::create();
        button->setName(name);
        button->setContentSize(engine::Size(90, height));
        buttons->addChild(button);
        return button;
    }
};

// A city object that counts the training it is asked to open.
class CountingBarracks : public MapObject {
public:
    static CountingBarracks* create() { return engine::create<CountingBarracks>(); }
    // Does nothing but count, so a test can tell that the accept button reached this object and
    // how often, without a training dialog opening.
    void trainTroop(engine::Ref*, unsigned) override { ++trainings; }
    int trainings = 0;
};

// The fixture works on the game's shared singletons, so what one case leaves behind is still there
// for the next. That is why the tests below empty the city, set the game state or show the panels
// again at the head of their loops.
class CityHudTest : public dialog_testing::DialogStage {
protected:
    // The base stage comes first, then the map, then the city, and the left panel is fetched only
    // after the city's init. A failed ASSERT here makes the test framework skip the test body, so
    // the tests use left and its attack button without checking them again.
    void SetUp() override {
        DialogStage::SetUp();
        data = GameDataMgr::getInstance();
        MapMgr::getInstance()->initMap();
        city = CityMgr::getInstance();
        city->init();
        left = CityScreens::getInstance()->getCityGuiLeft();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(left->getAttackButton(), nullptr) << "the left panel's layout is read";
        GameDataMgr::gameState = GameState::kOwnCity;
    }
    // The clan war opens from this second on, or never.
    static void openWar(bool open) {
        // Zero is a second long past, so the war counts as open. The closed text leaves the
        // openWar key out and holds an unrelated one instead of naming a far-off second.
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json",
                                                            open ? "{\"openWar\": 0}" : "{\"goatEvent\": 0}");
    }
    // These three point at objects the game's singletons hand out. The fixture does not own them
    // and deletes none of them.
    GameDataMgr* data = nullptr;
    CityMgr* city = nullptr;
    CityGuiLeft* left = nullptr;
};

// Counts the direct children that carry the badge's tag, adding each comparison as 0 or 1. A count
// is needed because hasNotify answers only yes or no and would not tell two stacked badges from
// one.
int badges(const engine::Node* button) {
    int n = 0;
    for (const engine::Node* child : button->getChildren()) n += child->getTag() == CityGuiButtonPart::kNotifyTag;
    return n;
}

TEST_F(CityHudTest, TheBadgeStandsOnceOnItsButtonAndGoesWhenHidden) {
    struct Case {
        const char* name;
        std::vector<char> steps; // s show, h hide
        int badges;
    };
    const std::vector<Case> cases = {
        {"shown once", {'s'}, 1},
        {"shown twice: one badge", {'s', 's'}, 1},
        {"hidden", {'s', 'h'}, 0},
        {"hidden without one: nothing", {'h'}, 0},
        {"hidden twice, shown again", {'s', 'h', 'h', 's'}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh part for each case, so no badge is carried over. The RefPtr holds the part,
        // because no parent node does.
        engine::RefPtr<BadgePart> part(BadgePart::create());
        engine::Node* button = part->addButton("buttonClanWar", 60);
        engine::Node* other = part->addButton("buttonAttack", 60);
        for (char step : c.steps) {
            if (step == 's')
                part->showNotify("buttonClanWar");
            else
                part->hideNotify("buttonClanWar");
        }
        EXPECT_EQ(badges(button), c.badges);
        // The expected count in the table is 0 or 1, so comparing it with 1 gives the answer
        // hasNotify should return.
        EXPECT_EQ(part->hasNotify("buttonClanWar"), c.badges == 1);
        EXPECT_EQ(badges(other), 0) << "only the named button";
        if (c.badges == 0) continue;
        // The cast checks two things at once: that a child with the tag is there, and that it is a
        // NotifyIcon, whose label is read below.
        auto* icon = dynamic_cast<NotifyIcon*>(button->getChildByTag(CityGuiButtonPart::kNotifyTag));
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getPosition().x, 55);
        EXPECT_FLOAT_EQ(icon->getPosition().y, 55);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
        EXPECT_EQ(icon->getLabel()->getString(), "!");
    }
}

TEST_F(CityHudTest, ABadgeForAButtonThePartLacksIsRefused) {
    engine::RefPtr<BadgePart> part(BadgePart::create());
    // An unknown name must be harmless in both calls: reaching the next line is part of the test.
    // The static helper is held to the same rule for a null button and answers with null.
    part->showNotify("buttonNone");
    part->hideNotify("buttonNone");
    EXPECT_FALSE(part->hasNotify("buttonNone"));
    EXPECT_EQ(CityGuiButtonPart::addNotifyIcon(nullptr, engine::Vec2()), nullptr);
}

TEST_F(CityHudTest, TheLeftPanelsButtonsShowByStateTownHallCastleAndTheWarSwitch) {
    // Stands for a city without a castle object. It cannot be mixed up with state 0, which is a
    // castle that exists but lies in ruins.
    constexpr int kNoCastle = -1;
    struct Case {
        const char* name;
        bool show;
        int state;
        int townHall;
        int castle; // the clan castle's state
        bool war;   // "openWar"
        bool attack, army, clanWar;
    };
    // The rows vary one condition at a time. Every button needs game state 0 and a request to
    // show; the army manager also needs town hall 3, and the clan war button a castle past state 0
    // and the war open. Example: town hall 2 with castle state 2 and the war open gives attack and
    // clan war, but no army manager.
    const std::vector<Case> cases = {
        {"own city, all there", true, 0, 3, 2, true, true, true, true},
        {"town hall 2: no army manager", true, 0, 2, 2, true, true, false, true},
        {"town hall 3", true, 0, 3, kNoCastle, true, true, true, false},
        {"ruined castle", true, 0, 5, 0, true, true, true, false},
        {"castle upgrading", true, 0, 5, 3, true, true, true, true},
        {"war switched off", true, 0, 5, 2, false, true, true, false},
        {"no castle", true, 0, 5, kNoCastle, true, true, true, false},
        {"visiting", true, 2, 5, 2, true, false, false, false},
        {"attacking", true, 1, 5, 2, true, false, false, false},
        {"layout editing", true, 7, 5, 2, true, false, false, false},
        {"asked hidden", false, 0, 5, 2, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the city first removes the castle of the case before; otherwise the rows
        // without a castle would still find one.
        testing_support::setCity({});
        if (c.castle != kNoCastle) testing_support::addObject<MapObject>(40, "CLC_1", c.castle);
        openWar(c.war);
        data->myInfo.townHallLevel = c.townHall;
        GameDataMgr::gameState = c.state;
        // Asking for the opposite first makes the second call a real change. Without it,
        // visibility left over from the case before could let a call that does nothing pass.
        left->showButton(!c.show);
        left->showButton(c.show);
        EXPECT_EQ(left->getAttackButton()->isVisible(), c.attack);
        EXPECT_EQ(left->getArmyManagerButton()->isVisible(), c.army);
        EXPECT_EQ(left->getClanWarButton()->isVisible(), c.clanWar);
    }
}

TEST_F(CityHudTest, TheLeftPanelShowsOnlyUnderItsPermit) {
    struct Case {
        const char* name;
        bool permit;
        bool asked;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"permitted and asked", true, true, true},
        {"permitted, hidden", true, false, false},
        {"the tutorial holds it back", false, true, false},
        {"hidden whatever the permit", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The permit is given first so that the opposite visibility can take hold, and only then
        // is the case's own permit set. In the held-back row the panel is hidden, loses its permit
        // and is asked to show: it must stay hidden.
        left->setShowPermit(true);
        left->setVisible(!c.asked);
        left->setShowPermit(c.permit);
        left->setVisible(c.asked);
        EXPECT_EQ(left->isVisible(), c.shown);
    }
}

TEST_F(CityHudTest, AttackOpensTheSearchWithAnArmyElseAsksToTrainAtTheFirstBarracks) {
    struct Case {
        const char* name;
        bool army;
        bool barracks;
        bool searchShown;
        bool boxShown;
        int trainings; // after accepting the box
    };
    const std::vector<Case> cases = {
        {"an army: the search", true, true, true, false, 0},
        {"no army: the box, training at the barracks", false, true, false, true, 1},
        {"no army and no barracks: accepting does nothing", false, false, false, true, 0},
    };
    // The troops' housing space comes from the configuration.
    JsonMgr::getInstance()->init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::setCity({});
        // Null in the cases without barracks, so the counter is read further down only behind a
        // check.
        CountingBarracks* barracks = c.barracks ? testing_support::addObject<CountingBarracks>(41, "BAR_1") : nullptr;
        data->troopList.clear();
        if (c.army) data->troopList = {{"ARM_1", 5, 1}};
        // The search hides the city's panels, so they are brought back before each case, and the
        // search itself is hidden so that one opened earlier is not taken for a new one.
        city->showAllGuis();
        GuiFindMatch* search = CityScreens::getInstance()->getGuiFindMatch();
        search->hide();

        left->onButtonClick(left->getAttackButton(), 32);
        step(1.f);

        EXPECT_EQ(search->isVisible(), c.searchShown);
        EXPECT_EQ(CityScreens::getInstance()->getCityGUIRight()->isVisible(), !c.searchShown)
            << "the city's panels go with the search";
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.boxShown);
        // With an army there is no box to read or accept, so that case ends here.
        if (!c.boxShown) continue;
        EXPECT_EQ(box.title, localizedText("thongbao"));
        EXPECT_EQ(box.text, localizedText("NeedArmyToAttack"));
        EXPECT_EQ(box.acceptLabel, localizedText("TrainTroop"));
        EXPECT_TRUE(box.onlyAccept);
        ASSERT_TRUE(testing_support::tapMessageBoxAccept());
        step(1.f);
        // Without barracks there is no counter to compare. That case passes when accepting the box
        // and the second that follows run through with nothing to train at.
        if (barracks) {
            EXPECT_EQ(barracks->trainings, c.trainings);
        }
    }
}

TEST_F(CityHudTest, TheClanWarButtonOpensTheWarForAClanMemberAndTakesItsBadgeButForAClosedWar) {
    struct Case {
        const char* name;
        bool war;
        int clan;
        const char* text; // the box's text key, or null
        int state;        // the game state after the clouds
        bool badge;
    };
    // The first row has a clan on purpose: clan 7 would otherwise lead to the war map, so the row
    // shows that a closed war is decided before membership. Its badge stays, while the player
    // without a clan loses the badge even though only a box opens.
    const std::vector<Case> cases = {
        {"war closed: coming soon, the badge stays", false, 7, "COMING_SOON", GameState::kOwnCity, true},
        {"no clan", true, 0, "WORLD_MAP_NO_JOIN_CLAN", GameState::kOwnCity, false},
        {"a clan member goes to the war map", true, 7, nullptr, GameState::kClanWarMap, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = GameState::kOwnCity;
        openWar(c.war);
        data->myInfo.clan.id = c.clan;
        // Put on anew for each case, since a tap with the war open takes it off.
        left->showNotify(CityGuiLeft::kClanWarButtonName);

        left->onButtonClick(left->getClanWarButton(), 32);
        // Three seconds in frames of a sixtieth, so that the clouds can run their course before
        // the game state is read. The box cases get the same wait, which also shows that they do
        // not leave the city late.
        for (int i = 0; i < 180; ++i) step(1.f / 60);

        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(box.title, localizedText("L_CLAN_WAR_PORTAL"));
            EXPECT_EQ(box.text, localizedText(c.text));
        }
        EXPECT_EQ(GameDataMgr::gameState, c.state);
        EXPECT_EQ(left->hasNotify(CityGuiLeft::kClanWarButtonName), c.badge);
        // The result is ignored because the clan member's case shows no box. In the other two this
        // clears the box before the next case looks for one.
        testing_support::tapMessageBoxAccept();
        step(1.f);
    }
}

// The tutorial's arrow (its last step, on the achievement button) and its circle (the clan war's
// opening) come off the button that is tapped, and stay where they stand elsewhere.
TEST_F(CityHudTest, ATappedButtonTakesTheTutorialsArrowOrCircleOff) {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    CityGUIRight* right = CityScreens::getInstance()->getCityGUIRight();
    ASSERT_NE(right->getAchievementButton(), nullptr);
    // A node outside the panels, held by the RefPtr because it has no parent. It plays the place
    // where a pointer must survive a tap.
    engine::RefPtr<engine::Node> elsewhere(engine::Node::create());
    // With the war closed, tapping its button only opens a message box, which is accepted at the
    // end of the loop. An open war could lead out of the city.
    openWar(false);
    const struct {
        const char* name;
        bool circle;
        engine::Node* button;
        std::function<void()> tap;
    } cases[] = {
        {"achievements", false, right->getAchievementButton(),
         [&] { right->onButtonClick(right->getAchievementButton(), 32); }},
        {"clan war", true, left->getClanWarButton(), [&] { left->onButtonClick(left->getClanWarButton(), 32); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto put = [&](engine::Node* on) {
            if (c.circle)
                tutorial->createCircleOnObj(on, 1.f);
            else
                tutorial->createArrowOnObj(on, "");
        };
        // Asks the tutorial again at every use instead of keeping the pointer, because a new put
        // may replace the arrow or circle.
        auto pointer = [&] { return c.circle ? tutorial->getCircle() : tutorial->getArrow(); };
        put(elsewhere.get());
        c.tap();
        EXPECT_EQ(pointer()->getParent(), elsewhere.get()) << "on another node it stays";
        put(c.button);
        // Makes sure the pointer really moved to the button; without this the missing parent after
        // the tap would prove little. The getter must still return the object once it is off the
        // button, as its parent is read then.
        ASSERT_EQ(pointer()->getParent(), c.button);
        c.tap();
        EXPECT_EQ(pointer()->getParent(), nullptr);
        testing_support::tapMessageBoxAccept();
        step(1.f);
    }
}

TEST_F(CityHudTest, TheArmyManagerKeepsOnePageObjectForEveryPress) {
    left->onButtonClick(left->getArmyManagerButton(), 32);
    ArmyManagerObject* first = left->getArmyManager();
    // Rules out null first, because two null pointers would also pass the comparisons below.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TrainDialogGUI::getInstance()->getBuilding(), first);
    left->onButtonClick(left->getArmyManagerButton(), 32);
    EXPECT_EQ(left->getArmyManager(), first);
    EXPECT_EQ(TrainDialogGUI::getInstance()->getBuilding(), first);
}

TEST_F(CityHudTest, TheAttackWarningCountsTheRestOfTheAttackDownAndRestartsEvenWithNoneLeft) {
    struct Case {
        const char* name;
        long long elapsed;
        std::string shown; // at the start
        int restartTick;   // the countdown's tick that restarts; 0 at once
    };
    // An attack lasts 240 seconds, and the rest is 240 minus the elapsed time. At 239 one second
    // is left, so tick 1 restarts. At 241 the rest would be -1, and the count begins again from
    // 240. At -5 it would be 245 and is held to 240.
    const std::vector<Case> cases = {
        {"just begun", 0, "4m0s", 240},
        {"one second left", 239, "1s", 1},
        {"none left: at once", 240, "0s", 0},
        {"longer than an attack: taken as begun", 241, "4m0s", 240},
        {"a negative time: the longest rest", -5, "4m0s", 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->showBeingAttacking(c.elapsed);
        WarningGui* warning = CityScreens::getInstance()->getWarningGui();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->getTimeText(), c.shown);
        EXPECT_EQ(warning->getRemaining() <= 240.f && warning->getRemaining() >= 0.f, true);
        // 0 means the restart was asked for before any tick, which skips the loop; -1 means not
        // yet.
        int restartedAt = warning->hasRestarted() ? 0 : -1;
        // The limit of 300 lies above the longest count of 240, so a countdown that fails to
        // restart ends the loop with -1 and fails the test instead of hanging it.
        for (int tick = 1; restartedAt < 0 && tick <= 300; ++tick) {
            step(1.f);
            if (tick == 1 && c.restartTick > 1) {
                // One second less on the screen.
                EXPECT_EQ(warning->getTicks(), 1);
            }
            if (warning->hasRestarted()) restartedAt = warning->getTicks();
        }
        EXPECT_EQ(restartedAt, c.restartTick);
        EXPECT_EQ(warning->getTimeText(), "0s");
        // Nothing counts on after the restart was asked for.
        step(1.f);
        // The tick count must stand still once the restart was asked for, even though another
        // second has passed.
        EXPECT_EQ(warning->getTicks(), c.restartTick);
    }
}

TEST_F(CityHudTest, TheTopCentreCountsFreeBuildersAndOffersAHutUpToTheFifth) {
    CityGUITopCenter* top = CityScreens::getInstance()->getCityGUITopCenter();
    struct Case {
        int huts;
        std::string text; // free of all, none busy here
        bool addBuilder;
    };
    const std::vector<Case> cases = {{0, "0/0", true}, {1, "1/1", true}, {4, "4/4", true}, {5, "5/5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.huts);
        testing_support::setCity({});
        // The ids run on from 60, so each hut is an object of its own: four huts take 60 to 63.
        for (int i = 0; i < c.huts; ++i) testing_support::addObject<BuilderHutObject>(60 + i, "BDH_1");
        top->updateBuilder();
        EXPECT_EQ(top->getBuilderText(), c.text);
        EXPECT_EQ(top->isAddBuilderShown(), c.addBuilder);
    }
    // Called without a sender, which the handler must accept. The shop then has to be on the
    // screen, on the resource building page and scrolled to the hut's entry.
    top->showBuyBH(nullptr, 32);
    ShopGUI* shop = CityScreens::getInstance()->getShopGUI();
    EXPECT_EQ(shop->getParent(), screen);
    EXPECT_EQ(shop->getPage(), ShopGUI::kResBuildingPage);
    EXPECT_EQ(shop->getScrolledTo(), CityGUITopCenter::kBuilderHutEntry);
}

TEST_F(CityHudTest, TheTopCentreShowsTheArmyHousingAndTheCampsFullAtCapacity) {
    // Two camps of 20 make room for 40, and a troop takes one place, so the number of troops is
    // also the housing used. The configuration has to be in place before the camps load their data
    // from it.
    testing_support::useConfig({{"ArmyCamp.json", R"({"AMC_1": {"1": {"capacity": 20, "width": 5, "height": 5}}})"},
                                {"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}})"}});
    testing_support::setCity({});
    for (int id : {5, 6}) {
        auto* camp = testing_support::addObject<ArmyCampObject>(id, "AMC_1");
        camp->loadConfigData();
        camp->loadAvatar();
        camp->addToCity();
        ASSERT_NE(camp->fullSign, nullptr);
    }
    CityGUITopCenter* top = CityScreens::getInstance()->getCityGUITopCenter();
    struct Case {
        int troops;
        std::string text;
        bool full;
    };
    // The sign follows the whole army, not the single camp: 20 troops would fill one camp, yet
    // neither sign shows until all 40 places are taken.
    const std::vector<Case> cases = {{40, "40/40", true}, {39, "39/40", false}, {20, "20/40", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        data->setTroopList({{"ARM_1", c.troops, 1}});
        top->updateTotalTroop();
        EXPECT_EQ(top->getArmyText(), c.text);
        for (ArmyCampObject* camp : data->getArmyCampList()) EXPECT_EQ(camp->fullSign->isVisible(), c.full);
    }
}

TEST_F(CityHudTest, TheShieldCountsDownToItsEndSecondThenShowsNoShield) {
    CityGUITopCenter* top = CityScreens::getInstance()->getCityGUITopCenter();
    constexpr long long kEnd = 1000000;
    struct Case {
        long long now;
        std::string text;
    };
    // Only the distance to the end matters, not the value of kEnd. 61 seconds before it reads
    // 1m1s. The end second itself still counts as shielded and reads 0s; the text for no shield
    // comes one second later.
    const std::vector<Case> cases = {
        {kEnd - 61, "1m1s"}, {kEnd - 1, "1s"}, {kEnd, "0s"}, {kEnd + 1, localizedText("NO_SHIELD")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - kEnd);
        top->setShieldTime(kEnd);
        Utility::setCurTime(c.now);
        top->loop();
        EXPECT_EQ(top->getShieldText(), c.text);
        EXPECT_EQ(top->isShieldShown(), c.now <= kEnd);
    }
}

TEST_F(CityHudTest, TheRightPanelsBadgesShowTheirCountsAndHideAtZero) {
    CityGUIRight* right = CityScreens::getInstance()->getCityGUIRight();
    ASSERT_NE(right->getAchievementBadge(), nullptr);
    ASSERT_NE(right->getShopBadge(), nullptr);
    EXPECT_FALSE(right->getAchievementBadge()->isVisible()) << "hidden at start";
    EXPECT_FALSE(right->getShopBadge()->isVisible());
    struct Case {
        int count;
        bool shown;
        std::string text;
    };
    // Zero follows 3 so that it has to hide a badge that is showing. A hidden badge's text is not
    // checked, which is why that row's text is empty.
    const std::vector<Case> cases = {{3, true, "3"}, {0, false, ""}, {1200, true, Utility::standardNumber(1200)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        right->showAchievementNotify(c.count);
        right->setShopNotify(c.count);
        for (NotifyIcon* badge : {right->getAchievementBadge(), right->getShopBadge()}) {
            EXPECT_EQ(badge->isVisible(), c.shown);
            if (c.shown) {
                EXPECT_EQ(badge->getLabel()->getString(), c.text);
            }
        }
    }
    // The settings button takes its own badge away.
    right->showNotify(CityGUIRight::kSettingButtonName);
    ASSERT_TRUE(right->hasNotify(CityGUIRight::kSettingButtonName));
    right->onButtonClick(right->getSettingButton(), 32);
    EXPECT_FALSE(right->hasNotify(CityGUIRight::kSettingButtonName));
}

TEST_F(CityHudTest, AReceivedItemFliesOverTheGameScreenToTheStoreButtonButGGoesToTheTopRight) {
    CityGUIRight* right = CityScreens::getInstance()->getCityGUIRight();
    struct Case {
        const char* name;
        int type;
        bool toStore;
    };
    const std::vector<Case> cases = {{"an item", 21, true}, {"the premium currency", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataInventoryItem item;
        item.type = c.type;
        item.level = 1;
        // The flying node is named after its picture, so this path is also the key by which the
        // test finds it on the screen.
        const std::string picture = "kho_do/" + item.getType(false) + ".png";
        right->getItemEffect(&item, engine::Vec2(300, 200));
        // Both fly over the game screen (G by the top right's flight); only the item heads for the store.
        engine::Node* flying = screen->getChildByName(picture);
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(flying->getZOrder(), CityGUIRight::kItemEffectDepth);
        EXPECT_FLOAT_EQ(flying->getPosition().x, 300);
        // 19 steps of 0.05 make 0.95 seconds, with the picture still in flight. The 11 steps
        // further down bring it to 1.5 seconds, by when it must be gone.
        for (int i = 0; i < 19; ++i) step(0.05f);
        // Stops the test if the node has already left, because its position is read next through
        // the same pointer.
        ASSERT_EQ(screen->getChildByName(picture), flying) << "still on its way";
        // Near the end of its flight: almost at the store, or far from it.
        const float toStore = flying->getPosition().distance(right->storeTarget());
        // The start is converted into the screen's own space so that both distances are measured
        // alike. The item must have less than a quarter of the way left, and G must still be more
        // than half that distance from the store.
        const float wholeWay = screen->convertToNodeSpace(engine::Vec2(300, 200)).distance(right->storeTarget());
        if (c.toStore)
            EXPECT_LT(toStore, 0.25f * wholeWay);
        else
            EXPECT_GT(toStore, 0.5f * wholeWay);
        for (int i = 0; i < 11; ++i) step(0.05f);
        // Looks the node up by name again, since the old pointer may no longer be valid after
        // landing.
        EXPECT_EQ(screen->getChildByName(picture), nullptr) << "gone once it landed";
    }
}

// An item tile sent to the inventory flies its picture over the game screen from the tile's
// centre in the home city, and shows nothing elsewhere; the tile itself stays.
TEST_F(CityHudTest, AnItemTileFliesToTheInventoryOnlyInTheHomeCity) {
    DataInventoryItem item;
    item.type = 21;
    item.level = 1;
    const std::string picture = "kho_do/" + item.getType(false) + ".png";
    for (int state : {GameState::kOwnCity, GameState::kAttack}) {
        SCOPED_TRACE(state);
        GameDataMgr::gameState = state;
        ItemButton* tile = ItemButton::createButtonItem();
        tile->setButtonWith(item, false, 1.f);
        tile->setPosition(engine::Vec2(300, 200));
        screen->addChild(tile);
        tile->flyToInventory();
        // Looked up before any step, so the position compared below is the start of the flight.
        engine::Node* flying = screen->getChildByName(picture);
        if (state == GameState::kOwnCity) {
            ASSERT_NE(flying, nullptr);
            EXPECT_EQ(flying->getZOrder(), CityGUIRight::kItemEffectDepth);
            const engine::Size size = tile->getContentSize();
            EXPECT_EQ(flying->getPosition(), screen->convertToNodeSpace(tile->convertToWorldSpace(
                                                 engine::Vec2(size.width / 2, size.height / 2))));
        } else {
            EXPECT_EQ(flying, nullptr);
        }
        EXPECT_EQ(tile->getParent(), screen);
        // Two seconds let the flight finish, so the attack round cannot find the home city's
        // picture under the same name.
        for (int i = 0; i < 40; ++i) step(0.05f);
        tile->removeFromParent();
    }
    // The loop ends in the attack state, and the state is static, so it is put back for whatever
    // runs next.
    GameDataMgr::gameState = GameState::kOwnCity;
}

TEST_F(CityHudTest, EachTriggerOfTheControllerSetsTheSidePanelsAsItsTableSays) {
    struct Case {
        const char* name;
        bool editing;
        void (*trigger)(CityMgr*);
        bool leftShown; // the panel
        bool attack;    // its buttons, by the attack button
        bool right;
    };
    // The panel and its buttons are switched separately. showCityGUI(false) leaves the panel
    // visible and hides the buttons, while showAllCityGUI(false) hides the panel and leaves the
    // buttons switched on. The attack column can therefore be true while the panel is hidden.
    const std::vector<Case> cases = {
        {"showCityGUI(true)", false, [](CityMgr* c) { c->showCityGUI(true); }, true, true, true},
        {"showCityGUI(false)", false, [](CityMgr* c) { c->showCityGUI(false); }, true, false, false},
        {"showAllCityGUI(true)", false, [](CityMgr* c) { c->showAllCityGUI(true); }, true, true, true},
        {"showAllCityGUI(false)", false, [](CityMgr* c) { c->showAllCityGUI(false); }, false, true, false},
        {"showAllCityGUI(true) in the editor", true, [](CityMgr* c) { c->showAllCityGUI(true); }, false, true, false},
        {"hideAllGuis", false, [](CityMgr* c) { c->hideAllGuis(); }, true, false, false},
        {"showShop(true)", false, [](CityMgr* c) { c->showShop(true); }, true, false, false},
        {"showShop(false)", false, [](CityMgr* c) { c->showShop(false); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting state is set up with the editor off, because in the editor the panels would
        // not all come up. The case's own flag is set only just before its trigger.
        GameDataMgr::isEditMode = false;
        city->showAllGuis();
        GameDataMgr::isEditMode = c.editing;
        c.trigger(city);
        EXPECT_EQ(left->isVisible(), c.leftShown);
        EXPECT_EQ(left->isButtonShown() && left->getAttackButton()->isVisible(), c.attack);
        EXPECT_EQ(CityScreens::getInstance()->getCityGUIRight()->isVisible(), c.right);
        // Closes the shop that the showShop(true) row leaves open, before the next row sets up its
        // start.
        city->showShop(false);
    }
    GameDataMgr::isEditMode = false;
}

} // namespace
