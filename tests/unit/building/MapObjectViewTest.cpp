// A map object on the city map: its pictures and their names by kind, theme and state, where
// it stands and how deep, the footprint while it moves, selection, taps, the on-screen test,
// attached effects, the tick's job steps, and the placing buttons.
#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"
#include "support/CityMapStage.h"
#include "support/CityData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Half the staged map's width of 1760, so the column of the origin lies in the middle.
constexpr double kOriginX = 880;
constexpr double kHalfWidth = 20;
// The height by which an object is raised per cell of its side: a side of 3 stands 3 * 10 = 30
// above its cell point.
constexpr double kHalfHeight = 10;

// Counts the jobs' steps the tick asks for, without running them.
class CountingObject : public MapObject {
public:
    void setUpgrade() override { ++barsMade; }
    void upgrading(float) override { ++steps; }
    // Stands in for the purchase without money or packets. What the caller sees is the state
    // alone: it leaves kStateNotPlaced when payable is set and stays as it was otherwise, which is
    // how a refused purchase looks.
    void upgrade() override {
        ++purchases;
        if (payable) state = kStateBuilding;
    }
    int barsMade = 0;
    int steps = 0;
    int purchases = 0;
    bool payable = false;
};

// Gives each test a staged city map, the own-city game state and theme 1, and records the commands
// sent. Tests that need another game state or theme set it before they call placed(), because an
// object picks its pictures while it loads.
class MapObjectViewTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        map = testing_support::stageCityMap(scene, 1760, 880, kOriginX, kHalfWidth, kHalfHeight);
        ASSERT_NE(map, nullptr);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
        GameDataMgr::currentTheme = 1;
        // The lambda holds the fixture's address, so it may not outlive the test; TearDown clears
        // it.
        ServerCommunication::sendObserver = [this](const CPacket& p) { sent.push_back(p.getCommandId()); };
    }
    void TearDown() override {
        // Cleared before the base tears down, so that nothing sent from then on reaches this
        // fixture's list.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }

    // An object of the city, on the map at (x, y).
    template <class T = MapObject>
    T* placed(int id, const std::string& code, int x, int y, int side, int state = 2, int level = 1) {
        // The default state 2 is the idle one: neither under construction (1) nor upgrading (3).
        T* object = testing_support::addObject<T>(id, code, state, level);
        // The side has to be known before loadAvatar, since the tile's picture is named by it:
        // side 3 in theme 1 loads BG_1/3.png.
        object->width = object->height = side;
        object->posX = x;
        object->posY = y;
        // Keeps a selection from opening the button bar, so most tests need not deal with the
        // dialog. Tests about the bar turn this back on after placing.
        object->canShowInfo = false;
        object->loadAvatar();
        // Comes after loadAvatar, so the pictures are there when the object joins the map. The
        // same order is used wherever an object is built up by hand or built again.
        object->addToCity();
        return object;
    }

    engine::Scene* scene = nullptr;
    CityMap* map = nullptr;
    // Command ids in the order sent. The list starts empty for each test, as the test library
    // makes a new fixture object every time.
    std::vector<int> sent;
};

// ---- pictures ------------------------------------------------------------------------------

TEST_F(MapObjectViewTest, PicturesAreNamedByKindLevelThemeAndState) {
    struct Case {
        const char* name;
        const char* type;
        int level;
        int state;
        int side;
        int gameState;
        int theme;
        const char* avatar;
        const char* ground;
        const char* shadow;
    };
    // The tile's name is the theme's folder and the side, so theme 2 with side 3 gives BG_2/3.png;
    // game state 12 takes the folder BGWAR whatever the theme. A plain shadow carries the side as
    // well, but the round one is GRASS_5 even for a side of 3, so its number is not a side.
    const Case cases[] = {
        {"town hall: the level's picture number", "TOW_1", 3, 2, 4, 0, 1, "TOW_1_2", "BG_1/4.png",
         "GRASS_4_Shadow.png"},
        {"defence in the second theme", "DEF_1", 2, 2, 3, 0, 2, "DEF_1_2", "BG_2/3.png", "GRASS_3_Shadow.png"},
        {"round shadow of a storage", "STO_1", 1, 2, 3, 0, 1, "STO_1_1", "BG_1/3.png", "GRASS_5_Shadow.png"},
        {"round shadow of a mortar", "DEF_3", 1, 2, 3, 0, 1, "DEF_3_1", "BG_1/3.png", "GRASS_5_Shadow.png"},
        {"scouting a clan-war city", "BAR_1", 1, 2, 3, 12, 1, "BAR_1_1", "BGWAR/3.png", "GRASS_3_Shadow.png"},
        {"obstacle by its type alone", "OBS_4", 1, 2, 2, 0, 1, "OBS_4", "BG_1/2.png", "GRASS_2_Shadow.png"},
        {"decoration by its type alone", "DEC_2", 3, 2, 1, 0, 1, "DEC_2", "BG_1/1.png", "GRASS_1_Shadow.png"},
        {"ruined clan castle", "CLC_1", 4, 0, 3, 0, 1, "CLC_1_0", "BG_1/3.png", "GRASS_3_Shadow.png"},
        {"goat by its level", "GOA_1", 5, 2, 2, 0, 1, "GOA_1_5", "BG_1/2.png", "GRASS_2_Shadow.png"},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both globals are set before the object is made, because the names are settled during
        // loading and do not follow a later change.
        GameDataMgr::gameState = c.gameState;
        GameDataMgr::currentTheme = c.theme;
        MapObject* o = placed(id++, c.type, 5, 5, c.side, c.state, c.level);
        ASSERT_NE(o->avatar, nullptr);
        EXPECT_EQ(o->avatar->getAvatarName(), c.avatar);
        ASSERT_NE(o->ground, nullptr);
        EXPECT_EQ(o->ground->getName(), c.ground);
        ASSERT_NE(o->shadow, nullptr);
        EXPECT_EQ(o->shadow->getName(), c.shadow);
        // The object's tile size is twice the picture's own width: a picture 60 wide gives a
        // bgSize 120 wide.
        EXPECT_EQ(o->bgSize.width, o->ground->getContentSize().width * 2);
    }
}

TEST_F(MapObjectViewTest, FigureOverTileExceptArmyCampsAndTheSignOnlyWhereKindsShowIt) {
    struct Case {
        const char* type;
        int state;
        int avatarDepth;
        bool hasSign;
        bool signShown;
    };
    // The sign has two separate conditions: the kind decides whether one is made at all, the state
    // whether it shows. BAR_1 has a hidden sign in state 2 and a visible one in state 1, while
    // WAL_1 has none even in state 3.
    const Case cases[] = {
        {"BAR_1", 2, MapObject::kAvatarDepthOverTile, true, false},
        {"BAR_1", 1, MapObject::kAvatarDepthOverTile, true, true},
        {"DEF_1", 3, MapObject::kAvatarDepthOverTile, true, true},
        {"AMC_1", 3, 0, true, true},
        {"OBS_1", 2, MapObject::kAvatarDepthOverTile, false, false},
        {"TRA_1", 3, MapObject::kAvatarDepthOverTile, false, false},
        {"WAL_1", 3, MapObject::kAvatarDepthOverTile, false, false},
        {"DEC_1", 3, MapObject::kAvatarDepthOverTile, false, false},
        {"BUI_1", 1, MapObject::kAvatarDepthOverTile, false, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " state " + std::to_string(c.state));
        MapObject* o = placed(id++, c.type, 5, 5, 2, c.state);
        ASSERT_EQ(o->ground->getParent(), o);
        ASSERT_EQ(o->avatar->getParent(), o);
        // Only the difference between the two depths is compared, so the test holds whatever depth
        // the tile itself is given. For AMC_1 the difference is 0.
        EXPECT_EQ(o->avatar->getZOrder() - o->ground->getZOrder(), c.avatarDepth);
        ASSERT_EQ(o->upgradingSign != nullptr, c.hasSign);
        if (o->upgradingSign) {
            EXPECT_EQ(o->upgradingSign->isVisible(), c.signShown);
        }
    }
}

TEST_F(MapObjectViewTest, TheVisibleNodeIsNamedByTypeAndIdWithTheTileSizeCentredOnTheFootprint) {
    MapObject* o = placed(17, "BAR_1", 10, 12, 3);
    // The name is the type, a hash sign and the id. The search goes through all descendants, so
    // the node need not be a direct child of the map.
    engine::Node* node = map->getChildByName("BAR_1#17", true);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node, o->getDisplayNodeIfMade());
    EXPECT_EQ(node->getContentSize().width, o->bgSize.width);
    // Without this, a node and a bgSize that were both zero wide would satisfy the comparison
    // above.
    EXPECT_GT(node->getContentSize().width, 0.f);
    const engine::Size& size = node->getContentSize();
    // Goes by way of world space, so the result is right whatever nodes lie between this one and
    // the map.
    const engine::Vec2 centre =
        map->convertToNodeSpace(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    // The centre of a square footprint lies on it.
    const engine::Vec2 cell = map->pointToIso(centre);
    // Some slack is allowed: with side 3 at (10, 12), a centre in any cell from (10, 12) to (12,
    // 14) passes.
    EXPECT_TRUE(o->isInside(cell)) << cell.x << "," << cell.y;
}

TEST_F(MapObjectViewTest, LevelLineHasAModeLineForSwitchableKinds) {
    const struct {
        const char* type;
        const char* text;
    } cases[] = {
        {"BAR_1", "LEVEL 2"},
        {"DEF_6", "MODE_GROUND_DEF_7\nLEVEL 2"},
        {"DEF_7", "MODE_ALL_DEF_6\nLEVEL 2"},
        {"DEF_10", "MODE_ALL_DEF_9\nLEVEL 2"},
        {"TRA_7", "MODE_GROUND_TRA_6\nLEVEL 2"},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MapObject* o = placed(id++, c.type, 5, 5, 2, 2, 2);
        ASSERT_NE(o->levelLabel, nullptr);
        EXPECT_EQ(o->levelLabel->getString(), c.text);
        // The label is made along with the object but stays hidden until a selection shows it.
        EXPECT_FALSE(o->levelLabel->isVisible());
    }
}

TEST_F(MapObjectViewTest, TheLevelLineIsRebuiltInPlaceAndPutOnTheMapOnlyForObjectsOnIt) {
    // Added to the city's data only, never through addToCity, so it has no place on the map to
    // hang a label on.
    MapObject* away = testing_support::addObject<MapObject>(9, "BAR_1");
    const size_t before = map->getChildrenCount();
    away->updateToolTipLV();
    EXPECT_EQ(map->getChildrenCount(), before);
    ASSERT_NE(away->levelLabel, nullptr);
    EXPECT_EQ(away->levelLabel->getParent(), nullptr);

    MapObject* o = placed(1, "BAR_1", 10, 10, 3);
    // Selected first, so that the label is visible and the rebuilt one has a visibility to carry
    // over.
    o->setSelected(true);
    // A copy, not a reference: the update below may put another label in this one's place, which
    // is also why levelLabel is read afresh afterwards.
    const engine::Vec2 at = o->levelLabel->getPosition();
    o->level = 3;
    o->updateToolTipLV();
    EXPECT_EQ(o->levelLabel->getString(), "LEVEL 3");
    EXPECT_EQ(o->levelLabel->getParent(), map);
    EXPECT_TRUE(o->levelLabel->isVisible());
    EXPECT_FLOAT_EQ(o->levelLabel->getPositionX(), at.x);
    EXPECT_FLOAT_EQ(o->levelLabel->getPositionY(), at.y);
}

// ---- where it stands -----------------------------------------------------------------------

TEST_F(MapObjectViewTest, SetPositionRaisesTheCellPointByTheHeightAndDepthFollowsTheScreenHeight) {
    struct Case {
        int x, y, side;
    };
    // Each case moves the same object and changes its size, so nothing may be left over from the
    // case before. The last one ends at (41, 41), which the disabled check below relies on.
    const Case cases[] = {{2, 2, 1}, {10, 4, 3}, {20, 30, 4}, {41, 41, 1}};
    map->setDepthFactor(2.f);
    MapObject* o = placed(1, "BAR_1", 5, 5, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " side " + std::to_string(c.side));
        o->width = o->height = c.side;
        o->setPosition(c.x, c.y);
        // Cell (10, 4) with side 3 is expected 30 above the plain cell point, and cell (20, 30)
        // with side 4 is expected 40 above it.
        const engine::Vec2 expected = map->isoToPoint(c.x, c.y) + engine::Vec2(0, float(c.side * kHalfHeight));
        EXPECT_EQ(o->posX, c.x);
        EXPECT_EQ(o->posY, c.y);
        EXPECT_FLOAT_EQ(o->getPosition().x, expected.x);
        EXPECT_FLOAT_EQ(o->getPosition().y, expected.y);
        // The height is divided by the map's depth factor and then by 100, and negated: at height
        // 400 with factor 2 the depth is -2. A higher point on the screen therefore lies further
        // back.
        EXPECT_FLOAT_EQ(o->getVertexZ(), -expected.y / 2.f / 100.f);
    }
    // A disabled object stays where it is.
    const engine::Vec2 before = o->getPosition();
    o->isEnabled = false;
    o->setPosition(30, 30);
    EXPECT_EQ(o->posX, 41);
    EXPECT_FLOAT_EQ(o->getPosition().y, before.y);
}

TEST_F(MapObjectViewTest, MovingPutsARedOrGreenFootprintUnderTheTileAndStoppingBounces) {
    MapObject* o = placed(1, "BAR_1", 5, 5, 3);
    struct Step {
        int moveState;
        bool enabled;
        const char* footprint; // null: none
        bool footprintShown;
    };
    // Move state 2 is green, 1 is red and 0 means not moving. Disabling hides only the green
    // footprint; the red one still shows. The order matters: the last step goes from 1 to 0 on an
    // enabled object, which starts the bounce checked after the loop.
    const Step steps[] = {
        {2, true, "BG/GREEN_3.png", true}, {1, true, "BG/RED_3.png", true}, {2, false, "BG/GREEN_3.png", false},
        {1, false, "BG/RED_3.png", true},  {0, true, nullptr, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.moveState) + (s.enabled ? " enabled" : " disabled"));
        o->isEnabled = s.enabled;
        o->setMoveState(s.moveState);
        EXPECT_EQ(o->moveState, s.moveState);
        engine::Node* footprint = o->ground->getChildByTag(MapObject::kTagMoveFootprint);
        ASSERT_EQ(footprint != nullptr, s.footprint != nullptr);
        // At most one child, so changing the colour replaces the footprint instead of piling a
        // second one on top.
        EXPECT_EQ(o->ground->getChildrenCount(), s.footprint ? 1u : 0u);
        if (!footprint) continue;
        EXPECT_EQ(footprint->getName(), s.footprint);
        EXPECT_EQ(footprint->isVisible(), s.footprintShown);
    }
    // The last step stopped the move: the figure goes up to 1.1 and back.
    EXPECT_EQ(o->avatar->numberOfRunningActions(), 1u);
    // The bounce has two halves of kBounceSeconds each, so this step ends at the largest scale and
    // the next one back at 1.
    step(MapObject::kBounceSeconds, 1);
    EXPECT_NEAR(o->avatar->getScaleX(), MapObject::kBounceScale, 0.01);
    step(MapObject::kBounceSeconds, 1);
    EXPECT_NEAR(o->avatar->getScaleX(), 1.f, 0.01);
    // Staying still is no stop, and with no footprint to take away nothing is complained about.
    log->clear();
    o->setMoveState(0);
    EXPECT_EQ(o->avatar->numberOfRunningActions(), 0u);
    EXPECT_EQ(log->count("child not found"), 0);
}

TEST_F(MapObjectViewTest, PuttingANewObjectDownBuysItFirstAndAnUnpaidOneStaysAsItWas) {
    for (bool payable : {false, true}) {
        SCOPED_TRACE(payable ? "paid" : "not paid");
        // The two passes use different ids because the unpaid object stays in the city when the
        // second one is made.
        auto* o = placed<CountingObject>(payable ? 2 : 1, "BAR_1", 5, 5, 3, MapObject::kStateNotPlaced);
        o->payable = payable;
        // Lifts the object first, so that the 0 below is a real stop; a call with 0 on a still
        // object does nothing.
        o->setMoveState(2);
        o->setMoveState(0);
        EXPECT_EQ(o->purchases, 1);
        // The stop asks for the purchase and then looks at the state. Still kStateNotPlaced means
        // it failed, and the object keeps move state 2 and its footprint.
        EXPECT_EQ(o->moveState, payable ? 0 : 2);
        EXPECT_EQ(o->ground->getChildByTag(MapObject::kTagMoveFootprint) != nullptr, !payable);
    }
}

TEST_F(MapObjectViewTest, IsInsideTheFootprintOnlyWhileEnabled) {
    MapObject* o = placed(1, "BAR_1", 10, 20, 3);
    // The near edges count and the far ones do not: side 3 at (10, 20) covers x from 10 up to but
    // not including 13, and y from 20 up to but not including 23. A disabled object contains no
    // point, not even its own corner.
    const struct {
        float x, y;
        bool enabled, inside;
    } cases[] = {
        {10, 20, true, true}, {12, 22, true, true},  {13, 20, true, false},  {10, 23, true, false},
        {9, 21, true, false}, {11, 19, true, false}, {10, 20, false, false}, {12, 22, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.enabled ? "" : " disabled"));
        o->isEnabled = c.enabled;
        EXPECT_EQ(o->isInside(engine::Vec2(c.x, c.y)), c.inside);
    }
}

// ---- selection -----------------------------------------------------------------------------

TEST_F(MapObjectViewTest, SelectingShowsLabelsOnlyForPlacedObjectsAndArrowsOnlyInTheOwnCity) {
    struct Case {
        const char* name;
        int state;
        int gameState;
        bool labels;
        bool arrows;
    };
    // Labels and arrows follow different rules: the labels depend on the object being placed, the
    // arrows on game state 0. An object new from the shop thus has arrows without labels, and a
    // visited one labels without arrows.
    const Case cases[] = {
        {"placed, own city", 2, 0, true, true},
        {"new from the shop, own city", MapObject::kStateNotPlaced, 0, false, true},
        {"placed, visiting", 2, 2, true, false},
        {"upgrading, own city", 3, 0, true, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.gameState;
        MapObject* o = placed(id++, "BAR_1", 5, 5, 3, c.state);
        o->setSelected(true);
        EXPECT_TRUE(o->isSelected());
        EXPECT_EQ(o->nameLabel->isVisible(), c.labels);
        EXPECT_EQ(o->levelLabel->isVisible(), c.labels);
        // The arrows exist in every case, so the pointer can be read; when they are not wanted
        // they simply have no parent.
        EXPECT_EQ(o->moveArrows->getParent() == map, c.arrows);
        EXPECT_EQ(o->moveArrows->isVisible(), c.arrows);
        // The figure bounces, then pulses.
        EXPECT_EQ(o->avatar->numberOfRunningActions(), 2u);
        o->setSelected(false);
        EXPECT_FALSE(o->nameLabel->isVisible());
        EXPECT_FALSE(o->levelLabel->isVisible());
        EXPECT_EQ(o->avatar->numberOfRunningActions(), 1u) << "the pulse stops, the bounce ends by itself";
        if (c.arrows) {
            // Long enough for the fade to run out. The arrows are taken off the map at its end,
            // not at the moment of deselection.
            runFor(0.5);
            EXPECT_EQ(o->moveArrows->getParent(), nullptr) << "the arrows fade out and leave the map";
        }
    }
}

TEST_F(MapObjectViewTest, ADisabledObjectIsSelectedWithoutItsArrowsShown) {
    MapObject* o = placed(1, "BAR_1", 5, 5, 3);
    o->isEnabled = false;
    o->setSelected(true);
    // Being disabled affects only whether the arrows are visible; they are still put on the map.
    EXPECT_EQ(o->moveArrows->getParent(), map);
    EXPECT_FALSE(o->moveArrows->isVisible());
}

TEST_F(MapObjectViewTest, OnlyAnEnabledObjectOpensItsButtonBar) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        MapObject* o = placed(enabled ? 1 : 2, "BAR_1", 5, 5, 3);
        // Undoes what placed() turned off, so that isEnabled alone decides whether the bar opens.
        o->canShowInfo = true;
        o->isEnabled = enabled;
        o->setSelected(true);
        ObjectDialog* bar = ObjectDialog::getCurInstance();
        // The current bar is shared by all objects, so one left from the first pass may still be
        // there. Its owner is compared as well as its presence.
        EXPECT_EQ(bar && bar->getMapObject() == o, enabled);
        EXPECT_EQ(o->getObjectDialog() != nullptr, enabled);
        o->setSelected(false);
        EXPECT_EQ(o->getObjectDialog(), nullptr);
    }
}

// ---- on screen -----------------------------------------------------------------------------

TEST_F(MapObjectViewTest, OffTheScreenObjectsHideExceptTrapsAndTheHiddenTesla) {
    const struct {
        const char* type;
        bool hidden;
    } cases[] = {{"BAR_1", true}, {"DEF_1", true}, {"DEF_8", false}, {"TRA_1", false}, {"TRA_5", false}};
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MapObject* inView = placed(id++, c.type, 21, 21, 2);
        MapObject* far = placed(id++, c.type, 2, 2, 2);
        // The screen's lower-left corner just below and left of the first object's point.
        const engine::Vec2 mid = inView->getPosition();
        // Shifts the map so that the first object's point comes to (10, 10) on the screen.
        map->setPosition(engine::Vec2(10 - mid.x, 10 - mid.y));
        // The view rectangle is kept by the map and has to be renewed after a move, before
        // anything tests against it.
        map->updateScreenViewRect();
        const engine::Rect& view = map->getScreenViewRect();
        ASSERT_TRUE(view.containsPoint(inView->getPosition())) << "the fixture's screen shows the middle";
        // Checks the far corner of the tile too, so the object is out of view by more than its own
        // size and a margin of one tile would not bring it back.
        ASSERT_FALSE(view.containsPoint(far->getPosition() + engine::Vec2(far->bgSize.width, far->bgSize.height)));
        inView->viewInScreen();
        far->viewInScreen();
        EXPECT_TRUE(inView->isVisible());
        EXPECT_EQ(far->isVisible(), !c.hidden);
    }
}

// ---- effects -------------------------------------------------------------------------------

TEST_F(MapObjectViewTest, EffectsAreAttachedOncePerNameAndRemovedByNameOrAll) {
    MapObject* o = placed(1, "DEF_1", 5, 5, 3);
    o->addOtherEffect("HP_DEF", 5, engine::Vec2(0, 10), MapObject::kEffectDepth);
    o->addOtherEffect("HP_DEF", 5, engine::Vec2(0, 10), MapObject::kEffectDepth);
    o->addOtherEffect("DAMA_DEF", 5, engine::Vec2(), MapObject::kEffectDepth);
    // Three calls leave two effects, because the second HP_DEF finds its name already attached.
    ASSERT_EQ(o->getOtherEffects().size(), 2u);
    // HP_DEF is enlarged to 1.4 while DAMA_DEF keeps its own size; the list is in the order of
    // attaching.
    EXPECT_FLOAT_EQ(o->getOtherEffects()[0]->getScaleX(), 1.4f);
    EXPECT_FLOAT_EQ(o->getOtherEffects()[1]->getScaleX(), 1.f);
    o->removeOtherEffect("HP_DEF");
    EXPECT_FALSE(o->hasEffect("HP_DEF"));
    EXPECT_TRUE(o->hasEffect("DAMA_DEF"));
    o->addOtherEffect("TIME", 5, engine::Vec2(), MapObject::kEffectDepth);
    // DAMA_DEF and TIME are still attached here, and this single call removes both.
    o->removeOtherEffect("");
    EXPECT_TRUE(o->getOtherEffects().empty());
}

TEST_F(MapObjectViewTest, ABuffShortenedJobShowsTheTimeEffect) {
    struct Case {
        const char* name;
        int state;
        long long startTime;
        long long timeBuffStart;
        bool shown;
    };
    // The buff must start strictly after the job: 1001 against 1000 shows the effect, 1000 against
    // 1000 does not. The job must also be running, in state 1 or 3.
    const Case cases[] = {
        {"upgrading, buffed after the start", 3, 1000, 1500, true},
        {"building, buffed after the start", 1, 1000, 1001, true},
        {"buffed at the start", 3, 1000, 1000, false},
        {"no buff", 3, 1000, 0, false},
        {"not busy", 2, 1000, 1500, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built by hand instead of through placed(), because the two times must be set before the
        // object is loaded and added.
        MapObject* o = testing_support::addObject<MapObject>(id++, "BAR_1", c.state);
        o->width = o->height = 3;
        o->startTime = c.startTime;
        o->timeBuffStart = c.timeBuffStart;
        o->loadAvatar();
        o->addToCity();
        EXPECT_EQ(o->hasEffect("TIME"), c.shown);
        // The list may be empty in these cases, and front() on an empty vector is undefined.
        if (!c.shown) continue;
        const FramesEffect* time = o->getOtherEffects().front();
        EXPECT_EQ(time->getFrameCount(), MapObject::kTimeEffectFrames);
        EXPECT_EQ(time->getZOrder(), MapObject::kEffectDepth);
    }
}

TEST_F(MapObjectViewTest, DestroyTakesEveryPictureOffTheMap) {
    MapObject* o = placed(1, "BAR_1", 5, 5, 3, 3);
    o->setSelected(true);
    o->addOtherEffect("TIME", 5, engine::Vec2(), MapObject::kEffectDepth);
    // Taken after the selection and the effect, so the count already includes the arrows.
    const size_t mapChildrenBefore = map->getChildrenCount();
    o->destroy();
    EXPECT_EQ(o->getParent(), nullptr);
    // The pointers are cleared as well as the nodes removed, so later code can tell by null that
    // there is nothing to use.
    EXPECT_EQ(o->avatar, nullptr);
    EXPECT_EQ(o->ground, nullptr);
    EXPECT_EQ(o->nameLabel, nullptr);
    EXPECT_EQ(o->levelLabel, nullptr);
    EXPECT_EQ(o->moveArrows, nullptr);
    EXPECT_EQ(o->getDisplayNodeIfMade(), nullptr);
    EXPECT_TRUE(o->getOtherEffects().empty());
    EXPECT_FALSE(o->isOnMap);
    // The object, its labels, arrows and anchor are gone from the map.
    EXPECT_EQ(map->getChildrenCount(), mapChildrenBefore - 5);
    // Built again, it stands there again.
    o->loadAvatar();
    o->addToCity();
    EXPECT_EQ(o->getParent(), map);
    EXPECT_NE(map->getChildByName("BAR_1#1", true), nullptr);
}

// ---- the tick ------------------------------------------------------------------------------

TEST_F(MapObjectViewTest, TheTickStepsAJobOnlyInTheOwnCityWhileBusyWithADuration) {
    struct Case {
        const char* name;
        int gameState;
        int state;
        long long duration;
        bool finishSent;
        int bars;
        int steps;
    };
    // The bar is made before finishSent is looked at, so a job whose end was already asked for
    // still gets its bar but no step. Without a duration, or in any game state but 0, neither
    // happens.
    const Case cases[] = {
        {"upgrading", 0, 3, 60, false, 1, 1},
        {"building", 0, 1, 60, false, 1, 1},
        {"finish already asked", 0, 3, 60, true, 1, 0},
        {"no duration", 0, 3, 0, false, 0, 0},
        {"not busy", 0, 2, 60, false, 0, 0},
        {"visiting", 2, 3, 60, false, 0, 0},
        {"layout editing", 7, 3, 60, false, 0, 0},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.gameState;
        auto* o = placed<CountingObject>(id++, "BAR_1", 5, 5, 3, c.state);
        o->duration = c.duration;
        o->finishSent = c.finishSent;
        // Run just once per object, so a count of 1 means one call for each tick.
        o->loop();
        EXPECT_EQ(o->barsMade, c.bars);
        EXPECT_EQ(o->steps, c.steps);
        o->updateOnScreen();
        EXPECT_EQ(o->steps, c.steps) << "the other ticks leave the job alone";
    }
}

// ---- placing buttons -----------------------------------------------------------------------

TEST_F(MapObjectViewTest, AcceptOnAnInvalidPlaceDoesNothing) {
    placed(1, "TOW_1", 10, 10, 4);
    // The town hall covers cells 10 to 13 both ways and this object 11 to 13, so they overlap.
    auto* o = placed<CountingObject>(2, "BAR_1", 11, 11, 3, MapObject::kStateNotPlaced);
    // Money is made no obstacle, so that the place alone can be the reason for the refusal.
    o->payable = true;
    o->setMoveState(1);
    ASSERT_FALSE(o->checkValid());
    o->accept(nullptr, 0);
    EXPECT_EQ(o->purchases, 0);
    EXPECT_EQ(o->moveState, 1);
    EXPECT_EQ(o->state, MapObject::kStateNotPlaced);
    ASSERT_NE(o->ground->getChildByTag(MapObject::kTagMoveFootprint), nullptr);
    EXPECT_EQ(o->ground->getChildByTag(MapObject::kTagMoveFootprint)->getName(), "BG/RED_3.png");
    EXPECT_TRUE(sent.empty());
    // On a free place it is bought and put down.
    o->setPosition(20, 20);
    // The move state is still 1 from before. Accepting goes by the place as it is now and not by
    // the footprint's last colour.
    o->accept(nullptr, 0);
    EXPECT_EQ(o->purchases, 1);
    EXPECT_EQ(o->moveState, 0);
    EXPECT_EQ(o->ground->getChildByTag(MapObject::kTagMoveFootprint), nullptr);
}

TEST_F(MapObjectViewTest, AcceptShowsTheBarUnlessTheShopPlacesASeries) {
    for (bool series : {false, true}) {
        SCOPED_TRACE(series ? "a series of walls" : "one object");
        GameDataMgr::getInstance()->repeatBuildType = series ? "WAL_1" : "";
        // The two objects stand ten cells apart, as accept would do nothing on an occupied place.
        MapObject* o = placed(series ? 2 : 1, "BAR_1", series ? 20 : 10, 10, 3);
        o->canShowInfo = true;
        // Picks the placed object up again, which puts it in move state 2 and gives accept
        // something to put down.
        o->RemoveFromMapLogic();
        ASSERT_EQ(o->moveState, 2);
        o->accept(nullptr, 0);
        EXPECT_EQ(o->moveState, 0);
        EXPECT_EQ(o->getObjectDialog() != nullptr, !series);
        // Closes the bar of the first pass, so the second one starts without it.
        o->showInfo(false);
    }
}

TEST_F(MapObjectViewTest, AFinishedJobSparklesAndRaisesALightPoleExceptForPlainKinds) {
    const struct {
        // The letters alone do not settle it: TRA_3 is celebrated and TRA_1 is not.
        const char* type;
        bool shown;
    } cases[] = {{"BAR_1", true},  {"TOW_1", true},  {"TRA_3", true},
                 {"TRA_1", false}, {"WAL_1", false}, {"OBS_2", false}};
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MapObject* o = placed(id++, c.type, 10, 10, 2);
        o->effectFinishBuilding();
        engine::Node* pole = map->getChildByName("lightpole.png");
        EXPECT_EQ(pole != nullptr, c.shown);
        EXPECT_EQ(o->getChildByName("levelup") != nullptr, c.shown);
        if (!pole) continue;
        // The object holds one reference and the effect registry the other: a city reset while it
        // still sparkles releases the registry's without freeing it under the object.
        EXPECT_EQ(o->getChildByName("levelup")->retainCount(), 2u);
        EXPECT_EQ(pole->getZOrder(), MapObject::kTopDepth);
        EXPECT_FLOAT_EQ(pole->getPositionY(), o->getPositionY() + 320);
        runFor(2.2);
        // The next case looks for the pole by the same name, so one that stayed on the map would
        // be taken for the next object's.
        EXPECT_EQ(map->getChildByName("lightpole.png"), nullptr) << "it blinks out and goes";
    }
}

TEST_F(MapObjectViewTest, TheTileSwapsToTheWarTileForThemeFiveElseToTheCurrentTheme) {
    GameDataMgr::currentTheme = 3;
    MapObject* o = placed(1, "BAR_1", 10, 10, 3);
    ASSERT_EQ(o->ground->getName(), "BG_3/3.png");
    o->loadBg(5);
    EXPECT_EQ(o->ground->getName(), "BGWAR/3.png");
    EXPECT_EQ(o->ground->getParent(), o);
    // The argument 2 does not select theme 2: any value here other than 5 falls back to
    // currentTheme, which is 3.
    o->loadBg(2);
    EXPECT_EQ(o->ground->getName(), "BG_3/3.png");
    EXPECT_EQ(o->ground->getParent(), o);
}

TEST_F(MapObjectViewTest, TheEditorsRemoveButtonPutsTheSelectionDownAndQueuesTheObjectOnce) {
    // Game state 7 is layout editing, in which the editor's queue is used.
    GameDataMgr::gameState = 7;
    GameDataMgr::isEditMode = true;
    MapObject* o = placed(4, "BAR_1", 20, 20, 3);
    map->setSelectedBuilding(o);
    ASSERT_EQ(map->getSelectedBuilding(), o);
    o->putToQueueEdit(nullptr, 0);
    // Pressed twice on purpose: the queue must hold the id 4 once, and the second call finds the
    // selection already gone.
    o->putToQueueEdit(nullptr, 0);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_EQ(SortBuildingGUI::getInstance()->getQueue(), std::vector<int>{4});
}

TEST_F(MapObjectViewTest, CancellingANewObjectTakesItOffTheMapAndForgetsTheSelection) {
    MapObject* o = placed(3, "BAR_1", 20, 20, 3, MapObject::kStateNotPlaced);
    o->setMoveState(2);
    map->setSelectedBuilding(o);
    ASSERT_EQ(map->getSelectedBuilding(), o);
    o->cancel(nullptr, 0);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    // The object itself can still be read after cancelling; only its pictures and its place on the
    // map are gone.
    EXPECT_EQ(o->getParent(), nullptr);
    EXPECT_EQ(map->getChildByName("BAR_1#3", true), nullptr);
    EXPECT_EQ(o->avatar, nullptr);
    // Passes either with no bar at all or with a bar that belongs to no object, since both mean
    // that nothing refers to the cancelled one.
    EXPECT_EQ(ObjectDialog::getCurInstance() ? ObjectDialog::getCurInstance()->getMapObject() : nullptr, nullptr);
    // Nothing was placed on the grid.
    EXPECT_TRUE(MapMgr::getInstance()->checkValidPos(20, 20, 3, 3));
}

} // namespace
