/*
 * Checks the button that is built on an image or on a bare rectangle and passes its changes on to
 * the behaviours added to it. Probes write down what the button tells them, and flags set by
 * destructors show what it frees. The tests go from ownership and lookup by id, through showing
 * and enabling, to the press animation, the touch area and the title. A button without an image is
 * checked alongside, since hiding and titles work differently there.
 */
#include "Engine/GUI/framework/control/BaseBehavior.h"
#include "Engine/GUI/framework/control/BaseButton.h"
#include "Engine/GUI/framework/control/BubbleBehavior.h"
#include "Engine/GUI/framework/control/Image.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The flag belongs to the test and not to the image, so it can still be read after the image is
// gone.
class CountedImage : public Image {
public:
    CountedImage(const std::string& file, bool* gone) : Image(file), gone_(gone) {}
    ~CountedImage() override { *gone_ = true; }

private:
    bool* gone_;
};

// Writes down what the button tells it.
class Probe : public BaseBehavior {
public:
    // The id is what the button looks a behaviour up by, and it starts each note. The flag is
    // optional, so the destructor has to check for null before writing to it.
    Probe(int id, std::vector<std::string>* notes, bool* gone = nullptr) : notes_(notes), gone_(gone) { setId(id); }
    ~Probe() override {
        if (gone_) *gone_ = true;
    }
    void setVisible(bool v) override { notes_->push_back(std::to_string(id) + (v ? ":shown" : ":hidden")); }
    // The button's name is read at the moment of adding, so a test that compares this note names
    // the button first.
    void onAdd(BaseButton* b) override { notes_->push_back(std::to_string(id) + ":added to " + b->getName()); }
    void updatePos(BaseButton*) override { notes_->push_back(std::to_string(id) + ":moved"); }

private:
    std::vector<std::string>* notes_;
    bool* gone_;
};

class BaseButtonTest : public testing_support::AppFixture {
protected:
    // The scene is made the running one so that actions on images placed in it advance when a test
    // runs time.
    void SetUp() override {
        AppFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    engine::Touch* touchAt(float x, float y) {
        auto* t = new engine::Touch(1);
        t->setTouchInfo(Vec2(x, y), Vec2(x, y));
        // The caller gets a touch it does not own. It lasts until the pool is next cleared, so it
        // should be used at once and not kept across frames.
        t->autorelease();
        return t;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(BaseButtonTest, OwnsItsImageAndBehaviours) {
    bool imageGone = false, behaviourGone = false;
    std::vector<std::string> notes;
    auto* image = new CountedImage("okbutton.png", &imageGone);
    // Moved to the middle first, so that the (0, 0) found afterwards can only come from the
    // button's constructor.
    image->setAnchorPoint(Vec2(0.5f, 0.5f));
    auto* button = new BaseButton(7, image);
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0));
    // The scene now holds a reference too. For the image to be gone after the delete, the button
    // must take it off the scene as well as give up its own reference.
    scene->addChild(image);
    button->addBehavior(new Probe(1, &notes, &behaviourGone));
    delete button;
    EXPECT_TRUE(imageGone) << "even while on stage";
    EXPECT_TRUE(behaviourGone);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(BaseButtonTest, BehavioursById) {
    // Declared before the button, so it outlives the probes that hold its address and are freed
    // with the button.
    std::vector<std::string> notes;
    BaseButton button(3, engine::Rect(0, 0, 10, 10), nullptr);
    button.setName("b");
    auto* first = new Probe(1, &notes);
    auto* second = new Probe(2, &notes);
    // The same id a second time is accepted. Lookup gives the one added first, while
    // updatePosOfBehavior() still reaches all three in the order they were added.
    auto* again = new Probe(1, &notes);
    for (BaseBehavior* b :
         {static_cast<BaseBehavior*>(first), static_cast<BaseBehavior*>(second), static_cast<BaseBehavior*>(again)})
        button.addBehavior(b);
    EXPECT_EQ(button.getBehavior(1), first) << "the first with the id";
    EXPECT_EQ(button.getBehavior(2), second);
    EXPECT_EQ(button.getBehavior(5), nullptr);
    EXPECT_TRUE(button.hasBehavior(2));
    EXPECT_FALSE(button.hasBehavior(0));
    button.updatePosOfBehavior();
    EXPECT_EQ(notes, (std::vector<std::string>{"1:added to b", "2:added to b", "1:added to b", "1:moved", "2:moved",
                                               "1:moved"}));
}

TEST_F(BaseButtonTest, VisibilityAndEnablePropagation) {
    enum Op { HIDE, SHOW, SHOW_ONLY_IMAGE, DISABLE, ENABLE };
    // With an image, hiding and disabling both tell the behaviours to hide, but a disabled image
    // stays visible. With a rectangle there is nothing to hide: getVisible() stays true and the
    // behaviours are not told, though disabling still reaches them.
    const struct {
        const char* name;
        bool withImage;
        Op op;
        bool imageVisible; // getVisible() afterwards
        bool enabled;      // isEnable() afterwards
        std::vector<std::string> told;
    } cases[] = {
        {"hide", true, HIDE, false, true, {"1:hidden"}},
        {"show", true, SHOW, true, true, {"1:shown"}},
        {"show the image only", true, SHOW_ONLY_IMAGE, true, true, {"1:hidden"}},
        {"disable", true, DISABLE, true, false, {"1:hidden"}},
        {"enable", true, ENABLE, true, true, {"1:shown"}},
        {"hide a rectangle", false, HIDE, true, true, {}},
        {"disable a rectangle", false, DISABLE, true, false, {"1:hidden"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        Image* image = c.withImage ? new Image("okbutton.png") : nullptr;
        auto* button = c.withImage ? new BaseButton(1, image) : new BaseButton(1, engine::Rect(0, 0, 5, 5), nullptr);
        button->addBehavior(new Probe(1, &notes));
        // Drops the "added to" note, so that only the operation under test is compared.
        notes.clear();
        switch (c.op) {
        case HIDE: button->setVisible(false); break;
        case SHOW: button->setVisible(true); break;
        // The second argument keeps the behaviours out of it: the image is shown and the probe is
        // told to hide.
        case SHOW_ONLY_IMAGE: button->setVisible(true, false); break;
        case DISABLE: button->setDisable(); break;
        case ENABLE: button->setEnable(true); break;
        }
        EXPECT_EQ(button->getVisible(), c.imageVisible);
        EXPECT_EQ(button->isEnable(), c.enabled);
        EXPECT_EQ(notes, c.told);
        if (image && c.op == DISABLE) EXPECT_EQ(image->getSprite()->getShaderProgramKey(), "kShaderGrayProgram");
        delete button;
    }
}

TEST_F(BaseButtonTest, BubbleOnlyWhenEnabled) {
    const struct {
        bool enabled;
        unsigned actions;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        auto* image = new Image("okbutton.png");
        scene->addChild(image);
        // Leaving scope at the end of each round frees the image and takes it off the scene, so
        // the second round starts with an empty stage.
        BaseButton button(1, image);
        button.addBehavior(new BubbleBehavior());
        button.setEnable(c.enabled);
        // The test gives the bubble no id, and it is found under 0.
        BaseBehavior* bubble = button.getBehavior(0);
        ASSERT_NE(bubble, nullptr);
        bubble->onTouchBegan(touchAt(0, 0), &button);
        EXPECT_EQ(image->numberOfRunningActions(), c.actions) << "squeeze";
        // A quarter of a second is enough for the squeeze to reach 0.9 of the size. A disabled
        // button started no action, so it stays at 1.
        runFor(0.25);
        EXPECT_FLOAT_EQ(image->getScale(), c.enabled ? 0.9f : 1.f);
        bubble->onTouchEnded(touchAt(0, 0), &button);
        EXPECT_EQ(image->numberOfRunningActions(), c.actions) << "bounce";
        // Half a second lets the bounce run out. Ending at exactly 1 matters, since a remainder
        // would add up over repeated taps.
        runFor(0.5);
        EXPECT_FLOAT_EQ(image->getScale(), 1.f) << "back to its own size";
    }
}

TEST_F(BaseButtonTest, TouchAreas) {
    engine::Node* over = engine::Node::create();
    over->setPosition(Vec2(100, 100));
    // The rectangle is measured from the node it is given, and setPosition() shifts it further:
    // 100 + 10 + 0 gives a left edge at 110, so x = 105 is outside and 115 inside. Its top is at
    // 120, which puts y = 125 outside.
    BaseButton rectangle(1, engine::Rect(0, 0, 50, 20), over);
    rectangle.setPosition(10, 0);            // 110..160 x 100..120
    auto* image = new Image("okbutton.png"); // 40 x 30 about its centre
    scene->addChild(image);
    BaseButton pictured(2, image);
    // The picture covers 280..320 across and 285..315 up, so (310, 310) is inside and x = 330 is
    // past its right edge.
    pictured.setPosition(300, 300);
    EXPECT_EQ(image->getPosition(), Vec2(300, 300));
    const struct {
        BaseButton* button;
        Vec2 at;
        bool inside;
    } cases[] = {
        {&rectangle, {115, 105}, true},  {&rectangle, {105, 105}, false}, {&rectangle, {159, 119}, true},
        {&rectangle, {115, 125}, false}, {&pictured, {310, 310}, true},   {&pictured, {330, 300}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(c.button->containsTouchLocation(touchAt(c.at.x, c.at.y)), c.inside);
    }
}

TEST_F(BaseButtonTest, TitleIsMadeOnceOnTheImage) {
    auto* image = new Image("okbutton.png");
    BaseButton button(1, image);
    button.setText("OK", FONT_TYPE_2, Vec2(20, 15));
    LabelBM* label = button.getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), image);
    EXPECT_EQ(label->getPosition(), Vec2(20, 15));
    // The label is kept and only its string changes. The point (0, 0) is ignored here, so moving a
    // title later takes setPosText().
    button.setText("Again", FONT_TYPE_2, Vec2(0, 0));
    EXPECT_EQ(button.getLabel(), label);
    EXPECT_EQ(label->getString(), "Again");
    EXPECT_EQ(label->getPosition(), Vec2(20, 15)) << "the point counts only the first time";
    button.setPosText(5, 6);
    EXPECT_EQ(label->getPosition(), Vec2(5, 6));

    // The title hangs on the image, so a rectangle has nowhere to put one: setText() makes no
    // label and getLabel() stays null.
    BaseButton rectangle(2, engine::Rect(0, 0, 5, 5), nullptr);
    rectangle.setText("x", FONT_TYPE_2, Vec2());
    EXPECT_EQ(rectangle.getLabel(), nullptr);
}

} // namespace
