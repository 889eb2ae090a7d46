// The host's entry points with a real JNI environment: a tap on a node found by name lands on
// that node, through the same window coordinates the host uses.
#include "support/Jvm.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GameProviders.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
jfloatArray Java_com_brakmoor_host_Native_nativeNodeCenter(JNIEnv*, jclass, jstring);
void Java_com_brakmoor_host_Native_nativeTouchBegin(JNIEnv*, jclass, jint, jfloat, jfloat);
void Java_com_brakmoor_host_Native_nativeTouchEnd(JNIEnv*, jclass, jint, jfloat, jfloat);
jboolean Java_com_brakmoor_host_Native_nativeFrame(JNIEnv*, jclass, jfloat);
jstring Java_com_brakmoor_host_Native_nativeDumpScene(JNIEnv*, jclass);
jstring Java_com_brakmoor_host_Native_nativeStatus(JNIEnv*, jclass);
jstring Java_com_brakmoor_host_Native_nativeStatusChange(JNIEnv*, jclass);
jboolean Java_com_brakmoor_host_Native_nativeAccept(JNIEnv*, jclass);
jboolean Java_com_brakmoor_host_Native_nativeLogTo(JNIEnv*, jclass, jstring, jboolean);
jboolean Java_com_brakmoor_host_Native_nativeScreenshot(JNIEnv*, jclass, jstring);
jboolean Java_com_brakmoor_host_Native_nativeDrawFrame(JNIEnv*, jclass, jintArray);
}

using jni_testing::Jvm;

namespace {

struct Finger : engine::TouchDelegate {
    std::vector<engine::Vec2> began, ended;
    bool ccTouchBegan(engine::Touch* t, engine::Event*) override {
        began.push_back(t->getLocation());
        return true;
    }
    void ccTouchEnded(engine::Touch* t, engine::Event*) override { ended.push_back(t->getLocation()); }
};

} // namespace

class HostEntryPoints : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        env = Jvm::env();
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(400, 240,
                                                                                  engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&finger);
        AppFixture::TearDown();
    }

    engine::Layer* node(const char* name, float x, float y, bool visible) {
        auto* layer = engine::Layer::create();
        layer->setName(name);
        layer->ignoreAnchorPointForPosition(false);
        layer->setAnchorPoint(engine::Vec2(0, 0));
        layer->setContentSize(engine::Size(40, 20));
        layer->setPosition(x, y);
        layer->setVisible(visible);
        scene->addChild(layer);
        return layer;
    }

    bool center(const char* name, float& x, float& y) {
        jstring n = engine::JniHelper::string2jstring(env, name);
        jfloatArray xy = Java_com_brakmoor_host_Native_nativeNodeCenter(env, nullptr, n);
        env->DeleteLocalRef(n);
        if (!xy) return false;
        jfloat v[2];
        env->GetFloatArrayRegion(xy, 0, 2, v);
        env->DeleteLocalRef(xy);
        x = v[0];
        y = v[1];
        return true;
    }

    JNIEnv* env = nullptr;
    engine::Scene* scene = nullptr;
    Finger finger;
};

TEST_F(HostEntryPoints, ATapOnANodeByNameLandsOnTheCentreOfTheVisibleOne) {
    node("button", 0, 0, false); // hidden: not the one tapped
    node("button", 100, 50, true);
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&finger, 0, true);
    float x = 0, y = 0;
    ASSERT_TRUE(center("button", x, y));
    Java_com_brakmoor_host_Native_nativeTouchBegin(env, nullptr, 0, x, y);
    EXPECT_TRUE(Java_com_brakmoor_host_Native_nativeFrame(env, nullptr, 1.0f / 60));
    Java_com_brakmoor_host_Native_nativeTouchEnd(env, nullptr, 0, x, y);
    ASSERT_EQ(finger.began.size(), 1u);
    ASSERT_EQ(finger.ended.size(), 1u);
    EXPECT_NEAR(finger.began[0].x, 120, 1e-3);
    EXPECT_NEAR(finger.began[0].y, 60, 1e-3);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(HostEntryPoints, AMissingOrHiddenNodeHasNoCentre) {
    node("hidden", 10, 10, false);
    float x, y;
    EXPECT_FALSE(center("hidden", x, y));
    EXPECT_FALSE(center("nowhere", x, y));
}

TEST_F(HostEntryPoints, TheFrameReportsTheEndOfTheApplication) {
    node("named", 0, 0, true);
    jstring dump = Java_com_brakmoor_host_Native_nativeDumpScene(env, nullptr);
    EXPECT_NE(engine::JniHelper::jstring2string(env, dump).find("name=\"named\""), std::string::npos);
    env->DeleteLocalRef(dump);
    EXPECT_TRUE(Java_com_brakmoor_host_Native_nativeFrame(env, nullptr, 1.0f / 60));
    engine::Director::getInstance()->end();
    EXPECT_FALSE(Java_com_brakmoor_host_Native_nativeFrame(env, nullptr, 1.0f / 60));
    EXPECT_FALSE(Java_com_brakmoor_host_Native_nativeFrame(env, nullptr, 1.0f / 60));
}

// After the scene the dump lists the city's objects, each with its code, level, cell and size,
// and the node name a tap finds once the object has one.
TEST_F(HostEntryPoints, TheDumpListsEveryObjectOfTheCity) {
    auto* hall = testing_support::addObject<MapObject>(1, "TOW_1", 2, 3);
    hall->posX = 20;
    hall->posY = 21;
    hall->width = hall->height = 4;
    hall->getDisplayNode()->setName("TOW_1#1");
    auto* wall = testing_support::addObject<MapObject>(16, "WAL_1", 3, 2);
    wall->posX = 18;
    wall->posY = 2;
    jstring dump = Java_com_brakmoor_host_Native_nativeDumpScene(env, nullptr);
    const std::string text = engine::JniHelper::jstring2string(env, dump);
    env->DeleteLocalRef(dump);
    const std::string lines[] = {
        "city objects 2\n",
        "  object id=1 type=TOW_1 level=3 cell=(20,21) size=(4,4) state=2 node=\"TOW_1#1\"\n",
        "  object id=16 type=WAL_1 level=2 cell=(18,2) size=(1,1) state=3\n",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "in:\n" << text;
        at = found + line.size();
    }
}

// The status line names the text of the box that is showing, whoever opened it.
TEST_F(HostEntryPoints, TheStatusShowsTheOpenMessageBoxText) {
    auto* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    step(1.0f / 60);
    auto status = [this] {
        jstring s = Java_com_brakmoor_host_Native_nativeStatus(env, nullptr);
        std::string line = engine::JniHelper::jstring2string(env, s);
        env->DeleteLocalRef(s);
        return line;
    };
    EXPECT_EQ(status().find("message"), std::string::npos);
    screen->keyBackClicked();
    step(1.0f / 60);
    EXPECT_NE(status().find("| message \"" + localizedText("NOTIFY_EXIT_GAME") + "\""), std::string::npos) << status();
}

struct CountingUpgrades : MapObject {
    void upgrade() override { ++upgrades; }
    using MapObject::upgrade;
    int upgrades = 0;
};

// The information screen has no pictures here: the status line says what it shows, and the
// host's accept presses its upgrade, only while it is in upgrade mode.
TEST_F(HostEntryPoints, AcceptPressesTheUpgradeOfTheInformationScreenInUpgradeMode) {
    auto* hall = testing_support::addObject<CountingUpgrades>(1, "TOW_1");
    auto status = [this] {
        jstring s = Java_com_brakmoor_host_Native_nativeStatus(env, nullptr);
        std::string line = engine::JniHelper::jstring2string(env, s);
        env->DeleteLocalRef(s);
        return line;
    };
    BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
    const struct {
        const char* what;
        bool upgradeMode;
        const char* shown;
        int upgrades;
    } cases[] = {
        {"information", false, "| info \"TOW_1#1\" |", 0},
        {"upgrade", true, "| info \"TOW_1#1\" [upgrade]", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hall->upgrades = 0;
        info->setBuilding(hall, c.upgradeMode ? 1 : 0);
        info->setUpgradeDialog(c.upgradeMode, false);
        info->startDialog();
        EXPECT_NE((status() + " |").find(c.shown), std::string::npos) << status();
        EXPECT_EQ(Java_com_brakmoor_host_Native_nativeAccept(env, nullptr) == JNI_TRUE, c.upgrades == 1);
        EXPECT_EQ(hall->upgrades, c.upgrades);
        info->closeDialog();
    }
    hall->upgrades = 0;
    EXPECT_EQ(status().find("| info"), std::string::npos) << status();
    EXPECT_EQ(Java_com_brakmoor_host_Native_nativeAccept(env, nullptr), JNI_FALSE);
    EXPECT_EQ(hall->upgrades, 0);
}

// The host asks every frame; only a changed line is handed over, so idle frames make no Java
// strings at all.
TEST_F(HostEntryPoints, TheStatusChangeHandsOverALineOnlyWhenItChanged) {
    auto* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    step(1.0f / 60);
    auto change = [this] {
        jstring s = Java_com_brakmoor_host_Native_nativeStatusChange(env, nullptr);
        if (!s) return std::string("(none)");
        std::string line = engine::JniHelper::jstring2string(env, s);
        env->DeleteLocalRef(s);
        return line;
    };
    const std::string first = change();
    EXPECT_NE(first.find("screen 2"), std::string::npos) << first;
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_TRUE(Java_com_brakmoor_host_Native_nativeFrame(env, nullptr, 1.0f / 60));
        ASSERT_EQ(change(), "(none)") << "idle frame " << frame;
    }
    screen->keyBackClicked();
    step(1.0f / 60);
    EXPECT_NE(change().find("| message \"" + localizedText("NOTIFY_EXIT_GAME") + "\""), std::string::npos);
    EXPECT_EQ(change(), "(none)");
    EXPECT_FALSE(env->ExceptionCheck());
}

// Writes marks straight into the frame it is painted into, so that where each lands in the
// host's picture shows its orientation and channel order, and counts how often it was painted.
struct Marks : engine::Node {
    static Marks* make() {
        auto* m = new Marks();
        m->init();
        m->autorelease();
        return m;
    }
    void paint(engine::Painter& painter) override {
        ++paints;
        engine::FrameBuffer& frame = painter.target();
        const uint8_t topLeft[4] = {10, 20, 30, 255};
        const uint8_t bottomRight[4] = {200, 100, 50, 128};
        std::copy(topLeft, topLeft + 4, frame.row(0));
        std::copy(bottomRight, bottomRight + 4, frame.row(frame.height() - 1) + (frame.width() - 1) * 4);
    }
    int paints = 0;
};

class HostFrames : public HostEntryPoints {
protected:
    void SetUp() override {
        HostEntryPoints::SetUp();
        marks = Marks::make();
        scene->addChild(marks);
    }

    jboolean drawInto(jintArray argb) { return Java_com_brakmoor_host_Native_nativeDrawFrame(env, nullptr, argb); }

    jboolean screenshot(const std::string& path) {
        jstring p = engine::JniHelper::string2jstring(env, path);
        jboolean ok = Java_com_brakmoor_host_Native_nativeScreenshot(env, nullptr, p);
        env->DeleteLocalRef(p);
        return ok;
    }

    static constexpr int kWidth = 800, kHeight = 480; // the fixture's window
    Marks* marks = nullptr;
};

// Frames run without painting; only a frame or a screenshot asked for paints, once each.
TEST_F(HostFrames, NothingIsPaintedUnlessTheHostAsksForAPicture) {
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(Java_com_brakmoor_host_Native_nativeFrame(env, nullptr, 1.0f / 60));
    EXPECT_EQ(marks->paints, 0);
    jintArray argb = env->NewIntArray(kWidth * kHeight);
    ASSERT_TRUE(drawInto(argb));
    EXPECT_EQ(marks->paints, 1);
    ASSERT_TRUE(screenshot(writablePath() + "shot.png"));
    EXPECT_EQ(marks->paints, 2);
    env->DeleteLocalRef(argb);
}

// The window's ints: top row first, 0xFFRRGGBB whatever the frame's alpha, the clear colour
// elsewhere; each call repaints the whole array.
TEST_F(HostFrames, TheFrameFillsTheWindowsArrayTopRowFirstAsOpaqueRgb) {
    const jsize n = kWidth * kHeight;
    jintArray argb = env->NewIntArray(n);
    std::vector<jint> stale(n, 0x12345678);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        env->SetIntArrayRegion(argb, 0, n, stale.data());
        ASSERT_TRUE(drawInto(argb));
        std::vector<jint> got(n);
        env->GetIntArrayRegion(argb, 0, n, got.data());
        EXPECT_EQ(static_cast<uint32_t>(got[0]), 0xFF0A141Eu);
        EXPECT_EQ(static_cast<uint32_t>(got[n - 1]), 0xFFC86432u);
        EXPECT_EQ(static_cast<uint32_t>(got[1]), 0xFF000000u);
        EXPECT_EQ(static_cast<uint32_t>(got[n - kWidth]), 0xFF000000u); // the bottom row's first
        EXPECT_EQ(std::count(got.begin(), got.end(), static_cast<jint>(0xFF000000u)), n - 2);
    }
    env->DeleteLocalRef(argb);
    EXPECT_FALSE(env->ExceptionCheck());
}

// An array not of the window's size, or no scene to paint, is refused and the array is left
// as it was.
TEST_F(HostFrames, AWrongArrayOrNoSceneIsRefusedAndTheArrayLeftAlone) {
    const struct {
        const char* what;
        jsize length;
        bool withScene;
        bool drawn;
    } cases[] = {
        {"empty", 0, true, false},
        {"a row short", kWidth * (kHeight - 1), true, false},
        {"one pixel more", kWidth * kHeight + 1, true, false},
        {"the window's size", kWidth * kHeight, true, true},
        {"no scene", kWidth * kHeight, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.withScene) {
            marks = nullptr;
            engine::Director::getInstance()->end();
            engine::Director::getInstance()->mainLoop(1.0f / 60); // the end's frame lets the scene go
        }
        jintArray argb = env->NewIntArray(c.length);
        std::vector<jint> before(c.length, 7);
        if (c.length > 0) env->SetIntArrayRegion(argb, 0, c.length, before.data());
        EXPECT_EQ(drawInto(argb) == JNI_TRUE, c.drawn);
        std::vector<jint> after(c.length);
        if (c.length > 0) env->GetIntArrayRegion(argb, 0, c.length, after.data());
        EXPECT_EQ(after == before, !c.drawn);
        env->DeleteLocalRef(argb);
    }
    EXPECT_FALSE(drawInto(nullptr));
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(HostFrames, AScreenshotIsAPngOfTheWindowOrAClearRefusal) {
    const std::string folder = writablePath();
    ASSERT_TRUE(screenshot(folder + "city.png"));
    engine::FrameBuffer read;
    ASSERT_TRUE(testing_support::readPng(folder + "city.png", read));
    EXPECT_EQ(read.width(), kWidth);
    EXPECT_EQ(read.height(), kHeight);
    EXPECT_EQ(read.pixel(0, 0), engine::Color4B(10, 20, 30, 255));
    for (const std::string& path : {std::string(), folder, folder + "no-such-folder/city.png"}) {
        EXPECT_FALSE(screenshot(path)) << path;
    }
    EXPECT_FALSE(env->ExceptionCheck());
}

// The game log's file sink, as the host installs it before each start of the application.
class HostGameLog : public testing_support::AppFixture {
protected:
    bool logTo(const std::string& path) {
        JNIEnv* env = Jvm::env();
        jstring p = engine::JniHelper::string2jstring(env, path);
        bool ok = Java_com_brakmoor_host_Native_nativeLogTo(env, nullptr, p, JNI_FALSE) == JNI_TRUE;
        env->DeleteLocalRef(p);
        return ok;
    }

    static std::vector<std::string> linesOf(const std::string& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(HostGameLog, ItsLinesSurviveAResetOfTheStaticsAndFollowTheFileNamedNext) {
    const std::string first = writablePath() + "game.log";
    const std::string second = writablePath() + "other.log";
    ASSERT_TRUE(logTo(first));
    engine::log("before the reset");
    engine::InstanceRegistry::resetStatics();
    engine::log("after the reset");
    ASSERT_TRUE(logTo(second));
    engine::log("in the other file");
    ASSERT_TRUE(logTo(first)); // a restart: the file goes on after a start line of its own
    engine::log("after the restart");

    const std::vector<std::string> lines = linesOf(first);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("---- game log start ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "before the reset");
    EXPECT_EQ(lines[2], "after the reset");
    EXPECT_EQ(lines[3].rfind("---- game log start ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "after the restart");
    const std::vector<std::string> other = linesOf(second);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[1], "in the other file");
}

TEST_F(HostGameLog, AFileThatCannotBeOpenedLeavesTheLogOnStderr) {
    const std::string folder = writablePath();
    for (const std::string& path : {std::string(), folder, folder + "no-such-folder/game.log"}) {
        ASSERT_TRUE(logTo(folder + "game.log"));
        EXPECT_FALSE(logTo(path)) << path;
        // No sink left in place: the engine writes to stderr.
        EXPECT_FALSE(static_cast<bool>(engine::setLogSink(nullptr))) << path;
    }
}
