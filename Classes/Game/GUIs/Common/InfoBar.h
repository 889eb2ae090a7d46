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
struct DataInventoryItem;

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
