#pragma once
// The items of the G shop's grids (store, card and SMS lists): one "SmsItemNew.json" each, its
// amounts drawn as bitmap labels where the layout's controls stand, placed in rows of three.
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}
namespace engine {
class Node;
}

namespace payment_grid {

constexpr const char* kItemLayout = "tarn_gui/NewProject/SmsItemNew.json";
constexpr int kColumns = 3;
constexpr int kGridTag = 141;
// The names of the drawn labels, for whoever reads an item back.
constexpr const char* kGLabel = "label_g";
constexpr const char* kPriceLabel = "label_price";
constexpr const char* kBonusLabel = "label_bonus";

struct ItemText {
    std::string g;
    std::string price;
    std::string icon;  // a sprite frame
    std::string bonus; // empty: no badge
};

// One item; its frame "bgImage" is a button with `tag`, named `name`, calling `handler` on
// `target`. Null when the layout cannot be read.
CustomExt::UIWidget* makeItem(const ItemText& text, engine::Ref* target, engine::SEL_ControlHandler handler, int tag,
                              const std::string& name);
// The items in rows of three, `rows` rows high (the first row at the top), widened with its
// items and scaled down to `maxWidth` when wider.
engine::Node* grid(const std::vector<CustomExt::UIWidget*>& items, int rows, float maxWidth);
// The grid (tag 141) in place of the panel's earlier one.
void replaceContent(CustomExt::UIWidget* panel, engine::Node* content);
// The widest grid on this screen (550, or 275 on a small one).
float maxGridWidth(float wide, float small);
// What an item shows, read back from its labels.
ItemText shownText(CustomExt::UIWidget* item);

} // namespace payment_grid
