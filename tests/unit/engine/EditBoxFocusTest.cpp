/*
 * Sends taps through the touch dispatcher to two edit boxes and checks which one
 * EditBox::focused() names, then checks how typed text is filtered and cut. The focus is one value
 * shared by all boxes, so each new focus replaces the last, and it must be cleared when its box
 * leaves the scene. A tap counts for a box when both its down and its up fall on it. The text test
 * calls insertText() directly and needs neither touch nor focus.
 */
#include "EngineStage.h"

#include "engine/nodes/EditBox.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace {

using engine::EditBox;
using engine::Size;
using engine::Vec2;

// Takes every touch at a priority behind the boxes, as a popup under its edit box does.
class Under : public engine::Layer {
public:
    // Returning true claims the touch, so began counts the touches that got past the boxes.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class EditBoxFocusTest : public engine_test::EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        // Centred at (100, 100): 200 x 40 from (0, 80) to (200, 120).
        box = EditBox::create(Size(200, 40));
        box->setPosition(Vec2(100, 100));
        scene->addChild(box);
        other = EditBox::create(Size(200, 40));
        other->setPosition(Vec2(100, 300));
        scene->addChild(other);
    }
    // down() runs first and hands its touch to up(), which ends the same finger at the second
    // point.
    void tap(float x, float y, float upX, float upY) { up(down(x, y), upX, upY); }
    EditBox* box = nullptr;
    EditBox* other = nullptr;
};

TEST_F(EditBoxFocusTest, ATapThatBeginsAndEndsOnTheBoxGivesItTheFocus) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool hidden;
        bool focused;
    };
    // The box spans (0,80) to (200,120). So (1,81) and (199,119) lie just inside opposite corners,
    // and (100,130) lies 10 above the top edge.
    const Case cases[] = {
        {"on the box", {100, 100}, {100, 100}, false, true},
        {"on its corner", {1, 81}, {199, 119}, false, true},
        {"beside it", {100, 130}, {100, 130}, false, false},
        {"on it, up beside it", {100, 100}, {100, 200}, false, false},
        {"beside it, up on it", {100, 200}, {100, 100}, false, false},
        {"on a hidden box", {100, 100}, {100, 100}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the focus won in the case before, which would otherwise make an expected false
        // fail.
        box->detachWithIME();
        box->setVisible(!c.hidden);
        tap(c.down.x, c.down.y, c.up.x, c.up.y);
        EXPECT_EQ(EditBox::focused() == box, c.focused);
    }
}

TEST_F(EditBoxFocusTest, TheFocusGoesToTheLastBoxTappedAndLeavesWithTheBox) {
    tap(100, 100, 100, 100);
    EXPECT_EQ(EditBox::focused(), box);
    tap(100, 300, 100, 300);
    EXPECT_EQ(EditBox::focused(), other);
    std::string dump;
    other->describe(dump);
    EXPECT_NE(dump.find(" focused"), std::string::npos) << dump;
    // The scene may hold the last reference, so other is not touched after this line; just the
    // shared focus is asked.
    other->removeFromParentAndCleanup(true);
    EXPECT_EQ(EditBox::focused(), nullptr);
    // Off the stage it takes no tap either.
    tap(100, 300, 100, 300);
    EXPECT_EQ(EditBox::focused(), nullptr);
}

TEST_F(EditBoxFocusTest, TheBoxSwallowsNoTouch) {
    auto* under = new Under();
    // Made with new, so init() and autorelease() are called by hand; the scene then keeps the
    // layer alive.
    under->init();
    under->autorelease();
    scene->addChild(under);
    // It asks to swallow touches, and its number 10 places it behind the boxes. If a box swallowed
    // the tap, began would stay 0.
    dispatcher()->addTargetedDelegate(under, 10, true);
    tap(100, 100, 100, 100);
    EXPECT_EQ(EditBox::focused(), box);
    EXPECT_EQ(under->began, 1);
    dispatcher()->removeDelegate(under);
}

TEST_F(EditBoxFocusTest, TypedTextIsAddedWithoutControlCharactersUpToTheMaximumLength) {
    struct Case {
        const char* before;
        int maxLength;
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"Ada", -1, "Bo", "AdaBo"},
        {"", -1, "Lê Văn", "Lê Văn"},
        {"Ada", 5, "Bora", "AdaBo"},
        {"Ada", 4, "ăn", "Adaă"}, // cut between characters, never inside one
        {"A", -1,
         "b\nc\td\x7f"
         "e",
         "Abcde"},
        {"Ada", 3, "x", "Ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Lifted before setText(), so the limit of the case before has no say in the starting
        // text.
        box->setMaxLength(-1);
        box->setText(c.before);
        box->setMaxLength(c.maxLength);
        // The limit counts characters of the whole text, not bytes: "Ada" with limit 4 has room
        // for one more, and the two-byte "ă" goes in whole. Control characters are dropped, so b,
        // c, d and e all arrive.
        box->insertText(c.typed);
        EXPECT_EQ(box->getText(), c.after);
    }
}

} // namespace
