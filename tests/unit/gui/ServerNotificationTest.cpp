// The city's ticker: how long each text runs, in what order the texts run, and what stop and
// resume do, over exact frame times.
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Game/GUIs/Common/ServerNotification.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ServerNotificationTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ticker.reset(ServerNotification::create());
        ticker->initGUI();
        // Actions run only on a node in the running scene.
        scene.reset(engine::Scene::create());
        scene->addChild(ticker.get());
        engine::Director::getInstance()->runWithScene(scene.get());
        step(1.f / 60);
    }
    void TearDown() override {
        ticker.reset();
        scene.reset();
        AppFixture::TearDown();
    }

    std::vector<std::string> queued() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < ticker->getQueueLength(); ++i) out.push_back(ticker->getQueued(i)->getString());
        return out;
    }
    // The seconds the first text in line runs, from its width.
    int firstRunSeconds() const {
        return ServerNotification::scrollSeconds(-ServerNotification::kOutside -
                                                 ticker->getQueued(0)->getContentSize().width);
    }

    engine::RefPtr<ServerNotification> ticker;
    engine::RefPtr<engine::Scene> scene;
};

TEST_F(ServerNotificationTest, ARunLastsTheWholeSecondsOfItsDistanceAtSixtyPointsASecond) {
    struct Case {
        const char* name;
        float target;
        int seconds;
    };
    const std::vector<Case> cases = {
        {"a label 50 wide runs a second", -10.f - 50.f, 1},
        {"a label 40 wide jumps to its end", -10.f - 40.f, 0},
        {"just short of two seconds", -119.9f, 1},
        {"two seconds", -120.f, 2},
        {"a label 600 wide", -610.f, 10},
        {"nothing to cross", 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ServerNotification::scrollSeconds(c.target), c.seconds);
    }
}

TEST_F(ServerNotificationTest, TheStripIsCentredOnTheTickerAndTextsStartPastItsRightEdge) {
    ORVOGUIScollView* strip = ticker->getScrollView();
    ASSERT_NE(strip, nullptr);
    EXPECT_GT(ticker->getPanelSize().width, 0.f);
    EXPECT_FALSE(strip->isTouchEnabled());
    LabelBM* label = ticker->addText("first");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), strip->getInnerContainer());
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.f);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(label->getPositionX(), strip->getSize().width + ServerNotification::kOutside);
    EXPECT_FLOAT_EQ(label->getPositionY(), strip->getSize().height / 2);
    EXPECT_TRUE(ticker->isScrolling());
}

TEST_F(ServerNotificationTest, TextsRunOneAfterTheOtherInTheOrderAdded) {
    ticker->addText("first notice");
    // Held here: an ended text is let go by the ticker.
    engine::RefPtr<LabelBM> second(ticker->addText("second notice"));
    ticker->addText("third notice");
    // Adding while one runs only queues.
    EXPECT_EQ(queued(), (std::vector<std::string>{"first notice", "second notice", "third notice"}));
    // Each text starts on the frame the one before it ends: the ends fall on whole seconds.
    double now = 0, end = 0;
    for (const std::vector<std::string>& rest :
         {std::vector<std::string>{"second notice", "third notice"}, std::vector<std::string>{"third notice"},
          std::vector<std::string>{}}) {
        engine::RefPtr<LabelBM> running(ticker->getQueued(0));
        const int seconds = firstRunSeconds();
        ASSERT_GE(seconds, 1) << "too short a text to tell its end";
        end += seconds;
        runFor(end - 0.5 - now);
        EXPECT_EQ(ticker->getQueued(0), running.get()) << "ended early";
        runFor(1.0);
        now = end + 0.5;
        EXPECT_EQ(queued(), rest);
        EXPECT_EQ(running->getParent(), nullptr) << "an ended text stays on the strip";
    }
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(ticker->isScrolling());
}

TEST_F(ServerNotificationTest, TheNextTextWaitsWhileWaitingTextsDoNotMove) {
    ticker->addText("first notice");
    LabelBM* second = ticker->addText("second notice");
    const float start = second->getPositionX();
    runFor(firstRunSeconds() - 0.5);
    EXPECT_FLOAT_EQ(second->getPositionX(), start);
}

TEST_F(ServerNotificationTest, AfterStopTheRunningTextEndsAndTheNextWaitsForShowNotification) {
    ticker->addText("first notice");
    LabelBM* second = ticker->addText("second notice");
    ticker->stop();
    const int seconds = firstRunSeconds();
    runFor(seconds + 0.5);
    EXPECT_EQ(queued(), std::vector<std::string>{"second notice"});
    const float start = second->getPositionX();
    runFor(5.0);
    EXPECT_FLOAT_EQ(second->getPositionX(), start) << "a stopped ticker started the next text";
    EXPECT_FALSE(ticker->isScrolling());

    ticker->showNotification();
    EXPECT_FALSE(ticker->isStopped());
    step(1.f / 60, 2);
    EXPECT_LT(second->getPositionX(), start);
}

TEST_F(ServerNotificationTest, ResumingWhileATextRunsKeepsItOnItsOneRun) {
    // The city resumes the ticker whenever it enters a city, also while a text runs.
    LabelBM* first = ticker->addText("first notice");
    ticker->addText("second notice");
    const int seconds = firstRunSeconds();
    ASSERT_GE(seconds, 2);
    const float from = first->getPositionX();
    const float to = -ServerNotification::kOutside - first->getContentSize().width;
    runFor(seconds / 2.0);
    ticker->stop();
    ticker->showNotification();
    runFor(seconds / 4.0);
    // Three quarters of the way along its straight line, as if never resumed.
    EXPECT_NEAR(first->getPositionX(), from + (to - from) * 0.75f, 2.f);
    runFor(seconds / 4.0 + 0.5);
    EXPECT_EQ(queued(), std::vector<std::string>{"second notice"});
}

TEST_F(ServerNotificationTest, AShortTextJumpsToItsEndOnTheNextFrames) {
    ticker->addText("first notice");
    engine::RefPtr<LabelBM> shortOne(ticker->addText("x"));
    // Narrow enough for a run of no whole second.
    shortOne->setContentSize(engine::Size(40, shortOne->getContentSize().height));
    runFor(firstRunSeconds() + 0.5);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(shortOne->getParent(), nullptr);
}

TEST_F(ServerNotificationTest, AnEmptyTickerHasNothingToShow) {
    ticker->showNotification();
    EXPECT_TRUE(ticker->isStopped());
    EXPECT_FALSE(ticker->isScrolling());
    // A ticker built again starts empty.
    ticker->addText("first notice");
    ticker->initGUI();
    EXPECT_EQ(ticker->getQueueLength(), 0u);
    EXPECT_FALSE(ticker->isScrolling());
}

} // namespace
