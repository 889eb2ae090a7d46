// The amount-and-icon rows and their columns.
#include "LabelStage.h"

#include "Game/MapObject/InfoBar.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Items/DataInventoryItem.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

class LabelFactoriesTest : public label_testing::LabelStage {
protected:
    void SetUp() override {
        LabelStage::SetUp();
        for (const char* key :
             {"Gold_ProductionRate_Icon", "Elixir_ProductionRate_Icon", "DarkElixir_ProductionRate_Icon", "2"})
            addFrame(std::string("upgrade_building_gui/small/") + key + ".png", Size(20, 16));
    }
    static std::string iconOf(engine::Node* row) { return frameOf(row->getChildByTag(kRowIconTag)); }
    static std::string textOf(engine::Node* row) { return LabelStage::textOf(row->getChildByTag(kRowLabelTag)); }
};

// Rows bottom to top: "icon frame=amount text".
std::vector<std::string> rowsOf(engine::Node* column) {
    std::vector<std::string> rows;
    float lastY = -1e9f;
    for (engine::Node* row : column->getChildren()) {
        EXPECT_GT(row->getPosition().y, lastY) << "stacked bottom-up";
        lastY = row->getPosition().y;
        auto* icon = dynamic_cast<engine::Sprite*>(row->getChildByTag(kRowIconTag));
        auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
        rows.push_back((icon ? icon->getShownFrameName() : std::string("<none>")) + "=" +
                       (label ? label->getString() : std::string("<none>")));
    }
    return rows;
}

const std::string kGold = "upgrade_building_gui/small/Gold_ProductionRate_Icon.png";
const std::string kElixir = "upgrade_building_gui/small/Elixir_ProductionRate_Icon.png";
const std::string kDark = "upgrade_building_gui/small/DarkElixir_ProductionRate_Icon.png";
const std::string kG = "upgrade_building_gui/small/2.png";

TEST_F(LabelFactoriesTest, ResourceColumnsShowOnlyPositiveAmountsBottomUp) {
    const struct {
        const char* name;
        int gold, elixir, dark, g;
        bool right;
        std::vector<std::string> rows;
    } cases[] = {
        {"all zeros", 0, 0, 0, 0, false, {}},
        {"negatives are not shown", -5, -1, 0, -100, false, {}},
        {"gold below dark elixir", 100, 0, 50, 0, false, {kGold + "=100", kDark + "=50"}},
        {"all four, in order", 1, 2, 3, 1500, false, {kGold + "=1", kElixir + "=2", kDark + "=3", kG + "=1,500"}},
        {"right: reversed", 1, 2, 3, 4, true, {kG + "=4", kDark + "=3", kElixir + "=2", kGold + "=1"}},
        {"right: zeros skipped", 0, 7, 0, 9, true, {kG + "=9", kElixir + "=7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* column = c.right ? createListLabelResRight(c.gold, c.elixir, c.dark, c.g)
                                       : createListLabelRes(c.gold, c.elixir, c.dark, c.g);
        EXPECT_EQ(rowsOf(column), c.rows);
        EXPECT_EQ(column->getAnchorPoint(), Vec2(0, 0.5f));
        float height = 0, width = 0;
        for (engine::Node* row : column->getChildren()) {
            const Size size = row->getContentSize();
            EXPECT_FLOAT_EQ(row->getPosition().y, height + size.height / 2);
            EXPECT_FLOAT_EQ(row->getPosition().x, 0);
            EXPECT_EQ(row->getAnchorPoint(), c.right ? Vec2(1, 0.5f) : Vec2(0.5f, 0.5f));
            height += size.height;
            width = std::max(width, size.width);
        }
        EXPECT_EQ(column->getContentSize(), Size(width, height));
        if (c.rows.empty()) {
            EXPECT_EQ(column->getContentSize(), Size(0, 0));
        }
    }
}

TEST_F(LabelFactoriesTest, RowPutsTheAmountLeftOfTheIcon) {
    engine::Sprite* row = createLabelBMWithType("Gold_ProductionRate_Icon", 12345, "gold");
    auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textOf(row), "12,345");
    EXPECT_EQ(iconOf(row), kGold);
    const float w = label->getWidth();
    ASSERT_GT(w, 0);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(label->getPosition(), Vec2(w, 8));
    EXPECT_EQ(row->getChildByTag(kRowIconTag)->getPosition(), Vec2(w + 10, 8));
    EXPECT_EQ(row->getContentSize(), Size(w + 20, 16));
}

engine::TextHAlignment alignmentOf(engine::Node* row) {
    auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
    return label ? label->getAlignment() : engine::TextHAlignment::CENTER;
}

float wrapOf(engine::Node* row) {
    auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
    return label ? label->engine::LabelBMFont::getWidth() : -2.f;
}

TEST_F(LabelFactoriesTest, SmallAndUraniumColumns) {
    for (const char* key : {"gold", "elixir", "dElixir", "ic_uranium_small"})
        addFrame(std::string("upgrade_building_gui/small/") + key + ".png", Size(12, 12));
    addFrame("uranium_icon.png", Size(14, 14));
    const std::string small = "upgrade_building_gui/small/";
    const auto left = engine::TextHAlignment::LEFT;
    const auto centre = engine::TextHAlignment::CENTER;
    const struct {
        const char* name;
        std::function<engine::Node*()> make;
        bool sprite;
        std::vector<std::string> rows;
        std::vector<engine::TextHAlignment> alignments;
        std::vector<float> iconScales;
    } cases[] = {
        {"small: its own icons, G at half size",
         [] { return createListLabelResSmall(1, 2, 3, 4, FONT_TYPE_2, false, 300, engine::TextHAlignment::RIGHT); },
         true,
         {small + "gold.png=1", small + "elixir.png=2", small + "dElixir.png=3", small + "2.png=4"},
         {centre, centre, centre, centre},
         {1, 1, 1, 0.5f}},
        {"small with uranium on top, left-aligned",
         [] { return createListLabelResSmall(5, 0, 0, 0, 9); },
         true,
         {small + "gold.png=5", small + "ic_uranium_small.png=9"},
         {centre, left},
         {1, 1}},
        {"small without uranium", [] { return createListLabelResSmall(0, 0, 0, 0, 0); }, true, {}, {}, {}},
        {"large with uranium on top",
         [] { return createListLabelRes(0, 0, 7, 0, 1200); },
         false,
         {kDark + "=7", "uranium_icon.png=1,200"},
         {centre, left},
         {1, 1}},
        {"uranium alone",
         [] { return createListLabelUranium(35, FONT_TYPE_2, true, 500, left); },
         true,
         {"uranium_icon.png=35"},
         {centre},
         {1}},
        {"uranium alone, nothing", [] { return createListLabelUranium(0); }, true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* column = c.make();
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(column) != nullptr, c.sprite);
        EXPECT_EQ(rowsOf(column), c.rows);
        EXPECT_EQ(column->getAnchorPoint(), Vec2(0, 0.5f));
        for (size_t i = 0; i < column->getChildren().size() && i < c.alignments.size(); ++i) {
            engine::Node* row = column->getChildren()[i];
            EXPECT_EQ(alignmentOf(row), c.alignments[i]) << i;
            EXPECT_FLOAT_EQ(row->getChildByTag(kRowIconTag)->getScaleX(), c.iconScales[i]) << i;
        }
    }
    // The uranium price alone wraps at 100; the resource rows never wrap.
    EXPECT_FLOAT_EQ(wrapOf(createListLabelUranium(35)->getChildren()[0]), 100);
    EXPECT_LT(wrapOf(createListLabelRes(1, 0, 0, 0, FONT_TYPE_2, false, 300)->getChildren()[0]), 1);
}

TEST_F(LabelFactoriesTest, AmountsAreColouredByWhatThePlayerHolds) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->myInfo.gold = 70;
    data->myInfo.darkElixir = 500;
    data->myInfo.coin = 10;
    const engine::Color3B white(255, 255, 255), red(255, 64, 64);
    const struct {
        const char* name;
        bool coloured;
        int gold, dark, g;
        std::vector<engine::Color3B> colours;
    } cases[] = {
        {"short of gold", true, 100, 50, 0, {red, white}},
        {"just enough gold", true, 70, 0, 11, {white, red}},
        {"not coloured", false, 100, 50, 11, {white, white, white}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* column = createListLabelRes(c.gold, 0, c.dark, c.g, FONT_TYPE_2, c.coloured);
        ASSERT_EQ(column->getChildren().size(), c.colours.size());
        for (size_t i = 0; i < c.colours.size(); ++i)
            EXPECT_EQ(column->getChildren()[i]->getChildByTag(kRowLabelTag)->getColor(), c.colours[i]) << i;
    }
    // Uranium prices are never coloured.
    data->myInfo.uranium = 0;
    engine::Node* uranium = createListLabelUranium(35, FONT_TYPE_2, true);
    EXPECT_EQ(uranium->getChildren()[0]->getChildByTag(kRowLabelTag)->getColor(), white);
}

TEST_F(LabelFactoriesTest, MissingIconLeavesTheAmountAlone) {
    log->clear();
    engine::Sprite* row = createLabelBMWithType("Nothing_Icon", 42, "gold");
    EXPECT_TRUE(log->contains("upgrade_building_gui/small/Nothing_Icon.png"));
    EXPECT_EQ(row->getChildByTag(kRowIconTag), nullptr);
    auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(row->getContentSize(), Size(label->getWidth(), 0));
    engine::Sprite* item = createLabelBMWithType("none", 3, "", FONT_TYPE_2, false, -1, engine::TextHAlignment::LEFT,
                                                 kItemIconFormat, Size(20, 20));
    EXPECT_EQ(item->getChildByTag(kRowIconTag), nullptr);
    EXPECT_EQ(textOf(item), "3x");
}

TEST_F(LabelFactoriesTest, ItemIconIsFittedButScaledOnlyBetweenHalfAndOne) {
    addFrame("kho_do/ITEM_9_3.png", Size(40, 40));
    addFrame("kho_do/wide.png", Size(80, 20));
    const struct {
        const char* key;
        Size maxIconSize;
        Size box;
        float scale;
    } cases[] = {
        {"ITEM_9_3", Size(20, 20), Size(20, 20), 0.5f},  {"ITEM_9_3", Size(10, 10), Size(10, 10), 0.5f},
        {"ITEM_9_3", Size(30, 60), Size(30, 30), 0.75f}, {"ITEM_9_3", Size(80, 80), Size(80, 80), 1.f},
        {"ITEM_9_3", Size(0, 0), Size(0, 0), 0.5f},      {"wide", Size(40, 40), Size(40, 10), 0.5f},
        {"wide", Size(200, 15), Size(60, 15), 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(c.maxIconSize.width) + "x" +
                     std::to_string(c.maxIconSize.height));
        engine::Sprite* row = createLabelBMWithType(c.key, 7, "gold", FONT_TYPE_2, true, -1,
                                                    engine::TextHAlignment::LEFT, kItemIconFormat, c.maxIconSize);
        EXPECT_EQ(textOf(row), "7x");
        auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
        ASSERT_NE(label, nullptr);
        const float w = label->getWidth();
        engine::Node* icon = row->getChildByTag(kRowIconTag);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getScaleX(), c.scale);
        EXPECT_EQ(icon->getPosition(), Vec2(w + c.box.width / 2, c.box.height / 2));
        EXPECT_EQ(label->getPosition(), Vec2(w, c.box.height / 2));
        EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255)) << "never coloured";
        EXPECT_EQ(row->getContentSize(), Size(c.box.width + w, c.box.height + BORDER_SIZE / 2));
    }
}

TEST_F(LabelFactoriesTest, ItemColumnRunsFromTheLastItemUp) {
    addFrame("kho_do/ITEM_9_3.png", Size(40, 40));
    addFrame("kho_do/g1.png", Size(10, 8));
    std::vector<DataInventoryItem> items(2);
    items[0].type = 9;
    items[0].level = 3;
    items[0].count = 2;
    items[1].type = 0;
    items[1].level = 1;
    items[1].count = 5;
    engine::Node* column = createListLabelResPack(items, FONT_TYPE_2, true);
    EXPECT_EQ(rowsOf(column), (std::vector<std::string>{"kho_do/g1.png=5x", "kho_do/ITEM_9_3.png=2x"}));
    EXPECT_EQ(column->getAnchorPoint(), Vec2(0, 0));
    // Fitted into the gold icon's 20 x 16.
    EXPECT_FLOAT_EQ(column->getChildren()[1]->getChildByTag(kRowIconTag)->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(column->getChildren()[0]->getChildByTag(kRowIconTag)->getScaleX(), 1.f);
    EXPECT_EQ(alignmentOf(column->getChildren()[0]), engine::TextHAlignment::LEFT);
    EXPECT_EQ(createListLabelResPack({})->getContentSize(), Size(0, 0));
}

TEST_F(LabelFactoriesTest, ItemKeys) {
    const struct {
        int type, level;
        bool byType;
        const char* key;
    } cases[] = {
        {9, 3, false, "ITEM_9_3"},
        {12, 1, true, "ITEM_12"},
        {0, 1, false, "g1"},
        {0, 4, true, "g4"},
    };
    for (const auto& c : cases) {
        DataInventoryItem item;
        item.type = c.type;
        item.level = c.level;
        EXPECT_EQ(item.getType(c.byType), c.key) << c.type << "/" << c.level << "/" << c.byType;
    }
}

TEST_F(LabelFactoriesTest, StackingGrowsTheColumn) {
    const struct {
        const char* name;
        bool right;
        Size column, row;
        Vec2 placed, anchor;
        Size grown;
    } cases[] = {
        {"centred on a wider column", false, Size(50, 30), Size(40, 10), Vec2(0, 35), Vec2(0.5f, 0.5f), Size(50, 40)},
        {"a wider row widens it", false, Size(10, 30), Size(40, 10), Vec2(0, 35), Vec2(0.5f, 0.5f), Size(40, 40)},
        {"right edges", true, Size(0, 0), Size(40, 16), Vec2(0, 8), Vec2(1, 0.5f), Size(40, 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* column = engine::Node::create();
        column->setContentSize(c.column);
        engine::Sprite* row = engine::Sprite::create();
        row->setContentSize(c.row);
        c.right ? addLabelRight(column, row) : addLabel(column, row);
        EXPECT_EQ(row->getParent(), column);
        EXPECT_EQ(row->getPosition(), c.placed);
        EXPECT_EQ(row->getAnchorPoint(), c.anchor);
        EXPECT_EQ(column->getContentSize(), c.grown);
    }
    addLabel(nullptr, engine::Sprite::create());
    addLabelRight(engine::Node::create(), nullptr);
}

} // namespace
