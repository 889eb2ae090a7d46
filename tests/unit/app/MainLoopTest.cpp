/*
 * Checks how often the main loop lets a frame run game logic, in which order the city, battle and
 * replay loops come, and what the frame rate label shows. Recording subclasses take the place of
 * the three managers: they add a letter to the shared loopsRun and then run the real loop.
 * startGame installs them and starts the game screen, and runPattern feeds it frames of given
 * lengths, noting for each one whether the city's tick count moved. The counters live in globals
 * and singletons, so a table row renews the fixture before it starts.
 */
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

// The logic runs as the main loop calls them: one letter each, c(ity), b(attle), r(eplay).
std::string loopsRun;

// The letter is written before the real loop is called, so the letters show the order in which the
// loops are entered. The real loop still has to run, because the tick count read by the tests
// comes from it.
class CityLoop : public CityMgr {
public:
    void loop() override {
        loopsRun += 'c';
        CityMgr::loop();
    }
};
class BattleLoop : public BattleMgr {
public:
    void loop() override {
        loopsRun += 'b';
        BattleMgr::loop();
    }
};
class ReplayLoop : public ReplayMgr {
public:
    void loop() override {
        loopsRun += 'r';
        ReplayMgr::loop();
    }
};

class MainLoopTest : public testing_support::AppFixture {
protected:
    // Shows the game screen with its update running, as the troop reply does.
    GameScreen* startGame() {
        loopsRun.clear();
        // The recording managers go in before the screen is made and initialised, so code that
        // asks for an instance from then on gets these.
        CityMgr::makeInstanceAs<CityLoop>();
        BattleMgr::makeInstanceAs<BattleLoop>();
        ReplayMgr::makeInstanceAs<ReplayLoop>();
        auto* screen = GameScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        screen->initGame();
        CityMgr::getInstance()->setStarted(true); // the troop information was handled
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        // Comes last, when the screen is on display and the managers are ready, because frames can
        // run logic from here on.
        screen->startUpdate();
        return screen;
    }
    // One character per frame: 1 when the frame ran logic. `loopsPerFrame` gets the loops each
    // frame ran.
    std::string runPattern(const std::vector<float>& dts, std::vector<std::string>* loopsPerFrame = nullptr) {
        std::string out;
        for (float dt : dts) {
            // Compared before and after the frame, so a frame that runs the loops three times
            // still gives a single 1.
            int before = CityMgr::getInstance()->getTickCount();
            loopsRun.clear();
            step(dt);
            out += CityMgr::getInstance()->getTickCount() > before ? '1' : '0';
            if (loopsPerFrame) loopsPerFrame->push_back(loopsRun);
        }
        return out;
    }
};

// A row of frame lengths with the expected result. The city loops are the ones in the pattern
// times the speed: ten ones at speed 3 make 30.
struct CapCase {
    const char* name;
    std::vector<float> dts;
    int speed;
    std::string pattern;
    int cityLoops;
};

std::vector<float> repeat(float dt, int n) { return std::vector<float>(static_cast<size_t>(n), dt); }
std::vector<float> join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// At 60 frames a second the first two frames run logic and then every second one, which gives 11
// of 20. A frame of 1.5 s runs it once, not the 45 times that thirty a second would make of it.
TEST_F(MainLoopTest, LogicIsCappedAtAboutThirtyRunsASecond) {
    const CapCase cases[] = {
        {"steady 60 frames a second", repeat(1.f / 60, 20), 1, "11010101010101010101", 11},
        {"steady 30 frames a second", repeat(1.f / 30, 10), 1, "1111111111", 10},
        {"one long frame, no catch-up", join({1.5f}, repeat(1.f / 60, 6)), 1, "1010101", 4},
        {"replay fast-forward runs each accepted frame three times", repeat(1.f / 30, 10), 3, "1111111111", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set after SetUp, so that preparing the fixture cannot replace the speed of the row.
        MapMgr::speed = c.speed;
        startGame();
        std::vector<std::string> loops;
        EXPECT_EQ(runPattern(c.dts, &loops), c.pattern);
        EXPECT_EQ(CityMgr::getInstance()->getTickCount(), c.cityLoops);
        // A frame that runs logic runs the city, battle and replay loops in that order, `speed`
        // times; the others run none.
        std::string oneRun;
        for (int i = 0; i < c.speed; ++i) oneRun += "cbr";
        for (size_t frame = 0; frame < loops.size(); ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(loops[frame], c.pattern[frame] == '1' ? oneRun : "");
        }
    }
}

TEST_F(MainLoopTest, SixtyFramesASecondForTenSecondsRunsAboutThirtyASecond) {
    startGame();
    runPattern(repeat(1.f / 60, 600));
    // Frame 1 and then each even frame up to 600: 1 + 300 = 301.
    EXPECT_EQ(CityMgr::getInstance()->getTickCount(), 301);
}

TEST_F(MainLoopTest, TickCounterCyclesThroughTenValues) {
    startGame();
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        // A frame of a thirtieth of a second runs logic every time, so the counter moves by one
        // per step and goes from 9 back to 0.
        step(1.f / 30);
        seen.push_back(loopCount);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

TEST_F(MainLoopTest, NoLogicBeforeStartUpdate) {
    auto* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    // Prepared like startGame, but with the plain managers, and neither setStarted nor startUpdate
    // is called.
    screen->initGame();
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    step(1.f / 30, 10);
    EXPECT_EQ(CityMgr::getInstance()->getTickCount(), 0);
}

TEST_F(MainLoopTest, FrameRateLabelIsHiddenAndShowsTheLogicRate) {
    auto* screen = GameScreen::create();
    LabelBM* label = screen->getFrameRateLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), screen);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getZOrder(), 9999999);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
    // 51 points of a 320-high frame, on the 480-high test frame.
    EXPECT_EQ(label->getPosition(), engine::Vec2(0, 76.5f) + engine::Director::getInstance()->getVisibleOrigin());
    EXPECT_EQ(label->getString(), "");

    m_uFrames = 14;
    m_fAccumDt = 0.5f; // not yet over half a second
    // A step of 0 adds no time, so the value set by hand is what gets compared. Exactly 0.5 does
    // not count as over half a second, and the label stays empty.
    screen->countLoop(0);
    EXPECT_EQ(label->getString(), "");
    m_fAccumDt = 0.6f;
    screen->countLoop(0);
    // The frame count is still 14 from above: 14 / 0.6 = 23.33, shown with one decimal.
    EXPECT_EQ(label->getString(), "23.3");
}

} // namespace
