// The labelled bars of the information screens and their factories.
#include "LabelStage.h"

#include "Engine/GUI/framework/control/Progressbar.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/MapObject/InfoBar.h"
#include "engine/base/Utf16.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Size;
using engine::Vec2;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(118, 245, 70);

class InfoBarTest : public label_testing::LabelStage {
protected:
    void SetUp() override {
        LabelStage::SetUp();
        for (const char* name : {"info_bar", "info_bar_BG", "info_bar_nextlv_BG"})
            addFrame(std::string("upgrade_building_gui/") + name + ".png", Size(120, 14));
        for (const char* key :
             {"Hitpoints_Icon", "Damage_Icon", "Boost_Damage_Icon", "TIME", "Duration_Icon", "TRAIN_TROOP_TIME"})
            addFrame(std::string("upgrade_building_gui/small/") + key + ".png", Size(24, 24));
        addFrame("god_clan/Uranium_Capacity.png", Size(30, 30));
    }
    // The current-level bar inside a double bar, or nullptr.
    static Progressbar* innerBar(Progressbar* outer) {
        for (engine::Node* child : outer->getChildren())
            if (auto* bar = dynamic_cast<Progressbar*>(child)) return bar;
        return nullptr;
    }
};

TEST_F(InfoBarTest, FactoriesTitleIconAndFill) {
    const std::string small = "upgrade_building_gui/small/";
    const struct {
        const char* name;
        std::function<InfoBar*()> make;
        std::string icon, title;
        double outer, inner; // inner < 0: a single bar
    } cases[] = {
        {"value and max", [] { return createInfoBarWithType("Hitpoints_Icon", 300, 1200, "/h"); },
         small + "Hitpoints_Icon.png", "Hitpoints_Icon: 300/h/1,200", 25, -1},
        {"value and max, duration", [] { return createInfoBarWithType("Duration_Icon", 5, 10, "s"); },
         small + "TIME.png", "Duration_Icon: 5s/10", 50, -1},
        {"value and max keep the training time icon",
         [] { return createInfoBarWithType("TRAIN_TROOP_TIME", 5, 10, ""); }, small + "TRAIN_TROOP_TIME.png",
         "TRAIN_TROOP_TIME: 5/10", 50, -1},
        {"next above current", [] { return createInfoBarWithType("Damage_Icon", 10.f, 40.f, 20.f); },
         small + "Damage_Icon.png", "Damage_Icon: 10 + 10", 50, 25},
        {"next equals current", [] { return createInfoBarWithType("Damage_Icon", 12000.f, 40000.f, 12000.f); },
         small + "Damage_Icon.png", "Damage_Icon: 12,000", 30, 30},
        {"next with percent", [] { return createInfoBarWithType("Boost_Damage_Icon", 5.f, 20.f, 8.f); },
         small + "Boost_Damage_Icon.png", "Boost_Damage_Icon: 5% + 3%", 40, 25},
        {"next, training time", [] { return createInfoBarWithType("TRAIN_TROOP_TIME", 1.f, 2.f, 2.f); },
         small + "TIME.png", "TRAIN_TROOP_TIME: 1 + 1", 100, 50},
        {"next, duration", [] { return createInfoBarWithType("Duration_Icon", 1.f, 4.f, 1.f); }, small + "TIME.png",
         "Duration_Icon: 1", 25, 25},
        {"no max shown", [] { return createInfoBarNoMaxValue("Boost_Damage_Icon", 30, 120, "(top)", kGreen); },
         small + "Boost_Damage_Icon.png", "Boost_Damage_Icon: 30% (top)", 25, -1},
        {"no max shown, training time", [] { return createInfoBarNoMaxValue("TRAIN_TROOP_TIME", 9, 9, "", kWhite); },
         small + "TIME.png", "TRAIN_TROOP_TIME: 9 ", 100, -1},
        {"clan, millions", [] { return createInfoBarUpgradeClan("Uranium_Capacity", 2500000, 9000000, 5000000); },
         "god_clan/Uranium_Capacity.png", "Uranium_Capacity: 2M + 2M", 5000000 * 100.0 / 9000000,
         2500000 * 100.0 / 9000000},
        {"clan, next equals current", [] { return createInfoBarUpgradeClan("Uranium_Capacity", 3, 10, 3); },
         "god_clan/Uranium_Capacity.png", "Uranium_Capacity: 3", 30, 30},
        {"without icon", [] { return createInfoBarWithoutIcon("Hitpoints_Icon", 50, 200, "+10", kGreen); }, "<none>",
         "Hitpoints_Icon: 50 +10", 25, -1},
        {"without icon, next",
         [] { return createInfoBarWithoutIcon("Boost_Damage_Icon", 1.f, 4.f, 2.f, "more", kGreen); }, "<none>",
         "Boost_Damage_Icon: 1% + 1% more", 50, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoBar* info = c.make();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(frameOf(info->getIcon()), c.icon);
        EXPECT_EQ(textOf(info->getTitleLabel()), c.title);
        Progressbar* bar = info->getBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->getPercent(), c.outer, 1e-3);
        EXPECT_TRUE(bar->isFromLeft());
        EXPECT_TRUE(info->isFromLeft());
        Progressbar* inner = innerBar(bar);
        if (c.inner < 0) {
            EXPECT_EQ(inner, nullptr);
            EXPECT_EQ(frameOf(bar->getImgBar()), "upgrade_building_gui/info_bar_BG.png");
        } else {
            ASSERT_NE(inner, nullptr);
            EXPECT_NEAR(inner->getPercent(), c.inner, 1e-3);
            EXPECT_TRUE(inner->isFromLeft());
            EXPECT_EQ(inner->getPosition(), Vec2(0, 0));
            EXPECT_EQ(frameOf(bar->getImgBar()), "upgrade_building_gui/info_bar_nextlv_BG.png");
            EXPECT_EQ(frameOf(inner->getImgBar()), "upgrade_building_gui/info_bar_BG.png");
            EXPECT_EQ(inner->getSprite()->getOpacity(), 0) << "the whole-bar picture of the inner bar is see-through";
        }
        EXPECT_EQ(frameOf(bar->getSprite()), "upgrade_building_gui/info_bar.png");
        // The icon first, then the bar a border further.
        const float iconWidth = info->getIcon() ? 24.f + 6.f * (c.icon.rfind("god_clan", 0) == 0) : 0.f;
        EXPECT_EQ(info->getContentSize(), Size(iconWidth + BORDER_SIZE + 120, 0));
        EXPECT_FLOAT_EQ(bar->getPositionX(), iconWidth + 60 + BORDER_SIZE);
        LabelBM* title = info->getTitleLabel();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(title->getPosition(), Vec2(-110 * ScreenUtils::textureRatio(), 10));
        EXPECT_FLOAT_EQ(title->getScaleX(), 0.8f);
        ASSERT_NE(info->getValueLabel(), nullptr);
        EXPECT_EQ(info->getValueLabel()->getParent(), bar);
    }
}

TEST_F(InfoBarTest, ZeroMaximumShowsAnEmptyBar) {
    const struct {
        const char* name;
        std::function<InfoBar*()> make;
    } cases[] = {
        {"value and max", [] { return createInfoBarWithType("Hitpoints_Icon", 300, 0, ""); }},
        {"next", [] { return createInfoBarWithType("Damage_Icon", 10.f, 0.f, 20.f); }},
        {"no max shown", [] { return createInfoBarNoMaxValue("Damage_Icon", 10, 0, "", kWhite); }},
        {"clan", [] { return createInfoBarUpgradeClan("Uranium_Capacity", 10, 0, 20); }},
        {"without icon", [] { return createInfoBarWithoutIcon("Damage_Icon", 10, 0, "", kWhite); }},
        {"without icon, next", [] { return createInfoBarWithoutIcon("Damage_Icon", 10.f, 0.f, 20.f, "", kWhite); }},
        {"negative max", [] { return createInfoBarWithType("Damage_Icon", 10.f, -5.f, 20.f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoBar* info = c.make();
        ASSERT_NE(info->getBar(), nullptr);
        EXPECT_EQ(info->getBar()->getPercent(), 0);
        EXPECT_EQ(info->getPercent(), 0);
        if (Progressbar* inner = innerBar(info->getBar())) {
            EXPECT_EQ(inner->getPercent(), 0);
        }
    }
}

TEST_F(InfoBarTest, AppendedTextIsColouredByUtf16Index) {
    // "é" is two bytes but one letter: a byte count would start the colour one letter late.
    const struct {
        const char* name;
        std::function<InfoBar*()> make;
        std::string before, after;
        bool coloured;
    } cases[] = {
        {"no max shown", [] { return createInfoBarNoMaxValue("Dégâts", 7, 10, "+25", kGreen); }, "Dégâts: 7", "+25",
         true},
        {"without icon", [] { return createInfoBarWithoutIcon("Dégâts", 7, 10, "+25", kGreen); }, "Dégâts: 7", "+25",
         true},
        {"without icon, next: no colour",
         [] { return createInfoBarWithoutIcon("Dégâts", 7.f, 10.f, 8.f, "+25", kGreen); }, "Dégâts: 7 + 1", "+25",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoBar* info = c.make();
        LabelBM* title = info->getTitleLabel();
        ASSERT_NE(title, nullptr);
        ASSERT_EQ(title->getString(), c.before + " " + c.after);
        const int from = static_cast<int>(engine::utf8ToUtf16(c.before).size());
        const int to = from + 1 + static_cast<int>(c.after.size());
        for (int i = 0; i < to; ++i) {
            engine::Sprite* letter = title->letterAt(i);
            if (!letter) continue;
            const bool inText = i >= from; // the space too
            EXPECT_EQ(letter->getColor(), inText && c.coloured ? kGreen : kWhite) << "letter " << i;
        }
        ASSERT_NE(title->letterAt(from + 1), nullptr) << "the font has the text's letters";
    }
}

TEST_F(InfoBarTest, PercentIsClamped) {
    InfoBar* info = createInfoBarWithType("Hitpoints_Icon", 1, 2, "");
    const struct {
        float in, kept;
    } cases[] = {{150, 100}, {-5, 0}, {42.5f, 42.5f}, {100, 100}, {0, 0}, {NAN, 0}, {INFINITY, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        info->setPercent(c.in);
        EXPECT_FLOAT_EQ(info->getPercent(), c.kept);
        EXPECT_DOUBLE_EQ(info->getBar()->getPercent(), c.kept);
    }
    info->setPercent(37.6f);
    std::string line;
    info->describe(line);
    EXPECT_NE(line.find(" percent=38"), std::string::npos) << line;
    InfoBar::create()->setPercent(50); // no bar: only stored
}

TEST_F(InfoBarTest, ValueAndTitleFormats) {
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"%d%%", "40%"},    {"%d%", "40%"},   {"%d", "40"},       {"Lv %03d", "Lv 040"},
        {"%-4d|", "40  |"}, {"%+d", "+40"},   {"%x", "28"},       {"%#X", "0X28"},
        {"%s", "%s"},       {"%%d", "%d"},    {"", ""},           {"%", "%"},
        {"%d/%d", "40/40"}, {"%5d", "   40"}, {"%999d", "%999d"}, {"%ld", "%ld"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        InfoBar* info = createInfoBarWithType("Hitpoints_Icon", 1, 2, "");
        info->setValue(40);
        EXPECT_EQ(textOf(info->getValueLabel()), "40");
        info->setValueText(c.format);
        EXPECT_EQ(textOf(info->getValueLabel()), c.shown);
        info->setTitleText(c.format);
        EXPECT_EQ(textOf(info->getTitleLabel()), c.shown) << "the title takes the stored value";
    }
    InfoBar* info = createInfoBarWithType("Hitpoints_Icon", 1, 2, "");
    info->setValueText("%d HP");
    info->setValue(-7);
    EXPECT_EQ(textOf(info->getValueLabel()), "-7 HP");
    EXPECT_EQ(info->getValue(), -7);
    info->setValue("full");
    EXPECT_EQ(textOf(info->getValueLabel()), "full");
    EXPECT_EQ(info->getValue(), -7) << "a text is not a value";
    info->setTitleText("Level %d");
    info->setTitle(3);
    EXPECT_EQ(textOf(info->getTitleLabel()), "Level 3");
    info->setTitle("Walls");
    EXPECT_EQ(textOf(info->getTitleLabel()), "Walls");
    info->setValueWithAnimation(99, 1.f);
    EXPECT_EQ(textOf(info->getValueLabel()), "full");
}

TEST_F(InfoBarTest, ItemsAreLaidOutLeftToRight) {
    const struct {
        const char* name;
        bool fromLeft;
        engine::TextHAlignment alignment;
    } cases[] = {
        {"bar from the right", false, engine::TextHAlignment::RIGHT},
        {"bar from the left", true, engine::TextHAlignment::LEFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InfoBar* info = InfoBar::create();
        EXPECT_EQ(info->getContentSize(), Size(0, 0));
        info->setHeight(30);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("upgrade_building_gui/small/TIME.png");
        info->addIcon(icon, 0);
        EXPECT_EQ(icon->getPosition(), Vec2(12, 15));
        EXPECT_EQ(icon->getZOrder(), 1);
        auto* bar = new Progressbar("tarn_gui/NewProject/img/bar_red.png", "tarn_gui/NewProject/img/bar_bg.png", 0);
        bar->setFromLeft(c.fromLeft);
        info->addBar(bar, 60, 4, FONT_TYPE_2, FONT_TYPE_0);
        bar->release();
        EXPECT_EQ(info->getBar(), bar);
        EXPECT_EQ(bar->getPosition(), Vec2(24 + 4 + 52, 15));
        EXPECT_EQ(info->getContentSize(), Size(24 + 4 + 104, 30));
        EXPECT_DOUBLE_EQ(bar->getPercent(), 60);
        EXPECT_EQ(info->isFromLeft(), c.fromLeft);
        LabelBM* value = info->getValueLabel();
        LabelBM* title = info->getTitleLabel();
        ASSERT_NE(value, nullptr);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(value->getAlignment(), c.alignment);
        EXPECT_EQ(title->getAlignment(), c.alignment);
        EXPECT_FLOAT_EQ(value->engine::LabelBMFont::getWidth(), 104);
        EXPECT_EQ(title->getPosition(), Vec2(0, 14 + title->getHeight() / 2));
        info->setFromLeft(!c.fromLeft);
        EXPECT_EQ(bar->isFromLeft(), !c.fromLeft);
    }
}

TEST_F(InfoBarTest, BarPicturesMissingAreLoggedNotFatal) {
    useOwnResources();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    log->clear();
    InfoBar* info = createInfoBarWithType("Damage_Icon", 10.f, 40.f, 20.f);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(log->contains("InfoBar: no picture upgrade_building_gui/info_bar.png"));
    EXPECT_EQ(info->getIcon(), nullptr);
    info->setPercent(30);
    info->setValue(3);
    info->setTitle("x");
}

} // namespace
