/*
 * Builds the progress bar control with real pictures and checks how a percent becomes the width of
 * the clip view, where the bar picture is anchored, and what a missing picture leaves in the log
 * and message box.
 */
#include "support/AppFixture.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/Progressbar.h"
#include "engine/base/MessageBox.h"

namespace {

class ProgressbarTest : public testing_support::AppFixture {};

TEST_F(ProgressbarTest, PercentIsClampedToTheBar) {
    auto* bar = new Progressbar("tarn_gui/NewProject/img/bar_red.png", "tarn_gui/NewProject/img/bar_bg.png", 50);
    ASSERT_NE(bar->getImgBar(), nullptr);
    EXPECT_EQ(bar->getBarWidth(), 104);
    struct Case {
        double in, kept;
        float width;
    };
    // The full width is 104, so 25 percent clips to 26 and 50 percent to 52. 150 and -5 are
    // brought to 100 and 0 before they are kept, so getPercent returns the clamped value.
    for (const Case& c : {Case{50, 50, 52}, Case{150, 100, 104}, Case{-5, 0, 0}, Case{25, 25, 26}}) {
        SCOPED_TRACE(c.in);
        bar->setPercent(c.in);
        EXPECT_DOUBLE_EQ(bar->getPercent(), c.kept);
        EXPECT_FLOAT_EQ(bar->getClipView()->getViewSize().width, c.width);
        EXPECT_FLOAT_EQ(bar->getClipView()->getViewSize().height, 14);
    }
    // Anchored at the right end unless told otherwise.
    EXPECT_EQ(bar->getImgBar()->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(bar->getImgBar()->getPosition(), engine::Vec2(104, 7));
    bar->setFromLeft(true);
    EXPECT_EQ(bar->getImgBar()->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(bar->getImgBar()->getPosition(), engine::Vec2(0, 7));
    EXPECT_FALSE(bar->getClipView()->isTouchEnabled());
    // The bar came from new, so the test drops that reference itself.
    bar->release();
}

TEST_F(ProgressbarTest, MarginsNarrowTheBar) {
    auto* bar = new Progressbar(CScaleSprite::create("tarn_gui/NewProject/img/bar_red.png"),
                                CScaleSprite::create("tarn_gui/NewProject/img/bar_bg.png"), 2, 1, 100, true);
    EXPECT_EQ(bar->getBarWidth(), 100);
    // Margin 2 on both sides leaves 104 - 2 * 2 = 100, and the right end stands at 2 + 100 = 102.
    EXPECT_EQ(bar->getImgBar()->getPosition(), engine::Vec2(102, 8));
    bar->release();
}

TEST_F(ProgressbarTest, MissingPictureComplains) {
    EXPECT_EQ(CScaleSprite::create("nothing.png"), nullptr);
    EXPECT_EQ(engine::MessageBox::lastText(), "khong co anh?nothing.png");
    EXPECT_EQ(engine::MessageBox::lastTitle(), "Thong bao");
    EXPECT_TRUE(log->contains("cant create CScaleSprite"));
}

} // namespace
