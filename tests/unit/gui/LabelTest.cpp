/*
 * Covers bitmap-font labels: the font behind each type, letters as tagged children, wrapping,
 * colouring, registration for language switches, and emoticon codes turned into animated pictures.
 * A letter's tag is its index in the text, and nearly every check finds letters that way. The
 * emoticon tests note letter positions, trigger the change and compare the shifts. Time moves only
 * through step(), which also empties the autorelease pool and drives the shared emoticon ticker.
 */
#include "support/AppFixture.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

namespace {

class LabelTest : public testing_support::AppFixture {};

TEST_F(LabelTest, FontTypesFromRealFonts) {
    struct Case {
        int type;
        const char* file;
        engine::Color3B color;
        float lineHeight;
        // Two letters are laid out per label, so type 0 expects 6 * 2 + 2 = 14 points of width.
        float glyphWidth;
    };
    const engine::Color3B white(255, 255, 255), brown(125, 69, 14);
    const Case cases[] = {
        {0, "soji_12.fnt", white, 15, 6},        {1, "fista_16_non.fnt", brown, 20, 8},
        {2, "soji_16.fnt", white, 20, 8},        {3, "soji_20.fnt", white, 25, 10},
        {4, "soji_24.fnt", white, 30, 12},       {5, "fista_16_non.fnt", engine::Color3B(255, 64, 64), 20, 8},
        {6, "fista_16_non.fnt", white, 20, 8},   {7, "fista_16_non.fnt", brown, 20, 8},
        {8, "fista_16_non.fnt", white, 20, 8},   {9, "fista_20_non.fnt", brown, 25, 10},
        {10, "fista_20_non.fnt", white, 25, 10}, {11, "fista_24_non.fnt", white, 30, 12},
        {12, "fista_24_non.fnt", brown, 30, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FontItem item = LabelBM::getFontItem(static_cast<FontType>(c.type));
        EXPECT_EQ(item.fontPath, std::string("tarn_gui/NewProject/font/") + c.file);
        EXPECT_EQ(item.color, c.color);
        LabelBM* label = LabelBM::create("AB", static_cast<FontType>(c.type));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor(), c.color);
        // Each glyph advances its width + 1.
        EXPECT_FLOAT_EQ(label->getWidth(), c.glyphWidth * 2 + 2);
        EXPECT_FLOAT_EQ(label->getHeight(), c.lineHeight);
    }
}

TEST_F(LabelTest, UnknownTypeLogsAndMakesNothing) {
    // The table above ends at type 12, so 13 is the first value without a font. The caller gets
    // null and the log carries the number.
    EXPECT_EQ(LabelBM::create("x", static_cast<FontType>(13)), nullptr);
    EXPECT_TRUE(log->contains("LabelBM::create: , 13"));
}

TEST_F(LabelTest, LettersAreChildrenTaggedByUtf16Index) {
    LabelBM* label = LabelBM::create("a\nb c", FONT_TYPE_2);
    ASSERT_NE(label, nullptr);
    // Each character takes an index whether or not it draws: a=0, line break=1, b=2, space=3, c=4.
    EXPECT_NE(label->getChildByTag(0), nullptr);
    EXPECT_EQ(label->getChildByTag(1), nullptr); // the line break
    EXPECT_NE(label->getChildByTag(2), nullptr);
    EXPECT_NE(label->getChildByTag(4), nullptr);
    EXPECT_FLOAT_EQ(label->getHeight(), 40); // two lines
}

TEST_F(LabelTest, WrapsAtTheWidth) {
    LabelBM* label = LabelBM::create("aaa bbb", FONT_TYPE_2, 30);
    ASSERT_NE(label, nullptr);
    // A letter of this font advances 9 points, so "aaa" takes 27 of the 30 and "bbb" moves whole
    // to a second line of 20. Tag 4 is its first letter, and y grows upwards.
    EXPECT_FLOAT_EQ(label->getHeight(), 40);
    EXPECT_LT(label->getChildByTag(4)->getPositionY(), label->getChildByTag(0)->getPositionY());
}

TEST_F(LabelTest, ColorSegments) {
    LabelBM* label = LabelBM::create("Gold 100", FONT_TYPE_0);
    ASSERT_NE(label, nullptr);
    const engine::Color3B red(255, 0, 0), white(255, 255, 255);
    // The text form looks the words up: "100" starts at index 5, so the letters 5 to 7 turn red
    // and the rest stay white.
    label->setColorSegment(red, "100");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // A character without a letter sprite has no child, so the lookup may give null.
        if (auto* l = label->getChildByTag(i)) {
            EXPECT_EQ(l->getColor(), i >= 5 ? red : white);
        }
    }
    // A text that does not occur changes nothing.
    label->setColorSegment(engine::Color3B(0, 0, 255), "xyz");
    EXPECT_EQ(label->getChildByTag(0)->getColor(), white);
    label->setColorSegment(red, 0, 100); // letters past the end are skipped
    EXPECT_EQ(label->getChildByTag(0)->getColor(), red);
}

TEST_F(LabelTest, LabelsRegisterForLanguageSwitches) {
    auto* lm = LanguageManager::getInstance();
    // Counted from the present size, since the register may already hold labels.
    size_t before = lm->getLabels().size();
    {
        LabelBM* a = LabelBM::create("one", FONT_TYPE_0);
        LabelBM* b = LabelBM::create("two", FONT_TYPE_0);
        ASSERT_TRUE(a && b);
        EXPECT_LT(a->getLabelId(), b->getLabelId());
        EXPECT_EQ(lm->getLabels().size(), before + 2);
        b->setLabelText("three");
        EXPECT_EQ(b->getString(), "three");
    }
    // Neither label was given a parent, so the pool holds the last reference; freeing a label also
    // takes it off the register. The block above keeps the dead pointers out of reach.
    step(1.f / 60); // the pool frees both
    EXPECT_EQ(lm->getLabels().size(), before);
}

} // namespace

namespace {

// Registers four frames of 50 x 50, cut side by side from one 200 x 50 texture, under the names
// emoticon 4 looks up. Frame 3, for example, starts at x = 150.
class EmoticonLabelTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto* t = engine::Texture2D::create("emo", 200, 50);
        auto* frames = engine::SpriteFrameCache::getInstance();
        for (int f = 0; f < 4; ++f)
            frames->addSpriteFrame(engine::SpriteFrame::create(t, engine::Rect(50.f * f, 0, 50, 50)),
                                   "4/idle/image000" + std::to_string(f) + ".png");
    }
};

TEST_F(EmoticonLabelTest, CodeBecomesAPictureAndTheLineMakesRoom) {
    LabelBM* label = LabelBM::create("ab:(cd", FONT_TYPE_2); // ":(" is emoticon 4
    ASSERT_NE(label, nullptr);
    std::vector<engine::Vec2> before;
    // The indexes are a=0, b=1, the code at 2 and 3, c=4, d=5. Positions are copied now because
    // the change moves the letters in place.
    for (int i = 0; i < 6; ++i) before.push_back(label->getChildByTag(i)->getPosition());
    float height = label->getContentSize().height;
    label->changeTextByEmoticon();
    ASSERT_EQ(label->getEmoticons().size(), 1u);
    auto* picture = label->getChildByTag(2);
    EXPECT_EQ(picture->getContentSize(), engine::Size(50, 50));
    EXPECT_EQ(picture->getColor(), engine::Color3B(255, 255, 255));
    // The picture takes over the tag of the code's first character; the second stays as a hidden
    // child, so later tags keep their meaning.
    EXPECT_FALSE(label->getChildByTag(3)->isVisible());
    // The picture moves by half its width of 50, and the letters after it make room with the full
    // 50.
    EXPECT_FLOAT_EQ(picture->getPositionX(), before[2].x + 25);
    for (int i : {4, 5}) EXPECT_FLOAT_EQ(label->getChildByTag(i)->getPositionX(), before[i].x + 50);
    // The line grows by 34 points, and its letters and picture drop by half of that, 17.
    for (int i : {0, 1, 2, 4, 5}) EXPECT_FLOAT_EQ(label->getChildByTag(i)->getPositionY(), before[i].y - 17);
    EXPECT_FLOAT_EQ(label->getContentSize().height, height + 34);
    EXPECT_FLOAT_EQ(label->getDHeight(), 34);
}

TEST_F(EmoticonLabelTest, LettersOfTheNextLineOnlyMoveDown) {
    // A first line over 100 points wide, so that the jump back to the second line is seen.
    LabelBM* label = LabelBM::create("aaaaaaaaaaaaa:(\nbc", FONT_TYPE_2);
    ASSERT_NE(label, nullptr);
    // Thirteen letters come first, so the code sits at 13 and 14, the line break at 15, and b and
    // c at 16 and 17. The first line is at least 13 * 9 = 117 points wide.
    const int n = 13, last = 17;
    // Sized in advance so that positions stay aligned with tags, even where the line break has no
    // child.
    std::vector<engine::Vec2> before(last + 1);
    for (int i = 0; i <= last; ++i)
        if (auto* l = label->getChildByTag(i)) before[i] = l->getPosition();
    float height = label->getContentSize().height;
    label->changeTextByEmoticon();
    EXPECT_FLOAT_EQ(label->getChildByTag(n)->getPositionX(), before[n].x + 25);
    for (int i = 0; i <= n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(label->getChildByTag(i)->getPositionY(), before[i].y - 17);
    }
    for (int i : {16, 17}) {
        SCOPED_TRACE(i);
        // The second line keeps its x, as the picture makes room only on its own line, but it
        // drops by the full 34 the first line gained.
        EXPECT_FLOAT_EQ(label->getChildByTag(i)->getPositionX(), before[i].x);
        EXPECT_FLOAT_EQ(label->getChildByTag(i)->getPositionY(), before[i].y - 34);
    }
    EXPECT_FLOAT_EQ(label->getContentSize().height, height + 34);
}

TEST_F(EmoticonLabelTest, FramesChangeUntilTheTextChanges) {
    auto* scene = engine::Scene::create();
    // The label has to sit in the running scene before step() can drive its frames.
    engine::Director::getInstance()->runWithScene(scene);
    LabelBM* label = LabelBM::create("x:(", FONT_TYPE_2);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->changeEmoticon();
    auto* picture = dynamic_cast<engine::Sprite*>(label->getChildByTag(1));
    ASSERT_NE(picture, nullptr);
    // The change already shows frame 1; the two steps below, 0.12 seconds together, advance it by
    // a single frame.
    EXPECT_EQ(picture->displayFrame()->getName(), "4/idle/image0001.png");
    step(0.01f);
    step(0.11f);
    EXPECT_EQ(picture->displayFrame()->getName(), "4/idle/image0002.png");
    label->setText("plain");
    EXPECT_TRUE(label->getEmoticons().empty());
    step(0.11f); // the scheduled change finds nothing to change
    EXPECT_EQ(label->getString(), "plain");
}

} // namespace

namespace {

TEST_F(EmoticonLabelTest, LabelsWithEmoticonsShareOneTickerThatStopsWithTheLast) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    LabelBM* first = LabelBM::create("x:(", FONT_TYPE_2);
    LabelBM* second = LabelBM::create(":(y", FONT_TYPE_2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    scene->addChild(first);
    scene->addChild(second);
    first->changeEmoticon();
    second->changeEmoticon();
    EXPECT_TRUE(scheduler->isScheduled(LabelBM::kEmoticonTickerKey, LabelBM::emoticonTicker()));
    // Neither label runs a ticker of its own.
    EXPECT_FALSE(first->isScheduled(schedule_selector(LabelBM::changFrame)));
    step(0.01f);
    step(0.11f);
    for (LabelBM* label : {first, second}) {
        // The code starts at index 1 in "x:(" and at index 0 in ":(y".
        auto* picture = dynamic_cast<engine::Sprite*>(label->getChildByTag(label == first ? 1 : 0));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->displayFrame()->getName(), "4/idle/image0002.png");
    }
    first->setText("plain");
    // The second label still has an emoticon, so the shared ticker must survive the first one's
    // change to plain text.
    EXPECT_TRUE(scheduler->isScheduled(LabelBM::kEmoticonTickerKey, LabelBM::emoticonTicker()));
    second->removeFromParentAndCleanup(true); // the last one with emoticons goes
    // No step() comes between, so the ticker has to stop during the removal itself. The label must
    // not be touched after that, as the scene's reference is gone.
    EXPECT_FALSE(scheduler->isScheduled(LabelBM::kEmoticonTickerKey, LabelBM::emoticonTicker()));
}

} // namespace
