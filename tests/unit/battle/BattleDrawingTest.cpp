// A battle as it is watched: the defender's town hall and the deployed units are painted where the
// simulation puts them, on the city map's camera, whether or not the pack has their figures (a
// figure it lacks paints a box of the object's size); and drawing frames leaves the battle's
// checksum lines as they are.
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Map/BattleMap.h"
#include "engine/base/Director.h"
#include "engine/render/FrameBuffer.h"
#include "support/AppFixture.h"
#include "support/DrawnBattle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::battleCellPoint;
using testing_support::enterDrawnBattle;
using testing_support::framePixelOf;
using testing_support::HeadlessBattleInput;
using testing_support::makeSyntheticBattle;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kSide = BattleMap::kSide;
// Barbarians set down on open ground right of the synthetic town hall (city cells 20 to 23).
constexpr int kDropTick = 960;
constexpr int kDrawTick = kDropTick + 60;

HeadlessBattleInput townHallAndBarbarians() {
    HeadlessBattleInput input;
    input.description = makeSyntheticBattle(0, {}, 0);
    input.description.army = {{"ARM_1", 3, 1}};
    input.deployments = {{"ARM_1", 92 + 60 * kSide, kDropTick, 1},
                         {"ARM_1", 92 + 66 * kSide, kDropTick, 1},
                         {"ARM_1", 92 + 72 * kSide, kDropTick, 1}};
    return input;
}

class BattleDrawingTest : public testing_support::AppFixture {
protected:
    void TearDown() override {
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }

    // Ticks until the manager's tick reaches `tick`; the checksum line of each kept.
    static void runTo(int tick, std::vector<std::string>* lines = nullptr) {
        BattleMgr* battle = BattleMgr::getInstance();
        for (int i = 0; i < 2 * tick && battle->getTick() < tick && !battle->isEnded(); ++i) {
            battle->loop();
            if (lines) lines->push_back(battle->getCheckSum());
        }
    }

    // How many pixels of the square of side 2 * half + 1 about a map point differ from the cleared
    // background; -1 when the point is off the frame.
    static int paintedAround(const engine::FrameBuffer& frame, const engine::Vec2& mapPoint, int half) {
        const auto at = framePixelOf(mapPoint);
        if (!at || at->first < half || at->second < half || at->first + half >= frame.width() ||
            at->second + half >= frame.height())
            return -1;
        const engine::Color4B background = frame.pixel(0, 0);
        int painted = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const engine::Color4B p = frame.pixel(at->first + dx, at->second + dy);
                if (p.r != background.r || p.g != background.g || p.b != background.b) ++painted;
            }
        return painted;
    }
};

TEST_F(BattleDrawingTest, TheTownHallAndTheUnitsArePaintedWhereTheSimulationPutsThem) {
    enterDrawnBattle(townHallAndBarbarians(), kWidth, kHeight);
    runTo(kDrawTick);
    BattleMgr* battle = BattleMgr::getInstance();
    ASSERT_GE(battle->getTick(), kDrawTick);
    BattleData* data = battle->getBattleData();
    ASSERT_NE(data, nullptr);
    engine::FrameBuffer frame(kWidth, kHeight);
    ASSERT_TRUE(engine::Director::getInstance()->drawFrame(frame));
    // The corner is bare ground in this framing: what every painted pixel is told from.
    const engine::Color4B background = frame.pixel(0, 0);
    EXPECT_EQ(background.r + background.g + background.b, 0);

    BattleObject* hall = data->getObjectType("TOW_1", false);
    ASSERT_NE(hall, nullptr);
    const int hallCell = hall->moving.getCurCel();
    const engine::Vec2 hallPoint = battleCellPoint(hallCell);
    EXPECT_EQ(paintedAround(frame, hallPoint, 3), 49) << "the town hall at battle cell " << hallCell;

    int troops = 0;
    for (BattleObject* o : data->getObjects()) {
        if (o->side != BattleObject::SIDE_ATTACKER || o->typeCode != "ARM_1") continue;
        ++troops;
        // The unit stands on its point: the figure rises from it.
        const engine::Vec2 feet(static_cast<float>(o->moving.x), static_cast<float>(o->moving.y));
        const engine::Vec2 body(feet.x, feet.y + static_cast<float>(BattleMap::current()->getHalfHeight()));
        EXPECT_GT(paintedAround(frame, body, 2), 12)
            << "the unit " << o->objectId << " at (" << feet.x << ", " << feet.y << ")";
        // A few tiles off to the right the ground is bare: the unit is drawn where it is, not all over.
        const engine::Vec2 aside(feet.x + static_cast<float>(12 * BattleMap::current()->getHalfWidth()), body.y);
        EXPECT_EQ(paintedAround(frame, aside, 2), 0) << "beside the unit " << o->objectId;
    }
    EXPECT_EQ(troops, 3);
}

TEST_F(BattleDrawingTest, AFigureThePackLacksStandsAsABoxOfItsFootprint) {
    enterDrawnBattle(townHallAndBarbarians(), kWidth, kHeight);
    runTo(kDrawTick);
    BattleData* data = BattleMgr::getInstance()->getBattleData();
    ASSERT_NE(data, nullptr);
    BattleObject* hall = data->getObjectType("TOW_1", false);
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(hall->avatar, nullptr);
    const BattleMap* map = BattleMap::current();
    // Four city cells of three battle cells each, every battle cell 2 x half across.
    const StandIn& box = hall->avatar->getStandIn();
    EXPECT_EQ(box.shape, StandIn::Shape::kDiamond);
    EXPECT_FLOAT_EQ(box.half.width, static_cast<float>(4 * 3 * map->getHalfWidth()));
    EXPECT_FLOAT_EQ(box.half.height, static_cast<float>(4 * 3 * map->getHalfHeight()));
    for (BattleObject* o : data->getObjects())
        if (o->side == BattleObject::SIDE_ATTACKER && o->avatar)
            EXPECT_EQ(o->avatar->getStandIn().shape, StandIn::Shape::kUpright) << o->typeCode;
}

TEST_F(BattleDrawingTest, DrawingFramesLeavesTheChecksumLinesAsTheyAre) {
    std::vector<std::string> undrawn, drawn;
    enterDrawnBattle(townHallAndBarbarians(), kWidth, kHeight);
    runTo(kDrawTick + 120, &undrawn);
    BattleMgr::destroyInstance();

    enterDrawnBattle(townHallAndBarbarians(), kWidth, kHeight);
    engine::FrameBuffer frame(kWidth, kHeight);
    BattleMgr* battle = BattleMgr::getInstance();
    for (int i = 0; i < 2 * (kDrawTick + 120) && battle->getTick() < kDrawTick + 120 && !battle->isEnded(); ++i) {
        battle->loop();
        drawn.push_back(battle->getCheckSum());
        if (battle->getTick() >= kDropTick && battle->getTick() % 10 == 0)
            ASSERT_TRUE(engine::Director::getInstance()->drawFrame(frame));
    }
    EXPECT_EQ(drawn, undrawn);
}

} // namespace
