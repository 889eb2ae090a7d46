#pragma once
// The labelled bars of the information screens, and the amount-and-icon rows and columns used
// for prices and rewards.
#include "Engine/GUI/framework/control/FontType.h"
#include "engine/base/Types.h"
#include "engine/labels/TextAlignment.h"
#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}
class LabelBM;
class Progressbar;
struct DataInventoryItem;

// A labelled bar: an optional icon, then a bar carrying a title above it and a value on it,
// laid out left to right.
class InfoBar : public engine::Sprite {
public:
    static constexpr const char* kDefaultFormat = "%d";

    static InfoBar* create();
    ~InfoBar() override;

    void setHeight(float h);
    // Appends `node` on the right, `gap` after the items before it.
    void AddItem(engine::Node* node, float gap);
    void updateSize(engine::Node* node, float gap);
    void addIcon(engine::Sprite* sprite, float gap);
    // Keeps the bar (one reference) and gives it its value and title labels.
    void addBar(Progressbar* bar, float percent, float gap, FontType titleFont, FontType valueFont);
    void setFromLeft(bool b);

    void setValue(int v);
    void setValue(const std::string& text);
    // `format`: printf-style with at most one integer conversion, applied to the stored value.
    void setValueText(const std::string& format);
    void setTitle(int v);
    void setTitle(const std::string& text);
    void setTitleText(const std::string& format);
    // Clamped to 0..100.
    void setPercent(float p);
    void setValueWithAnimation(int v, float seconds);

    Progressbar* getBar() const { return bar; }
    engine::Sprite* getIcon() const { return icon; }
    LabelBM* getValueLabel() const { return valueLabel; }
    LabelBM* getTitleLabel() const { return titleLabel; }
    int getValue() const { return value; }
    float getPercent() const { return percent; }
    bool isFromLeft() const { return fromLeft; }
    const std::string& getValueFormat() const { return valueFormat; }
    const std::string& getTitleFormat() const { return titleFormat; }

    // `format` applied to `v`: "%d"-style conversions (flags and width allowed) and "%%"; any
    // other '%' is kept as it is, so a bad format never reads a missing argument.
    static std::string formatInt(const std::string& format, int v);

    std::string typeName() const override { return "InfoBar"; }
    void describe(std::string& out) const override;

protected:
    InfoBar() = default;

    Progressbar* bar = nullptr;
    engine::Sprite* icon = nullptr;
    LabelBM* valueLabel = nullptr;
    LabelBM* titleLabel = nullptr;
    int value = 0;
    float percent = 0;
    bool fromLeft = false;
    std::string valueFormat = kDefaultFormat;
    std::string titleFormat = kDefaultFormat;
};

// Bar factories. The title is the localised key, ": " and the numbers.
// One bar at value / max, titled "name: value<unit>/max".
InfoBar* createInfoBarWithType(const std::string& key, float value, float max, const std::string& unit);
// The next level's part beyond the current one, titled "name: current + (next - current)".
InfoBar* createInfoBarWithType(const std::string& key, float current, float max, float next);
// One bar titled "name: value", then " text" in `colour`.
InfoBar* createInfoBarNoMaxValue(const std::string& key, float value, float max, const std::string& text,
                                 const engine::Color3B& colour);
// A clan figure: icon "god_clan/<key>.png", numbers shortened to millions.
InfoBar* createInfoBarUpgradeClan(const std::string& key, float current, float max, int next);
InfoBar* createInfoBarWithoutIcon(const std::string& key, float value, float max, const std::string& text,
                                  const engine::Color3B& colour);
InfoBar* createInfoBarWithoutIcon(const std::string& key, float current, float max, float next, const std::string& text,
                                  const engine::Color3B& colour);

// Icon frames of the rows: the key is put in place of "%s".
constexpr const char* kSmallIconFormat = "upgrade_building_gui/small/%s.png";
constexpr const char* kItemIconFormat = "kho_do/%s.png";
constexpr const char* kUraniumIconFrame = "uranium_icon.png";
// Children of a row.
constexpr int kRowLabelTag = 1;
constexpr int kRowIconTag = 2;

// One row: the amount (right-aligned on the icon's left) and the icon. With `coloured` the amount
// shows whether the player can pay it in `colourKey`.
engine::Sprite* createLabelBMWithType(const std::string& key, int amount, const std::string& colourKey,
                                      FontType font = FONT_TYPE_2, bool coloured = false, float width = -1.f,
                                      engine::TextHAlignment alignment = engine::TextHAlignment::CENTER,
                                      const std::string& format = kSmallIconFormat);
// One row of a count ("3x") and an icon fitted into `maxIconSize` (its scale kept in 0.5..1).
engine::Sprite* createLabelBMWithType(const std::string& key, int amount, const std::string& colourKey, FontType font,
                                      bool coloured, float width, engine::TextHAlignment alignment,
                                      const std::string& format, const engine::Size& maxIconSize);

// Stack `row` on top of the column `parent`, centred on x = 0 / right edge on x = 0.
void addLabel(engine::Node* parent, engine::Node* row);
void addLabelRight(engine::Node* parent, engine::Node* row);
// Stack `bar` on top of the information screen's bar column `holder`, `gap` above the one below,
// right edges aligned; the holder grows to hold it (its width is the first bar's).
void stackInfoBar(engine::Node* holder, engine::Node* bar, float gap);

// Columns of the positive amounts, bottom to top: gold, elixir, dark elixir, G (then uranium).
engine::Node* createListLabelRes(int gold, int elixir, int darkElixir, int g, FontType font = FONT_TYPE_2,
                                 bool coloured = false, float width = -1.f,
                                 engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
engine::Node* createListLabelRes(int gold, int elixir, int darkElixir, int g, int uranium, FontType font = FONT_TYPE_2,
                                 bool coloured = false, float width = -1.f,
                                 engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
// Bottom to top: G, dark elixir, elixir, gold; right edges lined up on x = 0.
engine::Node* createListLabelResRight(int gold, int elixir, int darkElixir, int g, FontType font = FONT_TYPE_2,
                                      bool coloured = false, float width = -1.f,
                                      engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
// With the small icons.
engine::Sprite* createListLabelResSmall(int gold, int elixir, int darkElixir, int g, FontType font = FONT_TYPE_2,
                                        bool coloured = false, float width = -1.f,
                                        engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
engine::Sprite* createListLabelResSmall(int gold, int elixir, int darkElixir, int g, int uranium,
                                        FontType font = FONT_TYPE_2, bool coloured = false, float width = -1.f,
                                        engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
engine::Sprite* createListLabelUranium(int uranium, FontType font = FONT_TYPE_2, bool coloured = false,
                                       float width = -1.f,
                                       engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
// One count-and-icon row per item, the last item at the bottom.
engine::Node* createListLabelResPack(const std::vector<DataInventoryItem>& items, FontType font = FONT_TYPE_2,
                                     bool coloured = false, float width = -1.f,
                                     engine::TextHAlignment alignment = engine::TextHAlignment::CENTER);
