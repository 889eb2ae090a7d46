// What both push buttons share, run against each of them.
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/CustomButton.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "support/ControlStage.h"

#include <string>

namespace {

using engine::Color3B;
using engine::Vec2;
constexpr unsigned kNormal = engine::CONTROL_STATE_NORMAL;
constexpr unsigned kHighlighted = engine::CONTROL_STATE_HIGHLIGHTED;
constexpr unsigned kSelected = engine::CONTROL_STATE_SELECTED;

// Each test body is compiled once for each button type, so it may use just the members that both
// classes offer under the same name and signature.
template <class ButtonType> class StateButtonTest : public testing_support::ControlStage {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use button without a
    // null check. The title "Play" given here belongs to the normal state and is the fallback the
    // tests look for.
    void SetUp() override {
        ControlStage::SetUp();
        button = ButtonType::create("Play", "Arial", 12);
        ASSERT_NE(button, nullptr);
        place(button);
    }
    std::string shownTitle() const {
        auto* label = dynamic_cast<engine::LabelProtocol*>(button->getTitleLabel());
        return label ? label->getString() : "<none>";
    }
    ButtonType* button = nullptr;
};

using Buttons = testing::Types<CustomButton, fr::Button>;
TYPED_TEST_SUITE(StateButtonTest, Buttons);

TYPED_TEST(StateButtonTest, ATitleOfTheShownStateIsShownAtOnce) {
    // The base class depends on the type parameter, so its members are found through this-> and
    // not by their bare name.
    auto* b = this->button;
    b->setTitleForState("Later", kHighlighted);
    EXPECT_EQ(this->shownTitle(), "Play") << "another state's title waits for its state";
    b->setTitleForState("Now", kNormal);
    EXPECT_EQ(this->shownTitle(), "Now");
    EXPECT_EQ(b->getCurrentTitle(), "Now");
    b->setTitleColorForState(Color3B(1, 2, 3), kNormal);
    EXPECT_EQ(b->getTitleLabel()->getColor(), Color3B(1, 2, 3));
    // The title stored earlier for this state now comes up, while the colour was set for the
    // normal state alone.
    b->setHighlighted(true);
    EXPECT_EQ(this->shownTitle(), "Later");
    EXPECT_EQ(b->getTitleLabel()->getColor(), Color3B(1, 2, 3)) << "the colour falls back to the normal one";
}

TYPED_TEST(StateButtonTest, RemovingAStateTitleFallsBackToTheNormalOne) {
    auto* b = this->button;
    b->setTitleForState("Wait", kHighlighted);
    // A null title erases the state's entry instead of storing an empty text, so the getter goes
    // on to the normal title. Once that is erased too, nothing is left to fall back to and the
    // getter gives "".
    b->setTitleForState(nullptr, kHighlighted);
    EXPECT_FALSE(b->getTitleDispatchTable()->has(kHighlighted));
    EXPECT_EQ(b->getTitleForState(kHighlighted), "Play");
    b->setTitleForState(nullptr, kNormal);
    EXPECT_EQ(b->getTitleForState(kHighlighted), "");
}

TYPED_TEST(StateButtonTest, ReplacingAStateLabelTakesTheOldOneOff) {
    auto* b = this->button;
    // Held here because the button lets go of this label when it is replaced, and its parent is
    // read after that.
    engine::RefPtr<engine::Node> first(engine::LabelTTF::create("a", "Arial", 12));
    engine::Node* second = engine::LabelTTF::create("b", "Arial", 12);
    b->setTitleLabelForState(first.get(), kSelected);
    EXPECT_EQ(first->getParent(), b);
    EXPECT_FALSE(first->isVisible()) << "not the shown state";
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Setting the label already in place must not run the removal of the old one, which would take
    // the label off its own button.
    b->setTitleLabelForState(first.get(), kSelected);
    EXPECT_EQ(first->getParent(), b) << "the same label stays";
    b->setTitleLabelForState(second, kSelected);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), b);
    EXPECT_EQ(b->getTitleLabelForState(kSelected), second);
    // Null takes the label off, and the getter then hands out the normal state's label itself, the
    // same pointer and not a copy.
    b->setTitleLabelForState(nullptr, kSelected);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(b->getTitleLabelForState(kSelected), b->getTitleLabelForState(kNormal));
}

TYPED_TEST(StateButtonTest, FontsOfTheStateLabel) {
    auto* b = this->button;
    const std::string fnt = "tarn_gui/NewProject/font/soji_16.fnt";
    b->setTitleForState("Hi", kSelected);
    // Changing to a picture font puts a label of another class in place, so the text "Hi" has to
    // be carried over to it.
    b->setTitleBMFontForState(fnt, kSelected);
    auto* bm = dynamic_cast<engine::LabelBMFont*>(b->getTitleLabelForState(kSelected));
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->getString(), "Hi");
    EXPECT_EQ(b->getTitleBMFontForState(kSelected), bm->getFntFile());
    EXPECT_NE(b->getTitleBMFontForState(kSelected), "");
    // A picture font has no TTF font name or size, and keeps its size when given one.
    EXPECT_EQ(b->getTitleTTFForState(kSelected), "");
    EXPECT_EQ(b->getTitleTTFSizeForState(kSelected), 0.f);
    b->setTitleTTFSizeForState(30, kSelected);
    EXPECT_EQ(b->getTitleLabelForState(kSelected), bm);
    EXPECT_EQ(b->getTitleBMFontForState(kNormal), "") << "the normal label is a TTF one";
    EXPECT_EQ(b->getTitleTTFForState(kNormal), "Arial");
}

} // namespace
