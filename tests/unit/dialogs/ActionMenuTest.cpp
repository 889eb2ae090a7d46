// The pop-up action menu: its pictures and anchor by size, its buttons, its opening, and the
// touch outside it that closes it without taking the touch.
#include "support/ControlStage.h"
#include "support/DialogStage.h"
#include "support/Fingers.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/MessageBox.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <string>

namespace {

using engine::Size;
using engine::Vec2;

// Each test gets its own clan_gui pictures, one 120 by 40 button frame and a recorder for button
// events. The positions the tests expect, such as slot centres 40 apart and labels at (60, 20),
// follow from that frame size.
class ActionMenuTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // Menu pictures of different sizes, by picture number.
        const struct {
            int number;
            const char* sample;
        } pictures[] = {{2, "tarn_gui/NewProject/main_gui.png"},
                        {3, "tarn_gui/NewProject/common.png"},
                        {4, "Content/cloud_1.png"},
                        {5, "tarn_gui/NewProject/pop_up.png"}};
        // The sample bytes are taken into memory before useOwnResources() and written out after it
        // under the menu's own names, so the bytes kept for number 2 become clan_gui/2.png.
        std::vector<std::pair<int, std::string>> bytes;
        for (const auto& p : pictures)
            bytes.emplace_back(p.number, engine::FileUtils::getInstance()->getDataFromFile(p.sample));
        useOwnResources();
        copySampleResource("tarn_gui/NewProject/font");
        for (const auto& b : bytes) {
            ASSERT_FALSE(b.second.empty());
            writeResource("tarn_gui/NewProject/clan_gui/" + std::to_string(b.first) + ".png", b.second);
        }
        sheet = engine::Texture2D::create("action_menu", 256, 64);
        // The frame goes in under the name the menu asks for. Its texture is an empty 256 by 64
        // one, as only the sizes matter here.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 120, 40), false, Vec2(), Size(120, 40)),
            ActionMenu::kButtonFrame);
        // The fixture owns the reference that new gives and lets it go in TearDown(), so the
        // recorder outlives the buttons that name it as their target during a test.
        recorder = new testing_support::ControlEventRecorder();
    }
    void TearDown() override {
        recorder->release();
        DialogStage::TearDown();
    }
    ActionMenu* menu() { return ActionMenu::getInstance(); }
    // Open with two labelled buttons at `point`, on the screen, opening played out.
    void openOnScreen(const Vec2& point) {
        // initWithSize() gives an empty button column, so a second call in the same test does not
        // pile new buttons on the old ones.
        menu()->initWithSize(2);
        for (int slot : {1, 2}) {
            fr::Button* b = menu()->addButton(slot == 1 ? "Visit" : "Send", slot);
            // A failed ASSERT here leaves only this helper and not the calling test, which then
            // goes on with a menu that was not opened.
            ASSERT_NE(b, nullptr);
            b->addTargetWithActionForControlEvents(recorder,
                                                   control_selector(testing_support::ControlEventRecorder::onEvent),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        menu()->startDialog(point);
        // This must follow startDialog(), which takes the menu off its parent: a menu added before
        // it would not be on the screen afterwards.
        screen->addChild(menu(), 100);
        runFor(0.3);
    }
    // Finds a button by the height its slot gives it. Slot 2 with buttons 40 high is (2 - 0.5) *
    // 40 = 60. Halves of whole heights are exact in a float, so comparing with == works. Gives
    // null when the slot is empty.
    fr::Button* buttonInSlot(int slot) {
        for (engine::Node* child : menu()->getButtonColumn()->getChildren()) {
            auto* b = dynamic_cast<fr::Button*>(child);
            if (b && b->getPosition().y == (slot - 0.5f) * b->getContentSize().height) return b;
        }
        return nullptr;
    }

    engine::Texture2D* sheet = nullptr;
    testing_support::ControlEventRecorder* recorder = nullptr;
};

// Sizes 0 and 1 share the picture of size 2. The anchor is a height in the picture turned into a
// fraction, so for size 2 it is 88 / 160 = 0.55. The last row goes back from size 5 to 2, to show
// that nothing of the larger menu stays behind.
TEST_F(ActionMenuTest, PictureAndAnchorBySize) {
    const struct {
        int n;
        const char* picture;
        Size size;
        float anchorHeight;
    } cases[] = {
        {0, "2.png", Size(128, 160), 88},  {1, "2.png", Size(128, 160), 88},  {2, "2.png", Size(128, 160), 88},
        {3, "3.png", Size(256, 256), 105}, {4, "4.png", Size(420, 480), 135}, {5, "5.png", Size(256, 256), 187},
        {2, "2.png", Size(128, 160), 88}, // smaller again after a larger one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // The position is set first because initWithSize() itself lifts a menu that stands too
        // low. At 1000 each of the sizes is above its anchor height, the largest being 187.
        menu()->setPosition(Vec2(300, 1000));
        menu()->initWithSize(c.n);
        auto* picture = dynamic_cast<engine::Sprite*>(menu()->getBackgroundSprite());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getSourceName(), std::string("tarn_gui/NewProject/clan_gui/") + c.picture);
        EXPECT_EQ(menu()->getBackgroundSpriteForState(engine::CONTROL_STATE_NORMAL), picture);
        EXPECT_EQ(menu()->getContentSize(), c.size);
        EXPECT_EQ(menu()->getAnchorPoint(), Vec2(0.5f, c.anchorHeight / c.size.height));
        EXPECT_EQ(menu()->getPosition(), Vec2(300, 1000)) << "high enough: not moved";
        LabelBM* title = menu()->getTitle();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getParent(), menu());
        EXPECT_EQ(title->getString(), "");
        EXPECT_EQ(title->getAlignment(), engine::TextHAlignment::CENTER);
        // The qualified call takes the base label's own width, whatever LabelBM does with a
        // function of that name.
        EXPECT_FLOAT_EQ(title->engine::LabelBMFont::getWidth(), 140);
        // The title is centred two borders to the right of the middle, and its centre hangs half
        // its height plus two borders under the top edge.
        EXPECT_EQ(title->getPosition(),
                  Vec2(2 * BORDER_SIZE + c.size.width / 2, c.size.height - (title->getHeight() / 2 + 2 * BORDER_SIZE)));
        ASSERT_NE(menu()->getButtonColumn(), nullptr);
        EXPECT_EQ(menu()->getButtonColumn()->getParent(), menu());
        EXPECT_EQ(menu()->getButtonColumn()->getPosition(), Vec2(10 + c.size.width / 2, 10));
    }
}

TEST_F(ActionMenuTest, TitleIsLoweredByTheMapScale) {
    MapMgr::scale = 2.0;
    menu()->initWithSize(2);
    LabelBM* title = menu()->getTitle();
    ASSERT_NE(title, nullptr);
    // 160 is the height of picture 2. At a scale of 2 the title's distance from the top edge is a
    // quarter of the undivided one, not half of it.
    EXPECT_FLOAT_EQ(title->getPositionY(), 160 - (title->getHeight() / 2 + 2 * BORDER_SIZE) / 4);
}

// A menu standing lower than its anchor height would reach under the screen's bottom edge, so it
// is put ten above that height: size 2 at y 50 goes to 88 + 10 = 98. At exactly 88 it stays, so
// the comparison is strict. The x of 70 does not change.
TEST_F(ActionMenuTest, TooLowAMenuIsMovedUp) {
    const struct {
        const char* name;
        int n;
        float y, kept;
        bool byOpening;
    } cases[] = {
        {"below, size 2", 2, 50, 88 + 2 * 5, false},   {"at the anchor", 2, 88, 88, false},
        {"below, size 4", 4, 134, 135 + 2 * 5, false}, {"above, size 4", 4, 200, 200, false},
        {"opened below", 5, 20, 187 + 2 * 5, true},    {"opened above", 3, 400, 400, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.byOpening) {
            // Standing at 1000 keeps initWithSize() from moving the menu, so the lift seen below
            // can only come from startDialog().
            menu()->setPosition(Vec2(0, 1000));
            menu()->initWithSize(c.n);
            menu()->startDialog(Vec2(70, c.y));
        } else {
            menu()->setPosition(Vec2(70, c.y));
            menu()->initWithSize(c.n);
        }
        EXPECT_EQ(menu()->getPosition(), Vec2(70, c.kept));
    }
}

TEST_F(ActionMenuTest, ButtonsStackUpwardBySlot) {
    menu()->initWithSize(4);
    const struct {
        int slot;
        float y;
    } cases[] = {{1, 20}, {2, 60}, {4, 140}, {3, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        fr::Button* b = fr::Button::createWithFrameName("", ActionMenu::kButtonFrame);
        // A priority other than 0, so that the check below shows addButton() setting it back.
        b->setTouchPriority(-7);
        menu()->addButton(b, c.slot);
        EXPECT_EQ(b->getParent(), menu()->getButtonColumn());
        EXPECT_EQ(b->getPosition(), Vec2(0, c.y));
        EXPECT_EQ(b->getTouchPriority(), 0);
    }
    EXPECT_EQ(menu()->getButtonColumn()->getChildrenCount(), 4u);
    engine::Sprite* before = menu()->getButtonColumn();
    menu()->initWithSize(2);
    EXPECT_NE(menu()->getButtonColumn(), before);
    EXPECT_EQ(menu()->getButtonColumn()->getChildrenCount(), 0u) << "a fresh menu";
    EXPECT_EQ(before->getParent(), nullptr);
    // The cast picks the overload that takes a button over the one that takes a text. There is no
    // result to check: the call only has to return without touching the null button.
    menu()->addButton(static_cast<fr::Button*>(nullptr), 1);
}

// A label wraps at the button's width of 120, which makes a long text taller. When it is then
// taller than the button less two borders, it is scaled until it just fits; shorter ones, the
// empty one included, keep scale 1.
TEST_F(ActionMenuTest, LongLabelsShrinkToTheButton) {
    const struct {
        const char* text;
        bool shrunk;
    } cases[] = {
        {"Go", false},
        {"Visit this player's island and see every building", true},
        {"", false},
    };
    menu()->initWithSize(2);
    const float room = 40 - 2 * BORDER_SIZE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // All three buttons go into slot 1 of the same menu and lie over each other. That does no
        // harm, as only the button just returned is looked at.
        fr::Button* b = menu()->addButton(c.text, 1);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getFrameName(), ActionMenu::kButtonFrame);
        EXPECT_EQ(b->getParent(), menu()->getButtonColumn());
        LabelBM* label = nullptr;
        for (engine::Node* child : b->getChildren())
            if (auto* l = dynamic_cast<LabelBM*>(child)) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getPosition(), Vec2(60, 20));
        EXPECT_FLOAT_EQ(label->engine::LabelBMFont::getWidth(), 120);
        if (c.shrunk) {
            // The content size is the height before scaling and getHeight() the one after it, so
            // the two lines together prove that the scale did the fitting.
            EXPECT_GT(label->getContentSize().height, room);
            EXPECT_FLOAT_EQ(label->getHeight(), room);
        } else {
            EXPECT_FLOAT_EQ(label->getScaleX(), 1.f);
            EXPECT_LE(label->getHeight(), room);
        }
    }
}

// The opening starts at 0.8, overshoots to 1.1 and settles at 1. startDialog() places the menu but
// leaves it without a parent, so a caller has to add it each time.
TEST_F(ActionMenuTest, OpeningLeavesTheParentAndGrowsPastFullSize) {
    menu()->initWithSize(2);
    screen->addChild(menu());
    menu()->startDialog(Vec2(200, 300));
    EXPECT_EQ(menu()->getParent(), nullptr) << "the caller adds it";
    EXPECT_EQ(menu()->getPosition(), Vec2(200, 300));
    EXPECT_FLOAT_EQ(menu()->getScaleX(), 0.8f);
    screen->addChild(menu(), 100);
    float peak = 0;
    // Forty steps of 0.01 seconds cover the whole opening. The steps are small so that one of them
    // falls near the top of the growth, and the tolerance of 0.015 allows for the top lying
    // between two steps.
    for (int frame = 0; frame < 40; ++frame) {
        step(0.01f);
        peak = std::max(peak, menu()->getScaleX());
    }
    EXPECT_NEAR(peak, 1.1f, 0.015f);
    EXPECT_FLOAT_EQ(menu()->getScaleX(), 1.f);
}

// A touch beside the menu closes it on touch-down and still reaches the game below. One on the
// picture is kept from the game, and one on a button gives its single event when the finger is
// lifted.
TEST_F(ActionMenuTest, TouchOutsideClosesAndPassesTheTouchOn) {
    enum Where { OUTSIDE, ON_MENU, ON_BUTTON };
    const struct {
        const char* name;
        Where where;
        bool stays;
        int gameTouches;
        size_t buttonEvents;
    } cases[] = {
        {"outside", OUTSIDE, false, 1, 0},
        {"on the menu's picture", ON_MENU, true, 0, 0},
        {"on an action button", ON_BUTTON, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->began = 0;
        recorder->events.clear();
        openOnScreen(Vec2(300, 400));
        ASSERT_EQ(menu()->getParent(), screen);
        EXPECT_EQ(menu()->getTouchPriority(), 0);
        Vec2 p;
        const Size size = menu()->getContentSize();
        if (c.where == OUTSIDE) p = menu()->convertToWorldSpace(Vec2(size.width + 30, size.height / 2));
        // Near the top right corner, over the picture but away from the buttons, which are stacked
        // from the bottom.
        if (c.where == ON_MENU) p = menu()->convertToWorldSpace(Vec2(size.width - 5, size.height - 5));
        if (c.where == ON_BUTTON) {
            fr::Button* b = buttonInSlot(2);
            ASSERT_NE(b, nullptr);
            const Size bs = b->getContentSize();
            p = b->convertToWorldSpace(Vec2(bs.width / 2, bs.height / 2));
        }
        testing_support::Fingers fingers;
        engine::Touch* t = fingers.down(p.x, p.y);
        // Checked with the finger still down: the menu closes on the touch itself and does not
        // wait for the release.
        EXPECT_EQ(menu()->getParent() == screen, c.stays);
        EXPECT_EQ(game->began, c.gameTouches);
        runFor(0.1);
        EXPECT_FLOAT_EQ(menu()->getScaleX(), 1.f) << "the menu does not zoom while pressed";
        fingers.up(t, p.x, p.y);
        EXPECT_EQ(recorder->events.size(), c.buttonEvents);
        step(1.f / 60);
        menu()->removeFromParent();
    }
}

TEST_F(ActionMenuTest, ClosedOrDestroyedWhileOpening) {
    const struct {
        const char* name;
        bool touchOutside;
    } cases[] = {{"destroyed", false}, {"closed by a touch, then destroyed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu()->initWithSize(2);
        menu()->addButton("Visit", 1);
        menu()->startDialog(Vec2(300, 400));
        screen->addChild(menu(), 100);
        // One frame lets the opening begin without ending, so the menu is destroyed with its
        // animation still running.
        step(1.f / 60);
        if (c.touchOutside) {
            testing_support::Fingers fingers;
            fingers.down(5, 5);
            // getCurInstance() makes no new menu, so this looks at the one that the touch has just
            // closed.
            EXPECT_EQ(ActionMenu::getCurInstance()->getParent(), nullptr);
        }
        ActionMenu::destroyInstance();
        EXPECT_EQ(ActionMenu::getCurInstance(), nullptr);
        // Longer than the whole opening, so an action left behind would run now. The touch that
        // follows lands where the menu stood and would find a touch handler left behind.
        runFor(0.5);
        testing_support::Fingers fingers;
        fingers.down(300, 400);
    }
    // Off stage with the opening queued.
    menu()->initWithSize(2);
    menu()->startDialog(Vec2(10, 400));
    ActionMenu::destroyInstance();
    runFor(0.5);
}

TEST_F(ActionMenuTest, MissingPicturesAreLoggedNotFatal) {
    log->clear();
    // SetUp() writes pictures 2 to 5 only, so there is none for size 6. The menu then has an
    // anchor height of 0 but can still be opened and closed.
    menu()->initWithSize(6);
    EXPECT_TRUE(log->contains("ActionMenu: no picture tarn_gui/NewProject/clan_gui/6.png"));
    EXPECT_EQ(menu()->getAnchorPoint(), Vec2(0.5f, 0));
    // Takes away the button frame that SetUp() registered. addButton() then gives null instead of
    // a button without a picture, so callers have to check its result.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(menu()->addButton("Visit", 1), nullptr);
    EXPECT_TRUE(log->contains("ActionMenu: no button picture clan_gui/button3.png"));
    menu()->startDialog(Vec2(100, 100));
    screen->addChild(menu());
    testing_support::Fingers fingers;
    fingers.down(5, 5);
    EXPECT_EQ(menu()->getParent(), nullptr);
}

} // namespace
