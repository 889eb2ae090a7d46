/*
 * Checks how the GUI manager makes, keeps, shows and drops screens and popups by id, and who is
 * offered a touch first while a popup is up. Screens come from a counting data source, from the
 * game's own factory, or from the test itself. The first view starts the scene at once, but a
 * later one replaces it at the end of the frame, so a test has to step the loop before it looks at
 * the scene again. Popups attach to the current screen, which is why the popup tests add and view
 * a screen before anything else.
 */
#include "Engine/GUI/framework/GuiDataSource.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Popup.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GuiFactory.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"
#include "widgets/UILayer.h"

#include <algorithm>
#include <functional>

namespace {

// Makes a bare screen for ids up to 5 and counts them, so a test can tell a screen made anew from
// one the manager still had. Higher ids give null, the answer for an unknown screen, and are not
// counted.
class CountingSource : public fr::GuiDataSource {
public:
    int screensMade = 0;
    fr::Screen* createScreenById(fr::GuiMgr*, int id) override {
        if (id > 5) return nullptr;
        ++screensMade;
        return fr::Screen::create();
    }
    fr::Popup* createPopupById(fr::GuiMgr*, int) override { return nullptr; }
};

class GuiMgrTest : public testing_support::AppFixture {
protected:
    fr::GuiMgr* mgr() { return fr::GuiMgr::shared(); }
    // The screen really on display, as the first child of the running scene, against the id the
    // manager reports. Null when no scene runs or the scene is empty.
    engine::Node* shownScreen() {
        auto* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren()[0] : nullptr;
    }
};

TEST_F(GuiMgrTest, FirstViewRunsTheSceneLaterViewsReplaceIt) {
    CountingSource source;
    mgr()->setDataSource(&source);
    mgr()->viewScreenById(0, -1, true);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(shownScreen(), mgr()->getScreen(0));
    EXPECT_EQ(mgr()->getCurrentScreenId(), 0);

    mgr()->viewScreenById(1, -1, true);
    EXPECT_EQ(shownScreen(), mgr()->getScreen(0)) << "replaced at the end of the frame";
    step(1.f / 60);
    EXPECT_EQ(shownScreen(), mgr()->getScreen(1));
    EXPECT_EQ(mgr()->getCurrentScreenId(), 1);
    // The source lives on the stack of the test while the manager is shared, so the pointer is
    // taken back before the source ends.
    mgr()->setDataSource(nullptr);
}

// The counter tells the story: 1 for screen 1, still 1 when it is viewed again, 2 for screen 2,
// and 3 when screen 1 is wanted once more, because it had been dropped in between.
TEST_F(GuiMgrTest, ViewScreenByIdCases) {
    CountingSource source;
    mgr()->setDataSource(&source);
    mgr()->viewScreenById(1, -1, true);
    EXPECT_EQ(source.screensMade, 1);

    mgr()->viewScreenById(1, -1, false); // same id: nothing, whatever keepCurrent says
    EXPECT_TRUE(mgr()->hasScreen(1));

    mgr()->viewScreenById(2, -1, false); // drops screen 1 first
    EXPECT_FALSE(mgr()->hasScreen(1));
    EXPECT_EQ(source.screensMade, 2);
    // Lets the pending scene change finish before the next view is asked for.
    step(1.f / 60);

    mgr()->viewScreenById(1, -1, true); // asks the source again for a new screen 1
    EXPECT_EQ(source.screensMade, 3);
    EXPECT_TRUE(mgr()->hasScreen(2));

    log->clear();
    mgr()->viewScreenById(7, -1, true); // no screen: logged, current one stays
    EXPECT_TRUE(log->contains("Khong ton tai screen ung voi id nay"));
    EXPECT_EQ(mgr()->getCurrentScreenId(), 1);
    mgr()->setDataSource(nullptr);
}

TEST_F(GuiMgrTest, DuplicateAndMissingIdsAreReported) {
    auto* s = fr::Screen::create();
    mgr()->addScreen(s, 4);
    // One reference comes from the creation, the other is the manager's own.
    EXPECT_EQ(s->retainCount(), 2u);
    // The second screen under id 4 is refused with a log line, and the first keeps its place.
    mgr()->addScreen(fr::Screen::create(), 4);
    EXPECT_TRUE(log->contains("Da ton tai screen ung voi id nay function:addScreen"));
    EXPECT_EQ(mgr()->getScreen(4), s);
    log->clear();
    // The log was cleared just before, so the two lines counted below come from this call alone.
    mgr()->hidePopupById(99, false);
    auto lines = log->lines();
    int missing = 0;
    for (auto& l : lines)
        if (l.find("Khong ton tai screen ung voi id nay") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 2) << "once from getPopup, once from removePopup";
}

TEST_F(GuiMgrTest, GameFactoryKnowsThreeScreensAndOnePopup) {
    // Making the factory is enough: no screen is added here, yet getScreen(2) and getPopup(2001)
    // find theirs.
    GuiFactory::shared();
    EXPECT_EQ(mgr()->getScreen(7), nullptr);
    EXPECT_TRUE(log->contains("Khong ton tai screen ung voi id nay"));
    EXPECT_NE(dynamic_cast<GameScreen*>(mgr()->getScreen(2)), nullptr);
    EXPECT_NE(mgr()->getPopup(2001), nullptr);
    EXPECT_EQ(mgr()->getPopup(2002), nullptr);
}

// A popup with no content, for the tests that need just its place in the tree and its handling of
// touches.
class TestPopup : public fr::Popup {
public:
    // The popup comes back autoreleased, so the caller does not own it and has to give it to a
    // manager or a parent that keeps it.
    static TestPopup* create() {
        auto* p = new TestPopup();
        p->init();
        p->autorelease();
        return p;
    }
};

TEST_F(GuiMgrTest, PopupsLiveOnTheCurrentScreenAndTakeTouchesWhileShown) {
    auto* screen = fr::Screen::create();
    mgr()->addScreen(screen, 0);
    mgr()->viewScreenById(0, -1, true);
    auto* popup = TestPopup::create();
    // Covers 100 to 300 on both axes, counted from the bottom left.
    popup->setTouchRect(engine::Rect(100, 100, 200, 200));
    mgr()->addPopup(popup, 10);
    mgr()->showPopupById(10);
    EXPECT_EQ(popup->getParent(), screen);
    EXPECT_EQ(popup->getZOrder(), 10000);
    EXPECT_TRUE(popup->isVisible());

    // The view takes y from the top of the 480-high frame, so 480 - 150 lands at 150 from the
    // bottom, inside the rectangle, and 470 lands at 10, outside it.
    auto* view = engine::Director::getInstance()->getOpenGLView();
    // Inside: taken, stays open.
    view->handleTouchesBegin({1}, {150}, {480 - 150});
    view->handleTouchesEnd({1}, {150}, {480 - 150});
    EXPECT_TRUE(popup->isVisible());
    // Outside: taken and hides the popup, which stays in place.
    view->handleTouchesBegin({1}, {10}, {470});
    view->handleTouchesEnd({1}, {10}, {470});
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getParent(), screen);
    // Hidden popups let touches through.
    engine::Event e;
    // The same spot as the first touch, now put to the popup directly, so the refusal is the
    // popup's own and not the dispatcher's.
    engine::Touch t(3);
    t.setTouchInfo(engine::Vec2(150, 150), engine::Vec2(150, 330));
    EXPECT_FALSE(popup->ccTouchBegan(&t, &e));

    // Unlike a touch outside, which just hides the popup, this takes it off the screen and makes
    // the manager forget the id.
    mgr()->hidePopupById(10, false);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(mgr()->hasPopup(10));
}

TEST_F(GuiMgrTest, ShowingAPopupFromAnotherParentMovesItToTheCurrentScreen) {
    auto* screen = fr::Screen::create();
    mgr()->addScreen(screen, 0);
    mgr()->viewScreenById(0, -1, true);
    auto* other = engine::Node::create();
    screen->addChild(other);
    auto* popup = TestPopup::create();
    other->addChild(popup, 3);
    mgr()->showPopup(popup);
    EXPECT_EQ(popup->getParent(), screen);
    EXPECT_EQ(popup->getZOrder(), 10000);
    // The 5 serves as a mark: if the second show added the popup again, it would be back at 10000.
    popup->setZOrder(5);
    mgr()->showPopup(popup); // already on the current screen: z stays
    EXPECT_EQ(popup->getZOrder(), 5);
}

// Where the dispatcher asks a delegate, or -1 when it is not registered.
int askedAt(const engine::TouchDelegate* delegate) {
    auto order = engine::Director::getInstance()->getTouchDispatcher()->targetedOrder();
    auto it = std::find(order.begin(), order.end(), delegate);
    // Counted from the front, so the delegate with the smaller number is offered the touch
    // earlier.
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

struct ControlCase {
    const char* what;
    std::function<engine::Layer*()> make;
};

// A shown popup takes the touches on it, so a control inside it works just when the dispatcher
// asks the control first. That has to hold for each kind of control, since they are different
// classes.
TEST_F(GuiMgrTest, EveryTouchControlKindInsideAShownPopupComesBeforeIt) {
    const ControlCase cases[] = {
        {"button", [] { return static_cast<engine::Layer*>(fr::Button::create()); }},
        {"layout scroll view", [] { return static_cast<engine::Layer*>(ORVOGUIScollView::create()); }},
        {"engine scroll view (as a table view)",
         [] {
             auto* v = engine::ScrollView::create();
             // The order compared here lists the delegates that take touches one by one, so the
             // scroll view has to be in that mode to appear in it.
             v->setTouchMode(engine::TouchMode::OneByOne);
             return static_cast<engine::Layer*>(v);
         }},
        {"widget layer", [] { return static_cast<engine::Layer*>(CustomExt::UILayer::create()); }},
    };
    mgr()->addScreen(fr::Screen::create(), 0);
    mgr()->viewScreenById(0, -1, true);
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* popup = TestPopup::create();
        // Nested one level down, as a dialog's panel holds its controls.
        auto* panel = engine::Node::create();
        popup->addChild(panel);
        engine::Layer* control = c.make();
        control->setTouchEnabled(true);
        panel->addChild(control);
        // The tree is complete and touch is enabled before this call, so it is the showing that
        // must put the control ahead of the popup.
        mgr()->showPopup(popup);
        int controlAt = askedAt(control), popupAt = askedAt(popup);
        ASSERT_GE(popupAt, 0);
        // An unregistered control gives -1, which would pass the comparison after this one, so it
        // is ruled out first.
        EXPECT_GE(controlAt, 0);
        EXPECT_LT(controlAt, popupAt);
        mgr()->hidePopup(popup, false);
    }
}

TEST_F(GuiMgrTest, ADragInsideAScrollViewOfAShownPopupScrollsIt) {
    auto* screen = fr::Screen::create();
    mgr()->addScreen(screen, 0);
    mgr()->viewScreenById(0, -1, true);
    auto* popup = TestPopup::create();
    auto* scroll = ORVOGUIScollView::create();
    scroll->setSize(engine::Size(200, 200));
    // The content is 800 points higher than the 200-point window, which leaves the drag room to
    // move it.
    scroll->setInnerContainerSize(engine::Size(200, 1000));
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll->setPosition(engine::Vec2(100, 100));
    scroll->setTouchEnabled(true);
    popup->addChild(scroll);
    mgr()->showPopup(popup);
    // Read after the show, so a change of layout caused by showing is not taken for scrolling.
    const float before = scroll->getContentOffset().y;

    auto* view = engine::Director::getInstance()->getOpenGLView();
    const float height = view->getFrameSize().height;
    // The finger goes from 150 to 250 above the bottom edge in two moves, at x 200, and stays
    // within the scroll view's box of 100 to 300.
    view->handleTouchesBegin({1}, {200}, {height - 150});
    view->handleTouchesMove({1}, {200}, {height - 200});
    view->handleTouchesMove({1}, {200}, {height - 250});
    view->handleTouchesEnd({1}, {200}, {height - 250});
    EXPECT_NE(scroll->getContentOffset().y, before);
    EXPECT_TRUE(popup->isVisible()) << "a touch inside keeps the popup open";
}

} // namespace
