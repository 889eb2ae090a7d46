/*
 * Drives a CustomButton through its public calls and simulated fingers, and checks what it shows,
 * how it scales and which control events it sends. SetUp builds one button from a title label and
 * a 40 x 30 picture and places it on the stage that ControlStage provides. The tests then set
 * titles, colours, fonts or pictures per state and read them back, or press at points inside and
 * outside the button. Events arrive in the recorder and error texts in the log. Both are cleared
 * before each row that checks them, because the rows of a table run in one fixture.
 */
#include "Game/GUIs/CustomButton.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "support/ControlStage.h"
#include "support/Fingers.h"

#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Size;
using engine::Vec2;
constexpr unsigned kNormal = engine::CONTROL_STATE_NORMAL;
constexpr unsigned kHighlighted = engine::CONTROL_STATE_HIGHLIGHTED;
constexpr unsigned kDisabled = engine::CONTROL_STATE_DISABLED;
constexpr unsigned kSelected = engine::CONTROL_STATE_SELECTED;

class CustomButtonTest : public testing_support::ControlStage {
protected:
    // The base SetUp has to run first, since place() and the recorder come from ControlStage. A
    // failed ASSERT leaves this function before place(), and the test body is then skipped.
    void SetUp() override {
        ControlStage::SetUp();
        // Creates the shared texture cache before the first Sprite::create, which loads its
        // picture through it.
        engine::TextureCache::getInstance();
        title = engine::LabelTTF::create("Play", "Arial", 12);
        title->setColor(Color3B(10, 20, 30));
        button = CustomButton::create(title, engine::Sprite::create("okbutton.png")); // 40 x 30
        ASSERT_NE(button, nullptr);
        place(button);
    }
    std::string shownTitle() const {
        auto* label = dynamic_cast<engine::LabelProtocol*>(button->getTitleLabel());
        return label ? label->getString() : "<none>";
    }
    engine::LabelTTF* title = nullptr;
    CustomButton* button = nullptr;
};

// Asks for titles, colours, labels and pictures in states that were never given their own, and
// expects the normal ones back. The second half does the same with buttons created without a
// label.
TEST_F(CustomButtonTest, StatesFallBackToNormal) {
    EXPECT_TRUE(button->getZoomOnTouchDown());
    EXPECT_TRUE(button->doesAdjustBackgroundImage());
    EXPECT_EQ(button->getPreferredSize(), Size());
    EXPECT_EQ(button->getLabelAnchorPoint(), Vec2(0.5f, 0.5f));
    for (unsigned state : {kHighlighted, kDisabled, kSelected}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(button->getTitleForState(state), "Play");
        EXPECT_EQ(button->getTitleColorForState(state), Color3B(10, 20, 30));
        // Compares pointers: the fallback returns the very same label node, not a copy with equal
        // text.
        EXPECT_EQ(button->getTitleLabelForState(state), title);
        EXPECT_EQ(button->getBackgroundSpriteForState(state), button->getBackgroundSpriteForState(kNormal));
    }
    // With neither label nor picture there is nothing to fall back to, so the built-in defaults
    // show: empty title, white, Helvetica 12.
    CustomButton* bare = CustomButton::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getTitleForState(kHighlighted), "");
    EXPECT_EQ(bare->getTitleColorForState(kHighlighted), Color3B::white());
    EXPECT_EQ(bare->getTitleTTFForState(kNormal), "Helvetica");
    EXPECT_EQ(bare->getTitleTTFSizeForState(kNormal), 12.f);
    // The picture-only create has font defaults of its own, Arial 30, which differ from those of
    // the bare button above.
    CustomButton* pictured = CustomButton::create(engine::Sprite::create("okbutton.png"));
    ASSERT_NE(pictured, nullptr);
    EXPECT_EQ(pictured->getTitleTTFForState(kNormal), "Arial");
    EXPECT_EQ(pictured->getTitleTTFSizeForState(kNormal), 30.f);
}

// Gives the highlighted state its own title, colour and picture, then switches the highlight on
// and off. The third row repeats the first to show that nothing of the highlighted look stays
// behind.
TEST_F(CustomButtonTest, WhatEachStateShows) {
    engine::Sprite* normalBg = button->getBackgroundSpriteForState(kNormal);
    engine::Sprite* wide = engine::Sprite::create("loadingBgBar.png"); // 300 x 20
    button->setTitleForState("Go!", kHighlighted);
    button->setTitleColorForState(Color3B(255, 0, 0), kHighlighted);
    button->setBackgroundSpriteForState(wide, kHighlighted);
    // Smaller than either picture, so a background squeezed to the preferred size would show up in
    // the checks below. Setting a non-empty size also turns background adjustment off.
    button->setPreferredSize(Size(10, 10));
    EXPECT_FALSE(button->doesAdjustBackgroundImage());

    const struct {
        const char* name;
        bool highlighted;
        std::string title;
        Color3B colour;
        engine::Sprite* background;
        Size size;
    } cases[] = {
        {"normal", false, "Play", Color3B(10, 20, 30), normalBg, Size(40, 30)},
        {"highlighted: its own title, colour and wide picture", true, "Go!", Color3B(255, 0, 0), wide, Size(300, 30)},
        {"normal again", false, "Play", Color3B(10, 20, 30), normalBg, Size(40, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The highlight is set directly, without a touch, so the row tests the change of look
        // alone.
        button->setHighlighted(c.highlighted);
        EXPECT_EQ(shownTitle(), c.title);
        EXPECT_EQ(button->getTitleLabel()->getColor(), c.colour);
        EXPECT_EQ(button->getBackgroundSprite(), c.background);
        EXPECT_TRUE(c.background->isVisible());
        // Exactly one of the two pictures may be visible. The hidden one is checked as well, since
        // it would otherwise show beside or behind the current one.
        EXPECT_FALSE((c.background == wide ? normalBg : wide)->isVisible());
        EXPECT_EQ(button->getContentSize().width, c.size.width)
            << "as large as the picture, whatever the preferred size";
        // A lower bound: 20 is the height of the wide picture, the lower of the two.
        EXPECT_GE(button->getContentSize().height, 20.f);
        EXPECT_EQ(c.background->getContentSize(), c.background == wide ? Size(300, 20) : Size(40, 30))
            << "never resized";
        // Content size alone would miss stretching done through the node's scale, so that must
        // stay 1 too.
        EXPECT_EQ(c.background->getScale(), 1.f);
    }
    // An empty preferred size means none is wanted and switches the adjustment back on.
    button->setPreferredSize(Size());
    EXPECT_TRUE(button->doesAdjustBackgroundImage());
}

TEST_F(CustomButtonTest, ReplacingABackgroundTakesTheOldOneOff) {
    // Holds a reference of its own, because the button lets go of this sprite when it is replaced
    // and the test still asks it for its parent.
    engine::RefPtr<engine::Sprite> old(button->getBackgroundSpriteForState(kNormal));
    engine::Sprite* fresh = engine::Sprite::create("g_background.png");
    button->setBackgroundSpriteForState(fresh, kNormal);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(fresh->getParent(), button);
    EXPECT_EQ(button->getBackgroundSprite(), fresh);
    EXPECT_EQ(fresh->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The width follows the new picture, from 40 to 46, without a separate layout call.
    EXPECT_EQ(button->getContentSize().width, 46.f);

    button->setOpacity(100);
    button->setColor(Color3B(1, 2, 3));
    engine::Sprite* other = engine::Sprite::create("okbutton.png");
    // This picture belongs to a state that isn't showing. The opacity set next must reach it too,
    // or it would appear with a stale opacity once the state changes.
    button->setBackgroundSpriteForState(other, kSelected);
    button->setOpacity(90);
    for (engine::Sprite* s : {fresh, other}) {
        EXPECT_EQ(s->getOpacity(), 90) << "every background";
    }
    // fresh was already on the button when setColor ran, so it has taken the colour on.
    EXPECT_EQ(fresh->getColor(), Color3B(1, 2, 3));
}

// Plays finger steps against the button and compares the whole list of events in order, so an
// extra or a missing event fails as well.
TEST_F(CustomButtonTest, TouchEvents) {
    enum Step { DOWN_IN, DOWN_OUT, MOVE_IN, MOVE_OUT, UP_IN, UP_OUT, CANCEL };
    const struct {
        const char* name;
        bool enabled, selected;
        std::vector<Step> steps;
        // The codes are single bits, as the rows show: 1 down, 2 drag inside, 4 drag outside, 8
        // drag back in, 16 drag out, 32 lift inside, 64 lift outside, 128 cancel. In "out and back
        // in" the first move out gives 16 and the second 4; the first move in gives 8 and the
        // second 2.
        std::vector<unsigned> events;
    } cases[] = {
        {"tap", true, false, {DOWN_IN, UP_IN}, {1, 32}},
        {"release outside", true, false, {DOWN_IN, MOVE_OUT, UP_OUT}, {1, 16, 64}},
        {"out and back in", true, false, {DOWN_IN, MOVE_OUT, MOVE_OUT, MOVE_IN, MOVE_IN, UP_IN}, {1, 16, 4, 8, 2, 32}},
        {"cancel", true, false, {DOWN_IN, CANCEL}, {1, 128}},
        {"down outside", true, false, {DOWN_OUT, MOVE_IN, UP_IN}, {}},
        {"disabled", false, false, {DOWN_IN, UP_IN}, {}},
        {"selected sends no drags", true, true, {DOWN_IN, MOVE_OUT, MOVE_IN, UP_IN}, {1, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->events.clear();
        // Both flags are set in each row, since the button keeps them from the row before.
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        testing_support::Fingers fingers;
        // Stays null until a down step fills it, so each list of steps must begin with DOWN_IN or
        // DOWN_OUT.
        engine::Touch* t = nullptr;
        for (Step s : c.steps) {
            switch (s) {
            case DOWN_IN: t = fingers.down(100, 100); break;
            case DOWN_OUT: t = fingers.down(10, 10); break;
            case MOVE_IN: fingers.move(t, 105, 100); break;
            case MOVE_OUT: fingers.move(t, 300, 300); break;
            case UP_IN: fingers.up(t, 105, 100); break;
            case UP_OUT: fingers.up(t, 300, 300); break;
            case CANCEL: fingers.cancel(t); break;
            }
        }
        EXPECT_EQ(recorder->events, c.events);
        // Whatever the sequence, the button must end at rest, also after a cancel or a touch it
        // ignored.
        EXPECT_FALSE(button->isPushed());
        EXPECT_FALSE(button->isHighlighted());
    }
}

// A press zooms the button to 1.1 unless it is selected. Sliding the finger off brings it back to
// 1 although the finger is still down.
TEST_F(CustomButtonTest, GrowsWhileHighlighted) {
    const struct {
        const char* name;
        bool selected;
        float pressed;
    } cases[] = {{"plain", false, 1.1f}, {"selected", true, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setSelected(c.selected);
        testing_support::Fingers fingers;
        engine::Touch* t = fingers.down(100, 100);
        // Holds in both rows: a selected button does enter the highlighted state, it just doesn't
        // grow.
        EXPECT_EQ(button->getState(), kHighlighted);
        // 0.2 s is long enough for the zoom to finish, so the final scale is compared and not one
        // on the way.
        runFor(0.2);
        EXPECT_FLOAT_EQ(button->getScale(), c.pressed);
        fingers.move(t, 300, 300);
        runFor(0.2);
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        // Ends the touch, so the next row starts with no finger on the button.
        fingers.up(t, 300, 300);
    }
}

TEST_F(CustomButtonTest, MissingPartsMakeNoButton) {
    const struct {
        const char* name;
        bool label, sprite;
        const char* reported;
    } cases[] = {
        {"no label", false, true, "Label must not be nil."},
        {"no background", true, false, "Background sprite must not be nil."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        EXPECT_EQ(CustomButton::create(c.label ? engine::LabelTTF::create("x", "Arial", 12) : nullptr,
                                       c.sprite ? engine::Sprite::create("okbutton.png") : nullptr),
                  nullptr);
        EXPECT_TRUE(log->contains(c.reported));
    }
    // The cast gives the null pointer a type and so picks the overload that takes just a picture.
    EXPECT_EQ(CustomButton::create(static_cast<engine::Sprite*>(nullptr)), nullptr);
}

// Gives the selected state a label of its own, then changes its font name and size one at a time,
// checking that each change leaves the other value alone.
TEST_F(CustomButtonTest, TitleFontsPerState) {
    button->setTitleForState("Hi", kSelected);
    button->setTitleTTFForState("Courier", kSelected);
    EXPECT_EQ(button->getTitleTTFForState(kSelected), "Courier");
    EXPECT_EQ(button->getTitleTTFSizeForState(kSelected), 12.f);
    button->setTitleTTFSizeForState(20, kSelected);
    EXPECT_EQ(button->getTitleTTFSizeForState(kSelected), 20.f);
    EXPECT_EQ(button->getTitleTTFForState(kNormal), "Arial") << "the normal label is untouched";
    // Fetched after both font changes, so this is the label that carries them. Its text must still
    // be "Hi".
    auto* selectedLabel = dynamic_cast<engine::LabelProtocol*>(button->getTitleLabelForState(kSelected));
    ASSERT_NE(selectedLabel, nullptr);
    EXPECT_EQ(selectedLabel->getString(), "Hi");
    // The label hangs on the button already, although the selected state isn't showing.
    EXPECT_EQ(button->getTitleLabelForState(kSelected)->getParent(), button);
    EXPECT_EQ(button->getTitleLabelForState(kSelected)->getZOrder(), 1);
}

} // namespace
