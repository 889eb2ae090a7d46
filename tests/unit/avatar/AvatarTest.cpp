/*
 * Drives Avatar, an animated figure node, through its public calls and compares picture names,
 * counters, children and log lines with expected values. The fixture writes a sample sheet and
 * description as the test's own resources; a test then creates a figure, starts an action with
 * setAction and steps it with loop, since engine frames don't advance it. Pictures come either
 * from sheets through the frame cache or as single files, and the tests cover both paths. The
 * caches, the log and GameDataMgr::gameState are shared by everything in a test, so each test sets
 * or clears what it relies on before creating avatars or shadows.
 */
#include "support/AppFixture.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every action's pictures up to this number are in a sample sheet.
constexpr int kPicturesPerAction = 70;

// The order is that of the action numbers in Avatar, because tests index this array with them, and
// also that of the entries in "frCounts". Moving a name would give wrong trace labels.
const char* const kActions[] = {"idle", "run", "attack01", "attack02", "dead"};

// Builds the name an avatar looks for, with the number padded to four digits: ("ARM_1", "run", 9)
// gives ARM_1/run/image0009.png. The file part takes 13 characters for numbers up to 9999, well
// inside the buffer.
std::string picture(const std::string& figure, const char* action, int number) {
    char file[24];
    std::snprintf(file, sizeof file, "image%04d.png", number);
    return figure + "/" + action + "/" + file;
}

// A sheet whose frames all show the same 8x8 corner of the texture.
std::string sheet(const std::vector<std::string>& frames, const std::string& texture) {
    // Names go into the XML as they are, so they must not hold characters such as & or <. As all
    // frames share one rectangle, tests can tell them apart by name only, not by size or pixels.
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const std::string& f : frames)
        s += "<key>" + f +
             "</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>"
             "<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{8,8}}</string>"
             "<key>sourceSize</key><string>{8,8}</string></dict>";
    s += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
         texture + "</string></dict></dict></plist>";
    return s;
}

// Gives 5 x 70 = 350 names, numbered from 0. Seventy is enough for the longest default action: run
// has 14 frames in each of 5 direction sets, so its last picture is number 69.
std::vector<std::string> allPictures(const std::string& figure) {
    std::vector<std::string> names;
    for (const char* action : kActions)
        for (int n = 0; n < kPicturesPerAction; ++n) names.push_back(picture(figure, action, n));
    return names;
}

// The counts differ from the defaults 6, 14, 13, 1, 0 except for attack02, so a test can see
// whether the description was used. Small counts also keep the tick tables short: run wraps after
// 4 frames, or 8 ticks.
const char* const kDescription = R"({"frCounts": [3, 4, 5, 1, 2], "frInfo": {"width": 40, "height": 56}})";

class AvatarTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Read before useOwnResources, while the application's content is still the source. Should
        // the picture be missing, the ASSERT fails the set-up and the test body doesn't run.
        png = engine::FileUtils::getInstance()->getDataFromFile("Content/effect0.png");
        ASSERT_FALSE(png.empty());
        useOwnResources();
        // The shadow is one more frame of the figure's sheet, so addShadow can find it once the
        // avatar has loaded that sheet.
        writeFigure("ARM_1", {"ARM_1_shadow.png"});
        writeResource("avatar/json/ARM_1_info.json", kDescription);
    }

    // Writes the sheet and its texture under the same base name. Calling it again for a figure
    // replaces both files, and frames added by an earlier call are then no longer in the sheet.
    void writeFigure(const std::string& figure, std::vector<std::string> extraFrames = {}) {
        std::vector<std::string> frames = allPictures(figure);
        frames.insert(frames.end(), extraFrames.begin(), extraFrames.end());
        writeResource("avatar/" + figure + ".plist", sheet(frames, figure + ".png"));
        writeResource("avatar/" + figure + ".png", png);
    }

    // An avatar of the sample figure, with its description or the default frame counts.
    Avatar* makeAvatar(bool withDescription = true, const char* figure = "ARM_1") {
        // Two different functions share the name: the static create makes the object, the member
        // create loads the figure and shows its first idle picture. The caller doesn't own the
        // result, which the pool lets go of at the next engine step. A test that steps the engine
        // must first add it to a parent or hold it in a RefPtr.
        Avatar* a = Avatar::create();
        a->create(0, figure, withDescription, true);
        return a;
    }

    static std::string shown(const Avatar* a) {
        return a->getSprite() ? a->getSprite()->getShownFrameName() : "(none)";
    }

    // Each call of loop is one logic tick. At the normal rate two ticks make one frame, so n
    // frames need 2 * n ticks.
    static void ticks(Avatar* a, int n) {
        for (int i = 0; i < n; ++i) a->loop();
    }

    // Fetched anew on each use because a test may destroy the cache instance; a pointer kept in
    // the fixture would then dangle.
    engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }

    std::string png;
};

// The number is set * frames per set + frame. Directions 5 to 9 are sets 0 to 4, and 1 to 4 share
// sets 4 down to 1, while -1 counts as 5. So attack01 in direction 7 at frame 2 is 2 * 13 + 2 =
// 28.
TEST_F(AvatarTest, PictureNumberFollowsActionDirectionAndFrame) {
    struct Case {
        int action, direction, frame;
        long long number;
        const char* name;
    };
    // Default frame counts: idle 6, run 14, attack01 13, attack02 1.
    const Case cases[] = {
        {Avatar::ATTACK01, 7, 2, 28, "ARM_1/attack01/image0028.png"},
        {Avatar::IDLE, 5, 3, 3, "ARM_1/idle/image0003.png"},
        {Avatar::RUN, -1, 11, 11, "ARM_1/run/image0011.png"},
        {Avatar::RUN, 1, 0, 56, "ARM_1/run/image0056.png"},
        {Avatar::IDLE, 9, 5, 29, "ARM_1/idle/image0029.png"},
        {Avatar::IDLE, 4, 3, 9, "ARM_1/idle/image0009.png"},
        {Avatar::IDLE, 4, 4, 10, "ARM_1/idle/image0010.png"},
        {Avatar::ATTACK02, 6, 0, 1, "ARM_1/attack02/image0001.png"},
    };
    Avatar* a = makeAvatar(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // setAction starts again at frame 0, so one avatar can serve all rows. The limit of -1
        // means no end, and each wanted frame is below its action's count, so 2 * frame ticks land
        // on it without wrapping.
        a->setAction(c.action, c.direction, -1, 0);
        ticks(a, 2 * c.frame);
        ASSERT_EQ(a->getFrame(), c.frame);
        EXPECT_EQ(a->getImageNumber(), c.number);
        EXPECT_EQ(a->getImageName(), c.name);
    }
}

// Direction d from 2 to 4 borrows the pictures of 10 - d and flips them: 3 shows the set of 7,
// which starts at 2 * 6 = 12. Direction 1 shares the set of 9 but isn't flipped.
TEST_F(AvatarTest, DirectionsTwoToFourMirrorTheSetOfTheirPartner) {
    struct Case {
        int direction;
        const char* shown;
        bool mirrored;
    };
    // Idle has 6 pictures per set; the table goes from mirrored to plain so a stale flip shows.
    const Case cases[] = {
        {1, "ARM_1/idle/image0024.png", false},  {2, "ARM_1/idle/image0018.png", true},
        {3, "ARM_1/idle/image0012.png", true},   {4, "ARM_1/idle/image0006.png", true},
        {5, "ARM_1/idle/image0000.png", false},  {6, "ARM_1/idle/image0006.png", false},
        {7, "ARM_1/idle/image0012.png", false},  {3, "ARM_1/idle/image0012.png", true},
        {8, "ARM_1/idle/image0018.png", false},  {9, "ARM_1/idle/image0024.png", false},
        {-1, "ARM_1/idle/image0000.png", false},
    };
    Avatar* a = makeAvatar(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        a->setAction(Avatar::IDLE, c.direction, -1, 0);
        // No tick is needed before this check, as an avatar refreshes its picture inside setAction
        // unless that was switched off.
        EXPECT_EQ(shown(a), c.shown);
        ASSERT_NE(a->getSprite(), nullptr);
        EXPECT_EQ(a->getSprite()->isFlipX(), c.mirrored);
        EXPECT_EQ(a->isMirrored(), c.mirrored);
        EXPECT_EQ(a->getDirection(), c.direction);
    }
}

// The picture shown on a tick is the frame counted before it: the first frame stays two changes.
TEST_F(AvatarTest, FramesChangeEverySecondTickAndCountTheRuns) {
    struct Tick {
        int frame;
        const char* shown;
        int loops;
    };
    // run has 4 pictures per set in the description.
    const Tick table[] = {
        {0, "ARM_1/run/image0000.png", 0}, // tick 1
        {1, "ARM_1/run/image0000.png", 0}, {1, "ARM_1/run/image0000.png", 0}, {2, "ARM_1/run/image0001.png", 0},
        {2, "ARM_1/run/image0001.png", 0}, {3, "ARM_1/run/image0002.png", 0}, {3, "ARM_1/run/image0002.png", 0},
        {0, "ARM_1/run/image0003.png", 1}, // tick 8: the last frame shown, one run done
        {0, "ARM_1/run/image0003.png", 1}, {1, "ARM_1/run/image0000.png", 1},
    };
    // On every second tick the current frame is drawn first and counted on afterwards. Tick 2
    // draws frame 0 again and moves to 1, and tick 4 draws frame 1 and moves to 2. Tick 8 draws
    // frame 3, wraps to 0 and adds one to the loops. Counting before drawing would put every
    // picture two ticks early.
    Avatar* a = makeAvatar();
    a->setAction(Avatar::RUN, 5, -1, 0);
    EXPECT_EQ(shown(a), "ARM_1/run/image0000.png") << "shown at once";
    int tick = 0;
    for (const Tick& t : table) {
        SCOPED_TRACE("tick " + std::to_string(++tick));
        a->loop();
        EXPECT_EQ(a->getFrame(), t.frame);
        EXPECT_EQ(shown(a), t.shown);
        EXPECT_EQ(a->getLoops(), t.loops);
    }
}

// Only the logic loops step a figure: a battle re-run must step it the same way at any frame rate.
TEST_F(AvatarTest, TheFrameClockMovesNothing) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    Avatar* a = makeAvatar();
    scene->addChild(a);
    // A limit of one run with a fall-back makes any hidden stepping easy to see: eight ticks would
    // already finish the run and the next would change the action.
    a->setAction(Avatar::RUN, 5, 1, 3);
    runFor(2.0);
    EXPECT_EQ(a->getFrame(), 0);
    EXPECT_EQ(a->getTicks(), 0);
    EXPECT_EQ(a->getLoops(), 0);
    EXPECT_EQ(shown(a), "ARM_1/run/image0000.png");
}

// A frame lasts 2 * rate ticks. At 1.5 it changes on ticks 3, 6, 9 and 12, and at 0.5 on each
// tick.
TEST_F(AvatarTest, FrameRateIsPairsOfTicksPerFrame) {
    struct Case {
        double rate;
        std::vector<int> changeTicks; // of the first 12
    };
    const Case cases[] = {
        {1.0, {2, 4, 6, 8, 10, 12}},
        {1.5, {3, 6, 9, 12}},
        {2.0, {4, 8, 12}},
        {0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    Avatar* a = makeAvatar(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        a->setAction(Avatar::RUN, 5, -1, 0);
        // Has to follow setAction, which puts the rate back to 1.0; the other way round the new
        // rate would be lost.
        a->updatefrs(c.rate);
        std::vector<int> changes;
        for (int tick = 1; tick <= 12; ++tick) {
            const int before = a->getFrame();
            a->loop();
            if (a->getFrame() != before) changes.push_back(tick);
        }
        EXPECT_EQ(changes, c.changeTicks);
        a->setAction(Avatar::RUN, 5, -1, 0);
        EXPECT_EQ(a->getFrameRate(), 1.0) << "a new action runs at the normal rate";
    }
}

TEST_F(AvatarTest, RepeatLimitThenTheFallBackAction) {
    struct Case {
        // The fall-back is a code and not an action number: 1 and 3 lead to idle, 5 leads to run,
        // and 0 and 2 keep the figure on its last picture.
        int repeatLimit, afterAction;
        int action;        // after the limit is reached
        const char* shown; // then
    };
    // attack01 has 5 pictures per set, idle 3, run 4; direction 7 is set 2.
    const Case cases[] = {
        {1, 3, Avatar::IDLE, "ARM_1/idle/image0006.png"},         {1, 1, Avatar::IDLE, "ARM_1/idle/image0006.png"},
        {1, 5, Avatar::RUN, "ARM_1/run/image0008.png"},           {2, 3, Avatar::IDLE, "ARM_1/idle/image0006.png"},
        {1, 0, Avatar::ATTACK01, "ARM_1/attack01/image0014.png"}, // holds the last frame shown
        {2, 2, Avatar::ATTACK01, "ARM_1/attack01/image0014.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.repeatLimit) + " then " + std::to_string(c.afterAction));
        Avatar* a = makeAvatar();
        a->setAction(Avatar::ATTACK01, 7, c.repeatLimit, c.afterAction);
        // Five frames of two ticks make one run, so a limit of 2 takes 20 ticks. The last of them
        // completes the count but still draws attack01, number 2 * 5 + 4 = 14.
        ticks(a, c.repeatLimit * 5 * 2);
        EXPECT_EQ(a->getLoops(), c.repeatLimit);
        EXPECT_EQ(a->getAction(), Avatar::ATTACK01) << "the limit applies on the next tick";
        a->loop();
        EXPECT_EQ(a->getAction(), c.action);
        EXPECT_EQ(a->getDirection(), 7);
        EXPECT_EQ(shown(a), c.shown);
        // One tick more tells the two outcomes apart: a held figure keeps both frame and picture,
        // while a fall-back has begun with its loops at 0 and no limit.
        const int frame = a->getFrame();
        ticks(a, 1);
        if (c.action == Avatar::ATTACK01) {
            EXPECT_EQ(a->getFrame(), frame) << "held";
            EXPECT_EQ(shown(a), c.shown);
        } else {
            EXPECT_EQ(a->getRepeatLimit(), -1) << "the fall-back runs for ever";
            EXPECT_EQ(a->getLoops(), 0);
        }
    }
}

TEST_F(AvatarTest, ActionsWithoutStepsShowAtMostOnePicture) {
    struct Case {
        bool alwaysRefresh;
        int action;
        const char* shownAtOnce;
    };
    // attack02 is still (one picture); dead has no pictures without a description; with
    // refreshing off only a still action shows at once.
    const Case cases[] = {
        {true, Avatar::ATTACK02, "ARM_1/attack02/image0000.png"},
        {false, Avatar::ATTACK02, "ARM_1/attack02/image0000.png"},
        {true, Avatar::DEAD, "ARM_1/dead/image0000.png"},
        {false, Avatar::DEAD, "ARM_1/idle/image0000.png"},
    };
    // A new avatar for each row, since create has shown idle picture 0 and the last row expects
    // just that to remain. The counts are 1 for attack02 and 0 for dead, and neither lets a tick
    // be counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kActions[c.action]) + (c.alwaysRefresh ? " refreshing" : ""));
        Avatar* a = makeAvatar(false);
        a->setAlwaysRefresh(c.alwaysRefresh);
        a->setAction(c.action, 5, -1, 0);
        EXPECT_EQ(shown(a), c.shownAtOnce);
        ticks(a, 10);
        EXPECT_EQ(a->getFrame(), 0);
        EXPECT_EQ(a->getTicks(), 0) << "nothing is counted";
        EXPECT_EQ(shown(a), c.shownAtOnce);
    }
}

TEST_F(AvatarTest, WithoutRefreshTheFirstPictureWaitsForItsTick) {
    Avatar* a = makeAvatar();
    // Switched off after create, which has already drawn idle. From here a moving action waits for
    // its first drawing tick, the second one, so the idle picture stays through tick 1.
    a->setAlwaysRefresh(false);
    a->setAction(Avatar::RUN, 5, -1, 0);
    EXPECT_EQ(shown(a), "ARM_1/idle/image0000.png");
    a->loop();
    EXPECT_EQ(shown(a), "ARM_1/idle/image0000.png");
    a->loop();
    EXPECT_EQ(shown(a), "ARM_1/run/image0000.png");
}

TEST_F(AvatarTest, HiddenAvatarCountsFramesButChangesNoPicture) {
    // Must be set before addShadow, which looks at it to decide where the shadow goes. State 1
    // makes the shadow a child of the avatar.
    GameDataMgr::gameState = 1;
    Avatar* a = makeAvatar();
    a->addShadow("ARM_1_shadow.png");
    a->setAction(Avatar::RUN, 5, -1, 0);
    a->setVisible(false);
    EXPECT_FALSE(a->getSprite()->isVisible());
    EXPECT_FALSE(a->getShadow()->isVisible());
    // Three frames pass unseen while the picture stays at 0. After the figure is visible again,
    // the next two ticks draw frame 3 and finish the run, so the time spent hidden isn't made up
    // or lost.
    ticks(a, 6);
    EXPECT_EQ(a->getFrame(), 3);
    EXPECT_EQ(shown(a), "ARM_1/run/image0000.png");
    a->setVisible(true);
    EXPECT_TRUE(a->getSprite()->isVisible());
    EXPECT_TRUE(a->getShadow()->isVisible());
    ticks(a, 2);
    EXPECT_EQ(shown(a), "ARM_1/run/image0003.png");
    EXPECT_EQ(a->getLoops(), 1);
}

TEST_F(AvatarTest, BadActionIsRefused) {
    Avatar* a = makeAvatar();
    a->setAction(Avatar::RUN, 7, 3, 1);
    ticks(a, 2);
    // Covers both sides of the valid range 0 to 4. The refused calls pass direction 5 and limit
    // -1, unlike the running 7 and 3, so a call that stored a part of its arguments before
    // refusing would show.
    for (int bad : {-1, 5, 1000}) {
        SCOPED_TRACE(bad);
        a->setAction(bad, 5, -1, 0);
        EXPECT_TRUE(log->contains("Avatar ARM_1: no action " + std::to_string(bad) + ", staying on run"));
        EXPECT_EQ(a->getAction(), Avatar::RUN);
        EXPECT_EQ(a->getDirection(), 7);
        EXPECT_EQ(a->getFrame(), 1);
        EXPECT_EQ(a->getRepeatLimit(), 3);
    }
}

TEST_F(AvatarTest, DescriptionGivesFrameCountsAndSize) {
    struct Case {
        const char* label;
        const char* json; // nullptr: no file
        bool loadJson;
        std::vector<int> counts;
        int width, height;
        const char* logged; // "" for nothing about the description
    };
    // A bad or absent entry falls back by itself and the good ones still count: [3, 4] becomes 3,
    // 4, 13, 1, 0, and with four bad entries before a 7 only the 7 is taken. The size is read
    // apart from the counts, so either may fail without the other.
    const std::vector<int> defaults = {6, 14, 13, 1, 0};
    const Case cases[] = {
        {"complete", kDescription, true, {3, 4, 5, 1, 2}, 40, 56, ""},
        {"not asked for", kDescription, false, defaults, 0, 0, ""},
        {"more entries",
         R"({"frCounts": [3, 4, 5, 1, 2, 9, 9], "frInfo": {"width": 1, "height": 2}})",
         true,
         {3, 4, 5, 1, 2},
         1,
         2,
         ""},
        {"no file", nullptr, true, defaults, 0, 0, "Avatar JS4_1: no description in avatar/json/JS4_1_info.json"},
        {"not JSON", R"({"frCounts": [3, 4)", true, defaults, 0, 0, "no description"},
        {"no object", "[3, 4, 5, 1, 2]", true, defaults, 0, 0, "no description"},
        {"counts no array", R"({"frCounts": 5, "frInfo": {"width": 1, "height": 2}})", true, defaults, 1, 2,
         "has no \"frCounts\" array"},
        {"short counts",
         R"({"frCounts": [3, 4], "frInfo": {"width": 1, "height": 2}})",
         true,
         {3, 4, 13, 1, 0},
         1,
         2,
         "has 2 of 5 entries"},
        {"bad counts",
         R"({"frCounts": [0, -1, "8", 1000, 7], "frInfo": {"width": 1, "height": 2}})",
         true,
         {6, 14, 13, 1, 7},
         1,
         2,
         "\"frCounts\" entry 3 of avatar/json/JS9_1_info.json is no frame count"},
        {"no frame size", R"({"frCounts": [3, 4, 5, 1, 2]})", true, {3, 4, 5, 1, 2}, 0, 0, "has no \"frInfo\""},
        {"bad frame size",
         R"({"frCounts": [3, 4, 5, 1, 2], "frInfo": {"width": "40", "height": -3}})",
         true,
         {3, 4, 5, 1, 2},
         0,
         0,
         "\"frInfo\".\"height\""},
    };
    // The figure's number is the row's place in the table. The expected messages name JS4_1 and
    // JS9_1, so "no file" has to stay fourth and "bad counts" ninth; a row inserted before them
    // means changing those texts.
    int figureNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case its own figure, so nothing is left from an earlier case.
        const std::string figure = "JS" + std::to_string(++figureNumber) + "_1";
        if (c.json) writeResource("avatar/json/" + figure + "_info.json", c.json);
        log->clear();
        Avatar* a = Avatar::create();
        a->create(0, figure.c_str(), c.loadJson, true);
        std::vector<int> counts;
        for (int i = 0; i < Avatar::kActionCount; ++i) counts.push_back(a->getFrameCount(i));
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(a->getFrameWidth(), c.width);
        EXPECT_EQ(a->getFrameHeight(), c.height);
        // These figures have no sheet either, which is logged as well. So an empty expectation
        // looks only for the description's file name and not for an empty log.
        if (*c.logged) {
            EXPECT_TRUE(log->contains(c.logged)) << c.logged;
        } else {
            EXPECT_EQ(log->count("_info.json"), 0);
        }
        // Whatever the file said, the avatar steps without harm through every action.
        for (int action = 0; action < Avatar::kActionCount; ++action) {
            // The longest action has 14 frames, or 28 ticks, so 40 ticks get past the single run
            // and into the fall-back for every row.
            a->setAction(action, 3, 1, 3);
            ticks(a, 40);
        }
    }
}

TEST_F(AvatarTest, SheetsLoadUnlessTheFigureTypeBringsItsOwn) {
    struct Case {
        const char* figure;
        bool useFrameCache;
        bool loaded;
    };
    const Case cases[] = {
        {"ARM_1", true, true},  {"TOW_1", true, true},  {"ARM_1", false, false},
        {"WAL_1", true, false}, {"BAR_1", true, false}, {"AMC_1", true, false},
        {"RES_1", true, false}, {"DEC_1", true, false}, {"ROS_1", true, false},
    };
    // All sheets are written, also for figures that must not load them. A frame missing from the
    // cache then means the avatar didn't ask for the sheet, not that there was none.
    for (const Case& c : cases) writeFigure(c.figure);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.figure) + (c.useFrameCache ? " from sheets" : " from pictures"));
        // ARM_1 appears both with and without sheets. Without emptying and destroying the cache,
        // the frames from its first row would still be there in the other and it would look
        // loaded.
        frames()->removeSpriteFrames();
        engine::SpriteFrameCache::destroyInstance();
        Avatar* a = Avatar::create();
        a->create(0, c.figure, false, c.useFrameCache);
        EXPECT_EQ(frames()->hasSpriteFrame(picture(c.figure, "run", 3)), c.loaded);
        EXPECT_EQ(a->isUseFrameCache(), c.useFrameCache);
    }
}

TEST_F(AvatarTest, SplitFigureLoadsEachNumberedSheet) {
    writeResource("avatar/HER_1_0.plist", sheet({picture("HER_1", "idle", 0)}, "HER_1_0.png"));
    writeResource("avatar/HER_1_0.png", png);
    writeResource("avatar/HER_1_1.plist", sheet({picture("HER_1", "run", 0)}, "HER_1_1.png"));
    writeResource("avatar/HER_1_1.png", png);
    // A decoy that could be loaded, because its texture exists. It proves that a figure with a
    // sheet count leaves the sheet without a number alone.
    writeResource("avatar/HER_1.plist", sheet({"whole_sheet.png"}, "HER_1_0.png"));
    Avatar* a = Avatar::create();
    // Comes before create, which is where the sheets are loaded.
    a->setSheetCount(2);
    a->create(0, "HER_1", false, true);
    EXPECT_TRUE(frames()->hasSpriteFrame(picture("HER_1", "idle", 0)));
    EXPECT_TRUE(frames()->hasSpriteFrame(picture("HER_1", "run", 0)));
    EXPECT_FALSE(frames()->hasSpriteFrame("whole_sheet.png"));
    EXPECT_EQ(shown(a), "HER_1/idle/image0000.png");
}

TEST_F(AvatarTest, ScrambledPicturesAreCachedBeforeTheirSheet) {
    // A picture without a sheet: only the scrambled path puts it in the texture cache.
    writeResource("avatar/GHO_1.png", png);
    // The texture cache is asked by full path, not by the relative name used to write the file.
    const std::string full = engine::FileUtils::getInstance()->fullPathForFilename("avatar/GHO_1.png");
    for (int scrambled : {0, 1}) {
        SCOPED_TRACE(scrambled);
        // Emptied on each round so that a texture cached earlier can't answer for this one. The
        // flag is set before create because the picture is fetched there.
        engine::TextureCache::getInstance()->removeAllTextures();
        GameDataMgr::getInstance()->encryptImage = scrambled;
        Avatar* a = Avatar::create();
        a->create(0, "GHO_1", false, true);
        EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(full) != nullptr, scrambled == 1);
    }
}

TEST_F(AvatarTest, MissingSheetOrFrameLogsAndShowsNothingNew) {
    Avatar* a = Avatar::create();
    a->create(0, "NOP_1", true, true);
    EXPECT_TRUE(log->contains("CustomSpriteFrameCache: no sheet avatar/NOP_1.plist"));
    EXPECT_TRUE(log->contains("NOP_1/idle/image0000.png"));
    EXPECT_EQ(a->getSprite(), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 0u);
    a->setAction(Avatar::RUN, 3, 1, 5);
    // The 14 default frames take 28 ticks, so these 40 also pass the fall-back into run once more.
    // The single log line below therefore covers a restart of the same action too.
    ticks(a, 40);
    EXPECT_EQ(a->getSprite(), nullptr);
    EXPECT_EQ(a->getAction(), Avatar::RUN) << "the run went on without pictures";
    EXPECT_EQ(log->count("NOP_1/run/"), 1) << "a missing figure is looked for once, not on every frame";

    Avatar* nameless = Avatar::create();
    nameless->create(0, nullptr, true, true);
    EXPECT_TRUE(log->contains("Avatar: created without a name"));
    EXPECT_EQ(nameless->getSprite(), nullptr);
    ticks(nameless, 4);

    // A frame missing from a loaded sheet leaves the last picture shown.
    Avatar* b = makeAvatar();
    // Removed after the sheet was loaded and before run has drawn anything, so the avatar meets
    // the gap on its first look, at tick 4. Tick 6 then goes on with picture 2.
    frames()->removeSpriteFrameByName("ARM_1/run/image0001.png");
    b->setAction(Avatar::RUN, 5, -1, 0);
    log->clear();
    ticks(b, 4);
    EXPECT_EQ(shown(b), "ARM_1/run/image0000.png");
    EXPECT_TRUE(log->contains("ARM_1/run/image0001.png"));
    ticks(b, 2);
    EXPECT_EQ(shown(b), "ARM_1/run/image0002.png");
}

// A figure finds each of its frames once; a frame removed or replaced since is looked for again.
TEST_F(AvatarTest, FramesFoundBeforeFollowTheFrameCache) {
    const std::string second = "ARM_1/run/image0001.png";
    Avatar* a = makeAvatar();
    a->setAction(Avatar::RUN, 5, -1, 0);
    ticks(a, 8); // one round of the four run pictures
    engine::SpriteFrame* old = frames()->spriteFrameByName(second);
    ASSERT_NE(old, nullptr);
    old->retain(); // alive, so a kept pointer to it would be shown
    frames()->removeSpriteFrameByName(second);
    log->clear();
    // Tick 10 draws picture 0 and tick 12 looks for the removed one, so picture 0 stays.
    ticks(a, 4);
    EXPECT_EQ(shown(a), "ARM_1/run/image0000.png") << "a removed frame is not shown";
    EXPECT_TRUE(log->contains(second));

    engine::SpriteFrame* fresh = engine::SpriteFrame::create(old->getTexture(), engine::Rect(0, 0, 4, 4));
    frames()->addSpriteFrame(fresh, second);
    // Eight ticks go once round through pictures 2, 3 and 0 and back to 1, where the name now
    // leads to the new frame.
    ticks(a, 8);
    EXPECT_EQ(shown(a), "ARM_1/run/image0001.png");
    EXPECT_TRUE(a->getSprite()->isFrameDisplayed(fresh)) << "the frame now of that name";
    engine::SpriteFrame* third = frames()->spriteFrameByName("ARM_1/run/image0002.png");
    ticks(a, 2);
    EXPECT_TRUE(a->getSprite()->isFrameDisplayed(third));
    old->release();
}

TEST_F(AvatarTest, SinglePicturesComeFromTheBuildingsFolder) {
    for (int n = 0; n < 3; ++n) writeResource("buildings/" + picture("TOW_2", "idle", n), png);
    Avatar* a = Avatar::create();
    a->create(0, "TOW_2", false, false);
    engine::Sprite* first = a->getSprite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->typeName(), "Sprite");
    EXPECT_EQ(first->getSourceName(), "buildings/TOW_2/idle/image0000.png");
    EXPECT_EQ(first->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    EXPECT_FALSE(frames()->isLoaded(engine::FileUtils::getInstance()->fullPathForFilename("avatar/TOW_2.plist")));

    // Each later picture is a new scale sprite in place of the old one.
    first->retain();
    // The retain before this keeps the first sprite alive after the avatar drops it. Its parent
    // and count can then still be read, and the new sprite can't land at the same address, which
    // would spoil the comparison.
    ticks(a, 4);
    ASSERT_NE(a->getSprite(), nullptr);
    EXPECT_NE(a->getSprite(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(a->getSprite()->typeName(), "CScaleSprite");
    EXPECT_EQ(shown(a), "buildings/TOW_2/idle/image0001.png");
    EXPECT_EQ(a->getSprite()->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    EXPECT_EQ(a->getChildrenCount(), 1u);
    step(1.f / 60);
    EXPECT_EQ(first->retainCount(), 1u) << "the avatar let go of the old one";
    first->release();
}

TEST_F(AvatarTest, LaterSinglePicturesReuseTheScaleSprite) {
    for (int n = 0; n < 3; ++n) writeResource("buildings/" + picture("TOW_2", "idle", n), png);
    engine::RefPtr<Avatar> a(Avatar::create());
    a->create(0, "TOW_2", false, false);
    ticks(a.get(), 4);
    engine::Sprite* second = a->getSprite();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->typeName(), "CScaleSprite");
    engine::Sprite* other = engine::Sprite::create();
    // Added behind the figure's sprite, so finding that sprite last again shows that it was taken
    // out and put back, not left where it was.
    a->addChild(other);

    // The next picture goes on the same sprite, which is placed as a new one would be: last.
    ticks(a.get(), 2);
    EXPECT_EQ(a->getSprite(), second);
    EXPECT_EQ(shown(a.get()), "buildings/TOW_2/idle/image0002.png");
    EXPECT_EQ(second->getParent(), a.get());
    EXPECT_EQ(a->getChildren().back(), second);
    EXPECT_EQ(a->getChildrenCount(), 2u);
    EXPECT_EQ(second->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
}

TEST_F(AvatarTest, MissingSinglePictureLeavesNoSprite) {
    writeResource("buildings/" + picture("TOW_3", "idle", 0), png);
    Avatar* a = Avatar::create();
    a->create(0, "TOW_3", false, false);
    ASSERT_NE(a->getSprite(), nullptr);
    // Unlike a gap in a sheet, which leaves the last picture up, a missing single picture takes
    // the sprite away. Only idle picture 0 exists here, so no later action can bring one back.
    a->setAction(Avatar::RUN, 5, -1, 0); // no run pictures
    EXPECT_EQ(a->getSprite(), nullptr);
    EXPECT_EQ(a->getChildrenCount(), 0u);
    a->setAction(Avatar::ATTACK01, 5, -1, 0);
    EXPECT_TRUE(log->contains("Avatar TOW_3: no picture buildings/TOW_3/attack01/image0000.png"));
    ticks(a, 10);
    EXPECT_EQ(a->getSprite(), nullptr);
}

TEST_F(AvatarTest, ShadowLiesInTheAvatarOutsideTheCity) {
    struct Case {
        int gameState;
        bool inAvatar;
        int z;
    };
    const Case cases[] = {{0, false, -9}, {2, false, -9}, {12, false, -9},
                          {1, true, -1},  {4, true, -1},  {-2, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameState);
        GameDataMgr::gameState = c.gameState;
        // Held in a RefPtr because the engine step further down empties the pool, and this avatar
        // has no parent to keep it.
        engine::RefPtr<Avatar> a(makeAvatar());
        a->addShadow("ARM_1_shadow.png");
        engine::Sprite* s = a->getShadow();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getParent(), c.inAvatar ? a.get() : nullptr);
        EXPECT_EQ(s->getZOrder(), c.z);
        if (c.inAvatar) {
            EXPECT_EQ(a->getChildren().front(), s) << "under the figure";
        }
        s->retain();
        step(1.f / 60); // the pool lets go of the new sprites
        // One count is the test's and one the avatar's own. The third, present only when the
        // shadow lies in the avatar, belongs to its list of children.
        EXPECT_EQ(s->retainCount(), c.inAvatar ? 3u : 2u);
        a->removeShadow();
        EXPECT_EQ(a->getShadow(), nullptr);
        EXPECT_EQ(s->getParent(), nullptr);
        EXPECT_EQ(s->retainCount(), 1u) << "only ours is left";
        s->release();
    }
}

TEST_F(AvatarTest, AnotherShadowReplacesTheFirstAndAMissingOneIsNone) {
    GameDataMgr::gameState = 1;
    engine::RefPtr<Avatar> a(makeAvatar());
    a->addShadow("ARM_1_shadow.png");
    engine::Sprite* first = a->getShadow();
    first->retain();
    a->addShadow("ARM_1_shadow.png");
    EXPECT_NE(a->getShadow(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    step(1.f / 60);
    EXPECT_EQ(first->retainCount(), 1u);
    first->release();

    // A name that isn't found still ends the earlier shadow, so the avatar is left with none and
    // not with the old one.
    a->addShadow("no_shadow.png");
    EXPECT_EQ(a->getShadow(), nullptr);
    EXPECT_TRUE(log->contains("Avatar ARM_1: no shadow frame no_shadow.png"));
    EXPECT_EQ(a->getChildrenCount(), 1u) << "the figure alone";
}

TEST_F(AvatarTest, PlacingMovesWhatHangsOutsideTheAvatar) {
    auto* map = engine::Node::create();
    GameDataMgr::gameState = 0;
    Avatar* a = makeAvatar();
    map->addChild(a);
    a->setPosition(10.f, 20.f);
    a->addShadow("ARM_1_shadow.png");
    // In state 0 addShadow leaves the shadow without a parent, and whoever owns the map has to
    // hang it there, as the test does here.
    map->addChild(a->getShadow());
    a->getShadow()->setPosition(15.7f, 17.2f); // (5.7, -2.8) off: moved by whole points (5, -2)
    // The offset is cut toward zero, 5.7 to 5 and -2.8 to -2, which gives (100 + 5, 50 - 2).
    // Rounding down would give -3 and a shadow at 47.
    a->setPosition(100.f, 50.f);
    EXPECT_EQ(a->getPosition(), engine::Vec2(100, 50));
    EXPECT_EQ(a->getShadow()->getPosition(), engine::Vec2(105, 48));
    EXPECT_EQ(a->getSprite()->getPosition(), engine::Vec2(0, 0)) << "inside: moves with the avatar";

    engine::Sprite* figure = a->getSprite();
    figure->removeFromParentAndCleanup(false);
    map->addChild(figure);
    // A figure hung outside is put on the avatar's own position, without an offset, while the
    // shadow keeps its distance: (-4 + 5, 8.5 - 2).
    a->setPosition(engine::Vec2(-4.f, 8.5f));
    EXPECT_EQ(figure->getPosition(), engine::Vec2(-4.f, 8.5f));
    EXPECT_EQ(a->getShadow()->getPosition(), engine::Vec2(1, 6.5f)) << "offset (5, -2) again";
}

TEST_F(AvatarTest, OrderAndVisibilityReachTheSprite) {
    GameDataMgr::gameState = 1;
    auto* parent = engine::Node::create();
    Avatar* a = makeAvatar();
    parent->addChild(a);
    a->setZOrder(7);
    EXPECT_EQ(a->getZOrder(), 7);
    EXPECT_EQ(a->getSprite()->getZOrder(), 7);
    // Through the engine's own interface too.
    static_cast<engine::Node*>(a)->setZOrder(3);
    EXPECT_EQ(a->getSprite()->getZOrder(), 3);
    static_cast<engine::Node*>(a)->setVisible(false);
    EXPECT_FALSE(a->getSprite()->isVisible());
}

TEST_F(AvatarTest, DestroyedWhileItsSpriteHangsElsewhere) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    auto* layer = engine::Node::create();
    scene->addChild(layer);
    Avatar* a = makeAvatar();
    scene->addChild(a);
    engine::Sprite* figure = a->getSprite();
    figure->removeFromParentAndCleanup(false);
    layer->addChild(figure);
    step(1.f / 60); // now the scene holds the avatar alone
    // Takes the figure off the layer and the avatar out of the scene, which held the last
    // reference. The avatar must still live until the next engine step, since the checks below
    // read from it.
    a->destroy();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(a->getSprite(), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "the layer alone";
    step(1.f / 60); // the avatar ends here
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(AvatarTest, AvatarReleasedTakesItsSpritesFromWhereTheyHang) {
    struct Case {
        const char* label;
        bool holderGoesFirst;
    };
    for (const Case& c : {Case{"holder stays", false}, Case{"holder goes first", true}}) {
        SCOPED_TRACE(c.label);
        GameDataMgr::gameState = 0; // the shadow lies on the map
        // Made with new, so the test owns one reference to each and decides which of the two goes
        // first.
        auto* map = new engine::Node();
        auto* a = new Avatar();
        a->create(0, "ARM_1", true, true);
        a->addShadow("ARM_1_shadow.png");
        map->addChild(a->getShadow());
        engine::Sprite* figure = a->getSprite();
        figure->removeFromParentAndCleanup(false);
        map->addChild(figure);
        a->setAction(Avatar::RUN, 3, -1, 0);
        ticks(a, 4);
        EXPECT_EQ(figure->getShownFrameName(), "ARM_1/run/image0009.png") << "still drawn where it hangs";
        step(1.f / 60);
        if (c.holderGoesFirst) {
            // The map's end lets go of its children, but the avatar still holds its own references
            // to both sprites. Its release must then work with sprites that have no parent any
            // more.
            map->release();
            a->release();
        } else {
            // With the map still there, the avatar has to take both sprites off it, or the map
            // would go on drawing a figure that is gone.
            a->release();
            EXPECT_EQ(map->getChildrenCount(), 0u);
            map->release();
        }
    }
}

TEST_F(AvatarTest, SceneDumpShowsTheFrameOfTheFigure) {
    GameDataMgr::gameState = 1;
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    Avatar* a = makeAvatar();
    a->setName("archer");
    scene->addChild(a);
    a->addShadow("ARM_1_shadow.png");
    a->setAction(Avatar::RUN, 3, 2, 3);
    ticks(a, 4);
    const std::string dump = engine::Director::getInstance()->dumpScene();
    // The text must match exactly, with two spaces of indent for each level. The frame is 2
    // although picture 9 is shown, because the frame is counted on after drawing: set 2 of 4
    // pictures plus frame 1 gives 9.
    EXPECT_NE(dump.find("  Avatar name=\"archer\" pos=(0,0) size=(0,0) figure=\"ARM_1\" action=run direction=3 frame=2 "
                        "loops=0/2\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("    Sprite z=-1 pos=(0,0) size=(8,8) anchor=(0.5,0.5) src=\"ARM_1_shadow.png\"\n"),
              std::string::npos)
        << dump;
    // The source stays the idle picture the sprite was made with, while the frame names what it
    // shows now. Direction 3 borrows the set of 7, hence the flip.
    EXPECT_NE(dump.find("    Sprite pos=(0,0) size=(8,8) anchor=(0.5,0.5) shader=ShaderPositionTextureColorAlphaTest "
                        "src=\"ARM_1/idle/image0000.png\" frame=\"ARM_1/run/image0009.png\" flipX\n"),
              std::string::npos)
        << dump;
}

} // namespace
