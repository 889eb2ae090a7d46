// A battle object walks its path one straight run at a time: the run's end cell, the whole ticks
// it takes at the object's speed (cut, and 0 for a run shorter than one tick's travel), the same
// step every tick, and the next run started where the last one ended.
#include "Game/Battle/BaseMoving.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kSide = BattleMap::kSide;
int cell(int x, int y) { return x + y * kSide; }

class BaseMovingTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        map = MapMgr::getInstance()->getBattleMap();
        ASSERT_NE(map, nullptr);
        // Plain numbers: a step along a row or column is 25 pixels, a diagonal step 30 down.
        map->setGrid(kSide, BattleMap::kBorder, 0, 0, 20, 15);
        map->loadMapData();
    }
    BattleMap* map = nullptr;
};

TEST_F(BaseMovingTest, TheCellUnderThePositionAndBack) {
    BaseMoving m;
    for (int c : {cell(0, 0), cell(10, 10), cell(131, 0), cell(7, 120), cell(131, 131)}) {
        m.setCurCel(c);
        EXPECT_EQ(m.getCurCel(), c);
        const engine::Vec2 p = map->isoToPoint(c % kSide, c / kSide);
        EXPECT_EQ(m.getPoint().x, p.x);
        EXPECT_EQ(m.getPoint().y, p.y);
    }
    m.x = -5000;
    EXPECT_EQ(m.getCurCel(), -1) << "off the grid";
}

TEST_F(BaseMovingTest, AStraightRunIsOneSegment) {
    BaseMoving m;
    m.setCurCel(cell(10, 10));
    m.moveTo({cell(11, 11), cell(12, 12), cell(13, 12), cell(14, 12), cell(14, 13)}, 100);
    EXPECT_TRUE(m.moving);
    EXPECT_EQ(m.nextCell, cell(12, 12));
    EXPECT_EQ(m.direction, 1);
    EXPECT_EQ(m.path, (std::vector<int>{cell(13, 12), cell(14, 12), cell(14, 13)}));
    EXPECT_EQ(m.segmentTicks, 18) << "60 pixels at 100 a second";
    EXPECT_EQ(m.getNextCell(), cell(14, 13)) << "a short path looks at its last cell";
}

TEST_F(BaseMovingTest, SegmentTicksAreCut) {
    const struct {
        double speed, bonus;
        int ticks;
    } cases[] = {
        {100, 0, 18}, // 18.0
        {70, 0, 25},  // 25.7
        {60, 10, 25}, // the bonus adds to the speed
        {3600, 0, 0}, // half a tick's travel
        {0, 0, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        BaseMoving m;
        m.speedBonus = c.bonus;
        m.setCurCel(cell(10, 10));
        m.moveTo({cell(11, 11), cell(12, 12)}, c.speed);
        EXPECT_EQ(m.segmentTicks, c.ticks);
    }
}

TEST_F(BaseMovingTest, PositionsTickByTick) {
    BaseMoving m;
    m.setCurCel(cell(10, 10));
    const double x0 = m.x, y0 = m.y;
    m.moveTo({cell(11, 11), cell(12, 12), cell(13, 12)}, 100);
    for (int i = 0; i < 9; ++i) m.updateLogic();
    EXPECT_NEAR(m.x, x0, 1e-9);
    EXPECT_NEAR(m.y, y0 + 30, 1e-9);
    for (int i = 0; i < 9; ++i) m.updateLogic();
    EXPECT_NEAR(m.y, y0 + 60, 1e-9);
    EXPECT_EQ(m.getCurCel(), cell(12, 12));
    // The tick after the run ends starts the next one without a step.
    m.updateLogic();
    EXPECT_EQ(m.nextCell, cell(13, 12));
    EXPECT_EQ(m.segmentTicks, 7) << "25 pixels";
    EXPECT_NEAR(m.y, y0 + 60, 1e-9);
    for (int i = 0; i < 7; ++i) m.updateLogic();
    EXPECT_NEAR(m.x, x0 + 20, 1e-9);
    EXPECT_NEAR(m.y, y0 + 75, 1e-9);
    EXPECT_TRUE(m.moving);
    m.updateLogic();
    EXPECT_FALSE(m.moving) << "the path is walked";
    EXPECT_NEAR(m.y, y0 + 75, 1e-9);
}

TEST_F(BaseMovingTest, ARunShorterThanATicksTravelEndsAtOnce) {
    BaseMoving m;
    m.setCurCel(cell(10, 10));
    m.moveTo({cell(11, 11), cell(12, 11)}, 3600);
    EXPECT_EQ(m.segmentTicks, 0);
    const double y = m.y;
    m.updateLogic();
    EXPECT_EQ(m.nextCell, cell(12, 11)) << "the next run started on the first tick";
    EXPECT_EQ(m.y, y) << "no step was taken";
    m.updateLogic();
    EXPECT_FALSE(m.moving);
}

TEST_F(BaseMovingTest, AnEmptyPathStartsNothing) {
    BaseMoving m;
    m.setCurCel(cell(10, 10));
    m.moveTo({}, 100);
    EXPECT_EQ(m.nextCell, -1);
    EXPECT_EQ(m.segmentTicks, 0);
    m.updateLogic();
    EXPECT_FALSE(m.moving);
    EXPECT_EQ(m.getCurCel(), cell(10, 10));
}

TEST_F(BaseMovingTest, ASpeedChangeMidRunRestartsFromThePosition) {
    BaseMoving m;
    m.setCurCel(cell(10, 10));
    m.moveTo({cell(12, 12)}, 100);
    for (int i = 0; i < 6; ++i) m.updateLogic(); // 20 of the 60 pixels
    m.speedBonus = 100;
    m.updateSpeed(false);
    EXPECT_EQ(m.tickCounter, 0);
    EXPECT_EQ(m.segmentTicks, 6) << "40 pixels at 200";
    for (int i = 0; i < 6; ++i) m.updateLogic();
    EXPECT_EQ(m.getCurCel(), cell(12, 12));
    // At the run's last step nothing is recomputed unless forced.
    m.speedBonus = 0;
    m.updateSpeed(false);
    EXPECT_EQ(m.segmentTicks, 6);
}

TEST_F(BaseMovingTest, LookAheadIsTheEighthPathCell) {
    BaseMoving m;
    EXPECT_EQ(m.getNextCell(), -1);
    for (int i = 1; i <= 12; ++i) m.path.push_back(cell(i, 0));
    EXPECT_EQ(m.getNextCell(), cell(8, 0));
}

} // namespace
