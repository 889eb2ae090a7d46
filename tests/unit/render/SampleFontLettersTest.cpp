// The sample pack's bitmap fonts carry letters, not boxes: one character of each alphabet the
// language tables use, painted alone, shows a shape of its own that leaves part of its cell clear.
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Layer.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kSide = 40;

// The lit pixels of `text` in white on black, one bool per pixel, top row first.
std::vector<bool> inkOf(const std::string& text, const char* font) {
    Node* root = LayerColor::create(Color4B(0, 0, 0, 255), kSide, kSide);
    root->setContentSize(Size(kSide, kSide));
    LabelBMFont* label = LabelBMFont::create(text, font);
    if (!label) return {};
    label->setPosition(kSide / 2, kSide / 2);
    root->addChild(label);
    FrameBuffer frame(kSide, kSide);
    frame.clear(Renderer::clearColor());
    Renderer::paint(root, frame, AffineTransform::identity(), false);
    std::vector<bool> ink;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) ink.push_back(frame.pixel(x, y).r > 128);
    return ink;
}

int count(const std::vector<bool>& ink) {
    int n = 0;
    for (bool lit : ink) n += lit;
    return n;
}

class SampleFontLettersTest : public testing_support::AppFixture {};

TEST_F(SampleFontLettersTest, EachLetterHasAShapeOfItsOwn) {
    FileUtils::getInstance()->addSearchPath("tarn_gui/NewProject/font/");
    // Latin, Vietnamese (a horned letter with a tone mark) and Thai, at a small and a large size.
    const struct {
        const char* font;
        const char* first;
        const char* second;
    } cases[] = {
        {"soji_24.fnt", "I", "W"},
        {"soji_12.fnt", "o", "x"},
        {"fista_20_non.fnt", "\xe1\xbb\xa9", "A"},
        {"soji_24.fnt", "\xe0\xb8\x81", "\xe0\xb8\x82"}, // ko kai, kho khai
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.first + " " + c.second);
        const std::vector<bool> first = inkOf(c.first, c.font), second = inkOf(c.second, c.font);
        ASSERT_EQ(first.size(), static_cast<size_t>(kSide * kSide));
        ASSERT_EQ(second.size(), first.size());
        EXPECT_GT(count(first), 0);
        EXPECT_NE(first, second);
    }
}

TEST_F(SampleFontLettersTest, ALetterLeavesMostOfItsCellClear) {
    FileUtils::getInstance()->addSearchPath("tarn_gui/NewProject/font/");
    // soji_24's cell is 12 x 24: a box glyph would light all 288 pixels, a thin letter far fewer.
    const int lit = count(inkOf("l", "soji_24.fnt"));
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, 12 * 24 / 3);
}

} // namespace
