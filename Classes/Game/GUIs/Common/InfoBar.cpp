/*
 * Builds rows of an amount with its icon to the right, and stacks them into columns. The list
 * functions describe their rows as ColumnRow records in bottom-to-top order; buildColumn drops the
 * amounts that are not positive, has createLabelBMWithType make each row and passes it to addLabel
 * or addLabelRight. The holder's content size is the running state: its height tells where the
 * next row goes, so nothing else may resize a holder while it is being filled. Item lists skip the
 * records and use the icon-fitting overload directly. The width and alignment arguments of the
 * list functions are ignored; each row carries its own.
 */
#include "Game/GUIs/Common/InfoBar.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace {

using engine::Size;
using engine::TextHAlignment;
using engine::Vec2;

// The item icons never shrink below half nor grow beyond their own size.
constexpr float kMinItemIconScale = 0.5f;
constexpr float kMaxItemIconScale = 1.0f;
constexpr float kSmallCoinIconScale = 0.5f;
constexpr float kUraniumWrapWidth = 100.f;
// Equals the default width in the header's declarations.
constexpr float kNoWrap = -1.f;

// The key goes in place of the first "%s"; a format without one is the frame name itself.
std::string frameName(const std::string& format, const std::string& key) {
    std::string name = format;
    const std::string::size_type at = name.find("%s");
    // Plain text replacement of two characters, not printf formatting: "kho_do/%s.png" with key
    // "wood" gives "kho_do/wood.png", and any later "%s" stays as it is.
    if (at != std::string::npos) name.replace(at, 2, key);
    return name;
}

// A label that could not be made counts as width 0, which puts the icon at the row's left edge.
float widthOf(const LabelBM* label) { return label ? label->getWidth() : 0.f; }

// One row of a column: what it shows and how its amount is written.
struct ColumnRow {
    // The strings are not owned. That holds because rows are built from literals; a pointer into a
    // temporary std::string would dangle before buildColumn reads it.
    const char* key;
    int amount;
    const char* colourKey;
    const char* format;
    TextHAlignment alignment;
    float width;
    // Combined with the caller's `coloured`: the amount is coloured only when both are true.
    bool colourable;
    float iconScale;
};

// The common case: centred, unwrapped, colourable, icon at full size. Callers that need something
// else change single fields afterwards.
ColumnRow resourceRow(const char* key, int amount, const char* colourKey, const char* format = kSmallIconFormat) {
    return ColumnRow{key, amount, colourKey, format, TextHAlignment::CENTER, kNoWrap, true, 1.f};
}

// Rows of positive amounts only, stacked from the bottom in the given order.
template <typename Holder>
Holder* buildColumn(Holder* holder, const std::vector<ColumnRow>& rows, FontType font, bool coloured, bool right) {
    for (const ColumnRow& r : rows) {
        // Gold 100, elixir 0, dark elixir 50 gives two rows, the second directly on the first with
        // no gap. If no amount is positive, the result is an empty holder, not nullptr.
        if (r.amount <= 0) continue;
        engine::Sprite* row = createLabelBMWithType(r.key, r.amount, r.colourKey, font, coloured && r.colourable,
                                                    r.width, r.alignment, r.format);
        // The icon is scaled after the row was measured, so the row keeps the size of the unscaled
        // icon and the column's spacing does not change.
        if (r.iconScale != 1.f) {
            if (engine::Node* icon = row->getChildByTag(kRowIconTag)) icon->setScale(r.iconScale);
        }
        if (right)
            addLabelRight(holder, row);
        else
            addLabel(holder, row);
    }
    holder->setAnchorPoint(Vec2(0, 0.5f));
    return holder;
}

std::vector<ColumnRow> mainRows(int gold, int elixir, int darkElixir, int g) {
    return {resourceRow("Gold_ProductionRate_Icon", gold, "gold"),
            resourceRow("Elixir_ProductionRate_Icon", elixir, "elixir"),
            resourceRow("DarkElixir_ProductionRate_Icon", darkElixir, "darkElixir"), resourceRow("2", g, "coin")};
}

std::vector<ColumnRow> smallRows(int gold, int elixir, int darkElixir, int g) {
    std::vector<ColumnRow> rows = {resourceRow("gold", gold, "gold"), resourceRow("elixir", elixir, "elixir"),
                                   resourceRow("dElixir", darkElixir, "darkElixir"), resourceRow("2", g, "coin")};
    // Relies on the coin row being the last in the list; a row appended above this line would be
    // shrunk instead.
    rows.back().iconScale = kSmallCoinIconScale;
    return rows;
}

ColumnRow uraniumRow(const char* key, const char* format, int uranium) {
    ColumnRow row = resourceRow(key, uranium, "uranium", format);
    row.alignment = TextHAlignment::LEFT;
    return row;
}

} // namespace

engine::Sprite* createLabelBMWithType(const std::string& key, int amount, const std::string& colourKey, FontType font,
                                      bool coloured, float width, TextHAlignment alignment, const std::string& format) {
    engine::Sprite* holder = engine::Sprite::create();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName(format, key));
    // Without the frame the icon counts as 0 x 0: the row then shows the amount alone and adds no
    // height to a column.
    const Size iconSize = icon ? icon->getContentSize() : Size();
    LabelBM* label = LabelBM::create(Utility::standardNumber(amount), font, width, alignment);
    const float labelWidth = widthOf(label);
    if (label) {
        // Anchored at its right edge, the label fills x from 0 to labelWidth and the icon begins
        // where it ends. A label 60 wide with an icon of 40 x 30 puts the label's right edge at
        // 60, the icon's centre at 80, both at y 15, in a row of 100 x 30.
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setPosition(Vec2(labelWidth, iconSize.height / 2));
        if (coloured) label->setColor(Utility::getColorMoney(colourKey, amount));
        holder->addChild(label, 0, kRowLabelTag);
    }
    if (icon) {
        icon->setPosition(Vec2(labelWidth + iconSize.width / 2, iconSize.height / 2));
        holder->addChild(icon, 0, kRowIconTag);
    }
    holder->setContentSize(Size(labelWidth + iconSize.width, iconSize.height));
    return holder;
}

// The colour key and the colour flag are unnamed here and have no effect: this row's amount keeps
// the font's own colour.
engine::Sprite* createLabelBMWithType(const std::string& key, int amount, const std::string&, FontType font, bool,
                                      float width, TextHAlignment alignment, const std::string& format,
                                      const Size& maxIconSize) {
    engine::Sprite* holder = engine::Sprite::create();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName(format, key));
    Size box;
    if (icon) {
        const Size iconSize = icon->getContentSize();
        // A picture without area cannot be fitted: it keeps its own (empty) size.
        float fit = 1.f;
        // The smaller ratio wins, so the whole picture fits and keeps its proportions: 80 x 50 in
        // a limit of 40 x 40 gives min(0.5, 0.8) = 0.5 and a box of 40 x 25.
        if (iconSize.width > 0 && iconSize.height > 0)
            fit = std::min(maxIconSize.width / iconSize.width, maxIconSize.height / iconSize.height);
        box = Size(fit * iconSize.width, fit * iconSize.height);
        // Only the drawn scale is clamped, not the box: a 20 x 20 picture in a limit of 40 x 40
        // has fit 2 and a box of 40 x 40, but is drawn at scale 1 in the middle of it.
        icon->setScale(std::min(std::max(fit, kMinItemIconScale), kMaxItemIconScale));
    }
    LabelBM* label = LabelBM::create(std::to_string(amount) + "x", font, width, alignment);
    const float labelWidth = widthOf(label);
    if (label) {
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setPosition(Vec2(labelWidth, box.height / 2));
        holder->addChild(label, 0, kRowLabelTag);
    }
    if (icon) {
        icon->setPosition(Vec2(labelWidth + box.width / 2, box.height / 2));
        holder->addChild(icon, 0, kRowIconTag);
    }
    // Label and icon are centred on the box's height, so the extra height lies above them and
    // becomes the gap to the next row.
    holder->setContentSize(Size(box.width + labelWidth, box.height + BORDER_SIZE / 2));
    return holder;
}

void addLabel(engine::Node* parent, engine::Node* row) {
    if (!parent || !row) return;
    const Size column = parent->getContentSize();
    const Size size = row->getContentSize();
    // Expects the row's vertical anchor to be its middle. On a column 30 high, a row 20 high is
    // centred at y 40 and the column grows to 50.
    row->setPosition(Vec2(0, column.height + size.height / 2));
    parent->addChild(row);
    // The width is that of the widest row, not a right edge: rows centred on x = 0 reach half
    // their width to the left.
    parent->setContentSize(Size(std::max(column.width, size.width), column.height + size.height));
}

void addLabelRight(engine::Node* parent, engine::Node* row) {
    if (!row) return;
    // addLabel sets the position but leaves the anchor alone, so this is enough to line up the
    // right edges.
    row->setAnchorPoint(Vec2(1, 0.5f));
    addLabel(parent, row);
}

engine::Node* createListLabelRes(int gold, int elixir, int darkElixir, int g, FontType font, bool coloured, float,
                                 TextHAlignment) {
    return buildColumn(engine::Node::create(), mainRows(gold, elixir, darkElixir, g), font, coloured, false);
}

engine::Node* createListLabelRes(int gold, int elixir, int darkElixir, int g, int uranium, FontType font, bool coloured,
                                 float, TextHAlignment) {
    std::vector<ColumnRow> rows = mainRows(gold, elixir, darkElixir, g);
    // Appended last, so uranium ends up on top. The key is already a full frame name, hence the
    // bare "%s".
    rows.push_back(uraniumRow(kUraniumIconFrame, "%s", uranium));
    return buildColumn(engine::Node::create(), rows, font, coloured, false);
}

engine::Node* createListLabelResRight(int gold, int elixir, int darkElixir, int g, FontType font, bool coloured, float,
                                      TextHAlignment) {
    std::vector<ColumnRow> rows = mainRows(gold, elixir, darkElixir, g);
    // Rows are stacked in list order, so reversing the list turns the column over.
    std::reverse(rows.begin(), rows.end());
    return buildColumn(engine::Node::create(), rows, font, coloured, true);
}

engine::Sprite* createListLabelResSmall(int gold, int elixir, int darkElixir, int g, FontType font, bool coloured,
                                        float, TextHAlignment) {
    return buildColumn(engine::Sprite::create(), smallRows(gold, elixir, darkElixir, g), font, coloured, false);
}

engine::Sprite* createListLabelResSmall(int gold, int elixir, int darkElixir, int g, int uranium, FontType font,
                                        bool coloured, float, TextHAlignment) {
    std::vector<ColumnRow> rows = smallRows(gold, elixir, darkElixir, g);
    // Unlike the full-size column, the key goes through the small-icon format, giving
    // "upgrade_building_gui/small/ic_uranium_small.png".
    rows.push_back(uraniumRow("ic_uranium_small", kSmallIconFormat, uranium));
    return buildColumn(engine::Sprite::create(), rows, font, coloured, false);
}

engine::Sprite* createListLabelUranium(int uranium, FontType font, bool, float, TextHAlignment) {
    ColumnRow row = resourceRow(kUraniumIconFrame, uranium, "uranium", "%s");
    // Long amounts wrap at this width; the other rows have no wrap width.
    row.width = kUraniumWrapWidth;
    row.colourable = false;
    return buildColumn(engine::Sprite::create(), {row}, font, false, false);
}

engine::Node* createListLabelResPack(const std::vector<DataInventoryItem>& items, FontType font, bool, float,
                                     TextHAlignment) {
    engine::Node* holder = engine::Node::create();
    // Every item icon is fitted into the size of the gold icon.
    Size maxIconSize;
    // Made only to be measured; it is never added to a node.
    if (engine::Sprite* reference =
            engine::Sprite::createWithSpriteFrameName(frameName(kSmallIconFormat, "Gold_ProductionRate_Icon")))
        maxIconSize = reference->getContentSize();
    // Walked backwards because stacking starts at the bottom: of A, B, C, the row of C is placed
    // first and A ends on top. Counts are not filtered, so an item with count 0 still gets a row
    // "0x".
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        addLabel(holder, createLabelBMWithType(it->getType(false), it->count, "", font, false, kNoWrap,
                                               TextHAlignment::LEFT, kItemIconFormat, maxIconSize));
    }
    // Anchored at the bottom left, while the resource columns are anchored at mid-height.
    holder->setAnchorPoint(Vec2(0, 0));
    return holder;
}
