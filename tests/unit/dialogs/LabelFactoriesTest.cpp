// The amount-and-icon rows and their columns.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/InfoBar.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

class LabelFactoriesTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        sheet = engine::Texture2D::create("label_factories", 64, 64);
        for (const char* key :
             {"Gold_ProductionRate_Icon", "Elixir_ProductionRate_Icon", "DarkElixir_ProductionRate_Icon", "2"})
            addFrame(std::string("upgrade_building_gui/small/") + key + ".png", Size(20, 16));
    }
    void addFrame(const std::string& name, const Size& size) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, size.width, size.height), false, Vec2(), size), name);
    }
    static std::string iconOf(engine::Node* row) {
        auto* icon = dynamic_cast<engine::Sprite*>(row->getChildByTag(kRowIconTag));
        return icon ? icon->getShownFrameName() : "<none>";
    }
    static std::string textOf(engine::Node* row) {
        auto* label = dynamic_cast<LabelBM*>(row->getChildByTag(kRowLabelTag));
        return label ? label->getString() : "<none>";
    }
    engine::Texture2D* sheet = nullptr;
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

} // namespace
