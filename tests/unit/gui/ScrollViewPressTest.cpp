/*
 * Drives a scroll view holding one button with simulated touches and timed frames, then checks
 * which events the button reports and where the content ends up. A table of touch sequences covers
 * the press delay, drag threshold and cancellation; separate tests cover bounce limits, hidden
 * views, name lookups and touch callbacks. Both fixtures build on the shared stage, whose down,
 * move, up, cancel and frame helpers supply the input. State carries over between touches, so the
 * looping tests that need a clean start rebuild the stage for each case.
 */
#include "LayoutStage.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "engine/base/GLView.h"

namespace {

using namespace layout_test;
using engine::Size;
using engine::Vec2;

class ScrollViewPressTest : public LayoutStage {
protected:
    // The container starts at y = 0, so content coordinates equal stage coordinates until
    // something scrolls. The button then covers x 80 to 120 and y 90 to 110, which is why touches
    // at x = 20 miss it.
    void SetUp() override {
        LayoutStage::SetUp();
        view = ORVOGUIScollView::create();
        view->setSize(Size(200, 200));
        view->setInnerContainerSize(Size(200, 1000));
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        scene->addChild(view);
        // A 40 x 20 button centred at (100, 100) of the content.
        button = fr::Button::create(engine::Sprite::createWithSpriteFrameName("cell.png"));
        button->setPosition(Vec2(100, 100));
        view->addChildORVO(button);
        events = std::make_unique<ButtonEvents>();
        events->watch(button);
    }
    // Frame and design size are equal, so one point is one pixel and the dpi alone changes how
    // many points make up a given distance in inches.
    void useDpi(int dpi) {
        engine::GLView* glView = engine::GLView::create();
        glView->setFrameSize(480, 320);
        glView->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::EXACT_FIT);
        glView->setDPI(dpi);
        engine::Director::getInstance()->setOpenGLView(glView);
    }
    ORVOGUIScollView* view = nullptr;
    fr::Button* button = nullptr;
    std::unique_ptr<ButtonEvents> events;
};

// For W, y holds the seconds to wait and x is ignored. C needs no coordinates, so it relies on the
// defaults.
struct Step {
    char op; // D down, M move, U up, W wait, C cancel
    float x = 0, y = 0;
};

// One row of the table: the settings applied before the first touch, the steps, and the results
// expected afterwards. holds is the number of actions still running on the button shortly after
// the last step: 1 after a completed press, 0 when it was cancelled or never pressed.
struct Sequence {
    const char* what;
    float pressDelay;
    bool scrollWhilePressed;
    int dpi; // 0: no GL view (scale 1, 160 dpi)
    std::vector<Step> steps;
    std::vector<int> events;
    float containerY;
    int holds;
};

// The move that starts a drag does not shift the content; later moves do. From 100 to 92 starts
// it, and 92 to 86 gives containerY -6. The button has then moved down to y 84 to 104, so a
// release at 86 is still inside and reports 32. At 320 dpi a 10 point move is 5/160 inch, below
// the threshold, so the drag starts one step later and scrolls 10 instead of 20.
const Sequence kSequences[] = {
    {"a tap within the delay presses and releases at touch end",
     1.0f,
     false,
     0,
     {{'D', 100, 100}, {'W', 0, 0.5f}, {'U', 100, 100}},
     {1, 32},
     0,
     1},
    {"a hold shows the press, release inside",
     1.0f,
     false,
     0,
     {{'D', 100, 100}, {'W', 0, 1.1f}, {'U', 100, 100}},
     {1, 32},
     0,
     1},
    {"a hold, released elsewhere", 1.0f, false, 0, {{'D', 100, 100}, {'W', 0, 1.1f}, {'U', 180, 30}}, {1, 64}, 0, 1},
    {"a held press stops the scrolling",
     1.0f,
     false,
     0,
     {{'D', 100, 100}, {'W', 0, 1.1f}, {'M', 100, 80}, {'M', 100, 40}, {'U', 100, 40}},
     {1, 64},
     0,
     1},
    {"a drag before the delay: the button never sees the press",
     1.0f,
     false,
     0,
     {{'D', 100, 100}, {'M', 100, 92}, {'M', 100, 72}, {'W', 0, 1.1f}, {'U', 100, 72}},
     {},
     -20,
     0},
    {"a touch beside the button", 1.0f, false, 0, {{'D', 20, 20}, {'W', 0, 1.1f}, {'U', 20, 20}}, {}, 0, 0},
    {"no delay: pressed in touch-began, a 6 point move is still a tap",
     0.f,
     true,
     0,
     {{'D', 100, 100}, {'M', 100, 92}, {'M', 100, 86}, {'U', 100, 86}},
     {1, 32},
     -6,
     1},
    {"no delay: a 7 point move cancels the pushed button",
     0.f,
     true,
     0,
     {{'D', 100, 100}, {'M', 100, 92}, {'M', 100, 85}, {'U', 100, 85}},
     {1, 128},
     -7,
     0},
    {"the first move under 7/160 inch moves nothing",
     0.f,
     true,
     0,
     {{'D', 100, 100}, {'M', 100, 95}, {'M', 100, 85}, {'M', 100, 75}, {'U', 100, 75}},
     {1, 128},
     -10,
     0},
    {"a finer screen needs a longer first move",
     0.f,
     true,
     320,
     {{'D', 100, 100}, {'M', 100, 90}, {'M', 100, 80}, {'M', 100, 70}, {'U', 100, 70}},
     {1, 128},
     -10,
     0},
    {"the same moves at 160 dpi",
     0.f,
     true,
     160,
     {{'D', 100, 100}, {'M', 100, 90}, {'M', 100, 80}, {'M', 100, 70}, {'U', 100, 70}},
     {1, 128},
     -20,
     0},
    {"a cancelled touch presses nothing later", 1.0f, false, 0, {{'D', 100, 100}, {'C'}, {'W', 0, 1.1f}}, {}, 0, 0},
    {"a cancelled hold cancels the button", 1.0f, false, 0, {{'D', 100, 100}, {'W', 0, 1.1f}, {'C'}}, {1, 128}, 0, 0},
};

TEST_F(ScrollViewPressTest, TouchSequences) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.what);
        // The test framework has already run SetUp once, so tearing down first keeps the calls
        // paired and gives every row a new view, button and event list.
        TearDown();
        SetUp();
        if (s.dpi) useDpi(s.dpi);
        view->pressDelay = s.pressDelay;
        view->scrollWhilePressed = s.scrollWhilePressed;
        // Set by D and reused by the later steps, so a sequence must begin with D before it can
        // use M, U or C.
        engine::Touch* t = nullptr;
        for (const Step& step : s.steps) {
            switch (step.op) {
            case 'D': t = down(step.x, step.y); break;
            case 'M': move(t, step.x, step.y); break;
            case 'U': up(t, step.x, step.y); break;
            case 'C': cancel(t); break;
            case 'W':
                frame(step.y);
                // A zero-length frame adds no time but gives anything the long frame set going one
                // more pass before the next step.
                frame(0.f);
                break;
            }
        }
        EXPECT_EQ(events->events, s.events);
        EXPECT_EQ(view->getInnerContainer()->getPositionY(), s.containerY);
        // Past the zoom back of the release, only the hold animation (0.15 s) still runs.
        frame(0.06f);
        // Checked after the extra 0.06 s, which is less than the 0.15 s of the hold animation, so
        // a completed press still counts one action here.
        EXPECT_EQ(static_cast<int>(button->numberOfRunningActions()), s.holds);
        EXPECT_FALSE(button->isPushed());
    }
}

// With a 400 high view and 1000 high content, y normally runs from 400 - 1000 = -600 to 0. A
// bounce of 30 widens that to -630 to 30.
TEST_F(ScrollViewPressTest, DragIsKeptWithinTheBounceLimits) {
    view->setSize(Size(200, 400));
    view->setInnerContainerSize(Size(200, 1000));
    view->setBounceEnabled(true);
    view->setBounceY(30);
    view->pressDelay = 0.5f;
    engine::Touch* t = down(20, 300);
    move(t, 20, 310); // starts the drag
    // Asks for 390 - 310 = 80 points upwards, but the position stops at 30.
    move(t, 20, 390);
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), 30.f);
    move(t, 20, 5);
    move(t, 20, 2);
    // Repeated grabs must not add up past the limit. No frame runs in between, so the content gets
    // no time to move back; each pass starts a drag with 398 to 388 and then pulls 386 points
    // down.
    for (int i = 0; i < 8; ++i) {
        up(t, 20, 2);
        t = down(20, 398);
        move(t, 20, 388);
        move(t, 20, 2);
        EXPECT_GE(view->getInnerContainer()->getPositionY(), -630.f);
    }
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -630.f);
}

TEST_F(ScrollViewPressTest, RefusesTouchesWhileItOrAParentIsHidden) {
    struct Case {
        const char* what;
        // The lambdas capture the fixture rather than the view, because the loop replaces the view
        // before calling them.
        std::function<void()> hide;
    } cases[] = {
        {"hidden", [this] { view->setVisible(false); }},
        {"touch off", [this] { view->setTouchEnabled(false); }},
        {"parent hidden",
         [this] {
             auto* holder = engine::Node::create();
             // Leaving the parent drops the parent's reference. This extra one keeps the view
             // alive until the holder has taken its own.
             view->retain();
             view->removeFromParentAndCleanup(false);
             holder->addChild(view);
             view->release();
             scene->addChild(holder);
             holder->setVisible(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.hide();
        // The touch goes through normal dispatch first, then the view is asked directly, so the
        // refusal is seen in its own return value.
        EXPECT_FALSE(view->ccTouchBegan(down(100, 100), nullptr));
        frame(1.1f);
        frame(0);
    }
}

// Covers the lower limit on content size, how added nodes are treated, the order of name lookups
// and what remains after the content is emptied.
TEST_F(ScrollViewPressTest, ContentAndLookUps) {
    // The inner container is never smaller than the view.
    view->setInnerContainerSize(Size(50, 60));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 200));
    // A node keeps its anchor; a button gets the priority of buttons inside scroll views.
    auto* sprite = engine::Sprite::createWithSpriteFrameName("a.png");
    view->addChildORVO(sprite);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getParent(), view->getInnerContainer());
    EXPECT_EQ(dispatcher()->priorityOf(button), 1);

    // Widgets of the widget layer first, then those under the host widget.
    auto* host = ORVOGUIObject::create();
    // Host and view are linked in both directions: lookups on the view reach the host's widgets,
    // and lookups on the host reach the view's widget layer.
    host->setHostedNode(view);
    view->setHostWidget(host);
    auto* underHost = CustomExt::UIWidget::create();
    underHost->setName("same");
    host->addChildWidget(underHost);
    EXPECT_EQ(view->getChildByName("same"), underHost);
    auto* wrapped = engine::Sprite::createWithSpriteFrameName("b.png");
    wrapped->setPosition(Vec2(30, 40));
    // A plain node gets wrapped in a widget that carries the name and takes over its position: the
    // wrapper ends at (30, 40) and the node at (0, 0) inside it. Two widgets now share the name,
    // and the one in the layer wins from either side.
    view->addChildWidget(wrapped, "same");
    auto* inLayer = dynamic_cast<ORVOGUIObject*>(view->getChildByName("same"));
    ASSERT_NE(inLayer, nullptr);
    EXPECT_NE(inLayer, underHost);
    EXPECT_EQ(inLayer->hostedNode, wrapped);
    EXPECT_EQ(inLayer->getPosition(), Vec2(30, 40));
    EXPECT_EQ(wrapped->getPosition(), Vec2(0, 0));
    EXPECT_EQ(host->getChildByName("same"), inLayer);
    EXPECT_EQ(view->getChildByName("nobody"), nullptr);

    // Emptying the content gives a fresh widget layer.
    CustomExt::UILayer* before = view->getWidgetLayer();
    view->removeAllChildren();
    EXPECT_NE(view->getWidgetLayer(), before);
    // The one remaining child is the new widget layer.
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 1u);
    // The wrapper went with the old layer, so the same name falls back to the widget under the
    // host, which emptying the view left alone.
    EXPECT_EQ(view->getChildByName("same"), underHost);
}

// Appends one letter per callback, so a single string comparison checks both the order and the
// number of calls.
class Recorder : public engine::Ref {
public:
    void began(engine::Ref*) { calls.push_back('b'); }
    void moved(engine::Ref*) { calls.push_back('m'); }
    void ended(engine::Ref*) { calls.push_back('e'); }
    std::string calls;
};

// The touch lands beside the button, so the view's own callbacks are exercised without a press.
TEST_F(ScrollViewPressTest, CallbacksSeeEveryPhase) {
    Recorder recorder;
    view->setTouchBeginFunc(&recorder, callfuncO_selector(Recorder::began));
    view->setTouchMoveFunc(&recorder, callfuncO_selector(Recorder::moved));
    view->setTouchEndFunc(&recorder, callfuncO_selector(Recorder::ended));
    engine::Touch* t = down(20, 20);
    move(t, 20, 30);
    up(t, 20, 30);
    EXPECT_EQ(recorder.calls, "bme");
}

} // namespace

namespace {

using namespace layout_test;

class LayoutScrollTapTest : public LayoutStage {};

// A button read into a scroll view is reached through its host and through its node: one press.
TEST_F(LayoutScrollTapTest, ATapOnALayoutButtonInsideAScrollViewFiresOnce) {
    writeFile("ui/list.json", R"({"version": "1.0.0.0", "designWidth": 400, "designHeight": 400,
      "widgetTree": {"classname": "Panel", "options": {"name": "root", "width": 400, "height": 400}, "children": [
       {"classname": "ScrollView", "options": {"name": "list", "width": 300, "height": 300, "touchAble": true,
         "innerWidth": 300, "innerHeight": 900, "direction": 1}, "children": [
         {"classname": "Button", "options": {"name": "row", "x": 150, "y": 150,
           "normalData": {"resourceType": 1, "path": "row.png"}}}]}]}})");
    CustomExt::UIWidget* root = load("ui/list.json");
    ASSERT_NE(root, nullptr);
    // The lookup starts at the root, yet has to find a widget nested inside the scroll view's
    // content.
    auto* row = dynamic_cast<ORVOGUIObject*>(root->getChildByName("row"));
    ASSERT_NE(row, nullptr);
    auto* button = dynamic_cast<fr::Button*>(row->hostedNode);
    ASSERT_NE(button, nullptr);
    ButtonEvents events;
    events.watch(button);
    engine::Touch* t = down(150, 150);
    frame(0.2f);
    up(t, 150, 150);
    // A second delivery of the same tap would add another 1 and 32, so comparing the whole list
    // also proves there was a single press.
    EXPECT_EQ(events.events, (std::vector<int>{1, 32}));
}

} // namespace
