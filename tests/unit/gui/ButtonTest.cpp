/*
 * Drives a control button through the touch dispatcher and checks the events it sends, its state
 * and its look. The fixture puts one 40 x 30 button on the stage, whose recorder collects the
 * events as numbers, and most tests press, drag or disable that button. Others make buttons of
 * their own to check titles per state, the factory functions and what happens when there is no
 * background. Where an animation matters, frames are stepped by hand.
 */
#include "support/ControlStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/base/Director.h"
#include "engine/textures/ShaderCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/touch/TouchDispatcher.h"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

class ButtonTest : public testing_support::ControlStage {
protected:
    void SetUp() override {
        ControlStage::SetUp();
        // The frames have to be loaded first, because the sprite on the next line is looked up by
        // its frame name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tarn_gui/NewProject/gui_common.plist");
        button = fr::Button::create(engine::Node::create(), engine::Sprite::createWithSpriteFrameName("home.png"));
        place(button); // 40 x 30: x 80..120, y 85..115
    }
    engine::Touch* touch(float x, float y) {
        auto* t = new engine::Touch(1);
        t->setTouchInfo(Vec2(x, y), Vec2(x, y));
        // The pool owns the touch. That is enough within one test step, but a test that runs
        // frames has to hold its own reference.
        t->autorelease();
        return t;
    }
    engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

    fr::Button* button = nullptr;
};

TEST_F(ButtonTest, TakesTheSizeOfItsBackground) {
    EXPECT_EQ(button->getContentSize(), engine::Size(40, 30));
    // The middle of 40 x 30, so the background fills the button exactly.
    EXPECT_EQ(button->getBackgroundSprite()->getPosition(), Vec2(20, 15));
    EXPECT_TRUE(button->getZoomOnTouchDown());
}

TEST_F(ButtonTest, TouchSequences) {
    // The points lie inside or outside the button's 80..120 x 85..115: a press lands at x = 100 or
    // x = 10, a move goes to (105, 100) or (300, 300). UP and CANCEL set no point, so the touch
    // ends where it last was.
    enum Step { DOWN_IN, DOWN_OUT, MOVE_IN, MOVE_OUT, UP, CANCEL };
    struct Case {
        const char* name;
        bool enabled;
        bool selected;
        std::vector<Step> steps;
        // The numbers can be read off the steps of the long drag: the press sends 1, the first
        // move out 16, a further move outside 4, coming back 8, a further move inside 2 and the
        // release inside 32. A release outside sends 64 instead, and a cancel 128.
        std::vector<unsigned> events;
    };
    const Case cases[] = {
        {"tap", true, false, {DOWN_IN, UP}, {1, 32}},
        {"drag out and release", true, false, {DOWN_IN, MOVE_OUT, UP}, {1, 16, 64}},
        {"drag out, back and release",
         true,
         false,
         {DOWN_IN, MOVE_OUT, MOVE_OUT, MOVE_IN, MOVE_IN, UP},
         {1, 16, 4, 8, 2, 32}},
        {"cancel", true, false, {DOWN_IN, MOVE_IN, CANCEL}, {1, 2, 128}},
        {"down outside", true, false, {DOWN_OUT, MOVE_IN, UP}, {}},
        {"disabled", false, false, {DOWN_IN, MOVE_OUT, UP}, {}},
        {"selected sends no drags", true, true, {DOWN_IN, MOVE_OUT, MOVE_IN, UP}, {1, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One button and one recorder serve all cases, so the events are emptied and both switches
        // set again for each.
        recorder->events.clear();
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        // Set by the first step, so every case has to begin with DOWN_IN or DOWN_OUT; the later
        // steps use the touch without a check.
        engine::Touch* t = nullptr;
        for (Step s : c.steps) {
            switch (s) {
            case DOWN_IN:
            case DOWN_OUT:
                t = touch(s == DOWN_IN ? 100 : 10, 100);
                // The same touch object has to last through the whole sequence, so it is held here
                // and released after the last step.
                t->retain();
                dispatcher()->touchesBegan({t});
                break;
            case MOVE_IN:
            case MOVE_OUT:
                t->setTouchInfo(s == MOVE_IN ? Vec2(105, 100) : Vec2(300, 300), Vec2());
                dispatcher()->touchesMoved({t});
                break;
            case UP: dispatcher()->touchesEnded({t}); break;
            case CANCEL: dispatcher()->touchesCancelled({t}); break;
            }
        }
        t->release();
        EXPECT_EQ(recorder->events, c.events);
        // However the sequence ends, inside, outside, cancelled or ignored from the start, the
        // button must not stay pressed.
        EXPECT_FALSE(button->isPushed());
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ButtonTest, ZoomsWhilePressed) {
    engine::RefPtr<engine::Touch> keep(touch(100, 100)); // lives across frames
    engine::Touch* t = keep.get();
    dispatcher()->touchesBegan({t});
    EXPECT_EQ(button->getState(), engine::CONTROL_STATE_HIGHLIGHTED);
    EXPECT_TRUE(button->isPushed());
    step(1.f / 60); // the zoom starts in the next frame
    // A tenth of a second completes the zoom to 1.1. Dragging out below runs it back to 1.0 in the
    // same time, before the finger is lifted.
    step(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    t->setTouchInfo(Vec2(300, 300), Vec2());
    dispatcher()->touchesMoved({t});
    step(1.f / 60);
    step(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // Finishes the gesture, so that neither the dispatcher nor the button is left in the middle of
    // a touch.
    dispatcher()->touchesEnded({t});
}

TEST_F(ButtonTest, SelectedButtonDoesNotZoom) {
    button->setSelected(true);
    // No frame is stepped before the scale is read, so the second argument has to make the change
    // at once. The same call zooms as soon as the button is no longer selected, which shows that
    // the selection alone held it back.
    button->setHighlighted(true, true);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    button->setSelected(false);
    button->setHighlighted(true, true);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
}

TEST_F(ButtonTest, DisabledLooksGreyAndComesBack) {
    auto* badge = engine::Sprite::create();
    // A child added to the background has to turn grey with it, or it would stand out on a
    // disabled button.
    button->addChildToBg(badge, 1);
    button->setEnabled(false);
    EXPECT_EQ(button->getBackgroundSprite()->getShaderProgramKey(), "kShaderGrayProgram");
    EXPECT_EQ(badge->getShaderProgramKey(), "kShaderGrayProgram");
    EXPECT_EQ(button->getState(), engine::CONTROL_STATE_DISABLED);
    // A new background of a disabled button is grey too.
    auto* other = engine::Sprite::createWithSpriteFrameName("accept.png");
    // The button is disabled already, so the new sprite becomes the current background immediately
    // and has to be greyed on the way in, not at the next setEnabled().
    button->setBackgroundSpriteForState(other, engine::CONTROL_STATE_DISABLED);
    EXPECT_EQ(button->getBackgroundSprite(), other);
    EXPECT_EQ(other->getShaderProgramKey(), "kShaderGrayProgram");
    button->setEnabled(true);
    EXPECT_EQ(button->getBackgroundSprite()->getShaderProgramKey(), "ShaderPositionTextureColor");
    // A key alone proves little, so the program it names is looked up too.
    EXPECT_NE(engine::ShaderCache::getInstance()->programForKey("ShaderPositionTextureColor"), nullptr);
}

TEST_F(ButtonTest, EnabledNoEffectIgnoresTouchesAndKeepsItsLook) {
    // Unlike setEnabled(false), this leaves the state normal and the background ungreyed; only the
    // touches stop working.
    button->setEnabledNoEff(false);
    dispatcher()->touchesBegan({touch(100, 100)});
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(button->getState(), engine::CONTROL_STATE_NORMAL);
    EXPECT_NE(button->getBackgroundSprite()->getShaderProgramKey(), "kShaderGrayProgram");
}

TEST_F(ButtonTest, TitlesFallBackToTheNormalState) {
    auto* b = fr::Button::create("OK", "Arial", 20);
    EXPECT_EQ(b->getTitleForState(engine::CONTROL_STATE_DISABLED), "OK");
    EXPECT_EQ(b->getTitleColorForState(engine::CONTROL_STATE_HIGHLIGHTED), engine::Color3B(255, 255, 255));
    // Only this state gets a title of its own. The disabled state had none above and gave the
    // normal "OK".
    b->setTitleForState("Wait", engine::CONTROL_STATE_HIGHLIGHTED);
    b->setHighlighted(true, true);
    EXPECT_EQ(b->getCurrentTitle(), "Wait");
    EXPECT_EQ(b->getTitleTTFForState(engine::CONTROL_STATE_NORMAL), "Arial");
    EXPECT_FLOAT_EQ(b->getTitleTTFSizeForState(engine::CONTROL_STATE_NORMAL), 20.f);
    engine::Size before = b->getContentSize();
    b->setMargins(30, 40);
    b->setAdjustBackgroundImage(false);
    // With the adjustment switched off the margins of 30 and 40 must not show in the size.
    EXPECT_EQ(b->getContentSize(), before);
}

TEST_F(ButtonTest, RemoveAllActionStopsTheClicks) {
    // The press and release that follow would otherwise be recorded as 1 and 32, as in the tap
    // case.
    button->removeAllAction();
    auto* t = touch(100, 100);
    dispatcher()->touchesBegan({t});
    dispatcher()->touchesEnded({t});
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(ButtonTest, FactoryButtons) {
    fr::Button* b = fr::Button::createWithFrameName("", "home.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getFrameName(), "home.png");
    EXPECT_EQ(b->getCurrentTitle(), "");
    // The title is empty, so the size is that of the picture alone.
    EXPECT_EQ(b->getContentSize(), engine::Size(40, 30));
    auto* shown = dynamic_cast<engine::Sprite*>(b->getBackgroundSprite());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->displayFrame()->getName(), "home.png");
    // White while pressed is set for the state itself, not only inherited from the normal one.
    ASSERT_TRUE(b->getTitleColorDispatchTable()->has(engine::CONTROL_STATE_HIGHLIGHTED));
    EXPECT_EQ(b->getTitleColorForState(engine::CONTROL_STATE_HIGHLIGHTED), engine::Color3B(255, 255, 255));
    EXPECT_EQ(b->getTitleTTFForState(engine::CONTROL_STATE_NORMAL), "Marker Felt");
    EXPECT_EQ(b->getTitleTTFSizeForState(engine::CONTROL_STATE_NORMAL), 68.f);
    // An unknown frame gives null and a line in the log, so a caller has to check the result
    // before using the button.
    EXPECT_EQ(fr::Button::createWithFrameName("", "nothing.png"), nullptr);
    EXPECT_TRUE(log->contains("Background sprite must not be nil."));
    fr::Button* common = fr::Button::createWithPicture("Go", "tarn_gui/NewProject/img/btn_common.png");
    ASSERT_NE(common, nullptr);
    // The frame name is kept only by the factory that takes one; made from a picture file, the
    // button reports an empty name.
    EXPECT_EQ(common->getFrameName(), "");
    EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(common->getTitleLabel())->getString(), "Go");
    // The title (2 x 34 wide, 85 high) is larger than the 60 x 24 picture.
    EXPECT_EQ(common->getContentSize(), engine::Size(68, 85));
}

TEST_F(ButtonTest, MissingBackgroundIsReported) {
    // A missing background makes no half-built button: the result is null and the reason goes to
    // the log.
    EXPECT_EQ(fr::Button::create(engine::Node::create(), nullptr), nullptr);
    EXPECT_TRUE(log->contains("Background sprite must not be nil."));
}

} // namespace
