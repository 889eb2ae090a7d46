// The floating text over a map point and the pulse of a head-up display icon.
#include "EffectStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/City/CityMgr.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/Effects/TextEffect.h"
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

namespace {

// Texts are made with the stage's city map in place, so a null parent has somewhere to fall back
// to.
class FloatingTextTest : public effect_testing::EffectStage {
protected:
    // The point is the same for each text, (120, 80), which the position test relies on. A test
    // that looks at a text after it has left its parent must retain it first.
    TextEffect* floatText(const std::string& text, int type, engine::Node* parent) {
        auto* node = new TextEffect();
        node->create(text, type, 120, 80, parent);
        return node;
    }
};

struct ColorCase {
    int type;
    engine::Color3B color;
};

// Kinds 21 to 25 and 28 have colours of their own. The others tried here, among them 26 and a
// negative one, fall back to white.
TEST_F(FloatingTextTest, TheTextTakesTheColourOfItsKind) {
    const ColorCase cases[] = {
        {21, {255, 0, 255}}, {22, {255, 255, 0}},   {23, {150, 0, 255}},   {24, {27, 250, 38}},  {25, {23, 230, 253}},
        {28, {0, 255, 0}},   {20, {255, 255, 255}}, {26, {255, 255, 255}}, {0, {255, 255, 255}}, {-5, {255, 255, 255}},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(TextEffect::colorOf(c.type), c.color);
        TextEffect* text = floatText("+12", c.type, nullptr);
        ASSERT_NE(text->getLabel(), nullptr);
        EXPECT_EQ(text->getLabel()->getColor(), c.color);
        EXPECT_EQ(text->getLabel()->getString(), "+12");
    }
}

// A parent that is passed in takes precedence over the city map.
TEST_F(FloatingTextTest, WithNoParentTheTextGoesOnTheCityMapAtItsPoint) {
    TextEffect* text = floatText("50", 22, nullptr);
    EXPECT_EQ(text->getParent(), cityMap());
    EXPECT_EQ(text->getZOrder(), TextEffect::kZOrder);
    EXPECT_FLOAT_EQ(text->getPosition().x, 120);
    EXPECT_FLOAT_EQ(text->getPosition().y, 80);
    engine::Node* own = engine::Node::create();
    scene->addChild(own);
    EXPECT_EQ(floatText("7", 22, own)->getParent(), own);
}

// Heights are measured from the label's start and grow with the map scale: a rise of 160 and a
// drop of 15 leave 145 at scale 1, and 80 - 7.5 = 72.5 at scale 0.5.
struct RiseCase {
    double mapScale;
    float top;    // after 0.5 s
    float landed; // after 0.8 s
};

TEST_F(FloatingTextTest, TheTextRisesDropsAlittleFadesAndLeaves) {
    const RiseCase cases[] = {{1.0, 160, 145}, {0.5, 80, 72.5f}};
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.mapScale);
        MapMgr::scale = c.mapScale;
        TextEffect* text = floatText("99", 21, nullptr);
        LabelBM* label = text->getLabel();
        // Both are retained because the text leaves the stage by itself, and they are still
        // examined after that.
        label->retain();
        text->retain();
        const float y0 = label->getPosition().y;
        // Frames of 10 ms, counted: no drift from adding up the steps.
        step(0.01f, 50);
        EXPECT_NEAR(label->getPosition().y - y0, c.top, 0.5f);
        EXPECT_EQ(label->getOpacity(), 255);
        step(0.01f, 30);
        EXPECT_NEAR(label->getPosition().y - y0, c.landed, 0.5f);
        // 105 frames have now run. The fade starts at 0.8 s and is half done at 1.05 s, hence an
        // opacity near 128; by 1.35 s the text must be gone.
        step(0.01f, 25);
        EXPECT_NEAR(label->getOpacity(), 128, 8);
        EXPECT_EQ(text->getParent(), cityMap());
        step(0.01f, 30);
        EXPECT_EQ(text->getParent(), nullptr);
        EXPECT_EQ(text->getChildrenCount(), 0u);
        EXPECT_EQ(label->getParent(), nullptr);
        label->release();
        text->release();
    }
}

// Both failures must end in a log line and not in a crash. The returned pointer is ignored here,
// as the text was not put on stage.
TEST_F(FloatingTextTest, WithNoMapOrNoFontTheTextIsDropped) {
    MapMgr::destroyInstance();
    floatText("1", 22, nullptr);
    EXPECT_TRUE(log->contains("TextEffect: no map for \"1\""));
    // A font that cannot be had: no label, nothing left on the parent.
    useOwnResources();
    engine::Node* own = engine::Node::create();
    scene->addChild(own);
    floatText("2", 22, own);
    EXPECT_TRUE(log->contains("LabelBM::create:"));
    EXPECT_EQ(own->getChildrenCount(), 0u);
}

// ---- the icon's pulse -------------------------------------------------------------------------

struct PulseCase {
    const char* name;
    int firstAt, secondAt; // city ticks of the two calls
    int pulses;
};

// A fresh effect counts from tick 0, so a call at tick 29 is refused and one at 30 pulses. A
// refused call does not move the mark: after the refusal at 29, the call at 30 still passes
// because 30 - 0 is enough.
TEST_F(FloatingTextTest, TheIconPulsesAtMostOnceInThirtyCityTicks) {
    const PulseCase cases[] = {
        {"ten ticks apart", 30, 40, 1},    {"29 ticks apart", 30, 59, 1},
        {"30 ticks apart", 30, 60, 2},     {"both too soon after the start", 10, 29, 0},
        {"the first too soon", 29, 30, 1},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager starts its ticks from zero for each case, and they advance only once it is
        // started.
        CityMgr::destroyInstance();
        CityMgr::getInstance()->setStarted(true);
        engine::Node* icon = engine::Node::create();
        scene->addChild(icon);
        auto* pulse = new SeedResourcesEffect();
        pulse->create(icon);
        int pulses = 0;
        int lastTick = pulse->getLastPulseTick();
        for (int call : {c.firstAt, c.secondAt}) {
            while (CityMgr::getInstance()->getTickCount() < call) CityMgr::getInstance()->loop();
            pulse->runEffect();
            // A changed tick is the sign of a pulse, since runEffect() leaves it alone when it is
            // called too soon.
            if (pulse->getLastPulseTick() != lastTick) {
                ++pulses;
                lastTick = pulse->getLastPulseTick();
                EXPECT_EQ(lastTick, call);
                // One action even after a second pulse: the pulses do not pile up on the icon.
                EXPECT_EQ(icon->numberOfRunningActions(), 1u);
            }
        }
        EXPECT_EQ(pulses, c.pulses);
        pulse->release();
        icon->removeFromParent();
    }
}

TEST_F(FloatingTextTest, APulseBouncesTheIconBackToItsSize) {
    engine::Node* icon = engine::Node::create();
    scene->addChild(icon);
    icon->runAction(engine::ScaleTo::create(5.f, 3.f)); // stopped by the pulse
    auto* pulse = new SeedResourcesEffect();
    pulse->create(icon);
    // Thirty ticks are the least that let the first pulse through.
    for (int i = 0; i < 30; ++i) CityMgr::getInstance()->loop();
    pulse->runEffect();
    // Each entry is the length of one leg, and the scale below is the one reached at its end. The
    // six legs add up to 82 frames, or 0.82 s.
    const int frames[] = {20, 10, 17, 10, 15, 10}; // of 10 ms
    const float scale[] = {1.25f, 1.1f, 1.2f, 1.0f, 1.05f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        step(0.01f, frames[i]);
        EXPECT_NEAR(icon->getScale(), scale[i], 0.02f);
    }
    step(0.05f);
    // This also proves that the five-second growth was stopped, as it would still be running now.
    EXPECT_EQ(icon->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.f);
    pulse->release();
}

// The effect holds a reference to its icon until create() is given another target, so a pulse on
// an icon that is off the stage must do no harm.
TEST_F(FloatingTextTest, AnIconThatGoesFirstIsNeverPulsedAfterwards) {
    auto* pulse = new SeedResourcesEffect();
    {
        engine::Node* icon = engine::Node::create();
        scene->addChild(icon);
        pulse->create(icon);
        icon->removeFromParent(); // the pulse's reference keeps it
        EXPECT_EQ(pulse->getTarget(), icon);
    }
    for (int i = 0; i < 30; ++i) CityMgr::getInstance()->loop();
    pulse->runEffect();
    runFor(1.0, 0.05f);
    pulse->create(nullptr);
    for (int i = 0; i < 30; ++i) CityMgr::getInstance()->loop();
    pulse->runEffect(); // no icon: only the tick is noted
    // The first run noted tick 30 and this one 60, so the tick moves on even when there is nothing
    // to pulse.
    EXPECT_EQ(pulse->getLastPulseTick(), 60);
    pulse->release();
}

} // namespace
