#pragma once
// What the war's panels and windows share: a clan's emblem in a widget, a text with its "@num"
// filled, and a table's row cell that keeps its row widget.
#include "engine/nodes/TableView.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

namespace war_parts {

constexpr const char* kSmallEmblems = "tarn_gui/NewProject/clan/small_avatar/";
constexpr const char* kBigEmblems = "tarn_gui/NewProject/clan/big_avatar/";
constexpr int kEmblemTag = 141;

// The emblem's picture of that folder at the centre of the widget, in place of the one before.
void putEmblem(CustomExt::UIWidget* holder, const char* folder, int emblem);
// The key's text with its "@num" replaced by n.
std::string withNumber(const std::string& key, int n);

// A cell holding one copy of a row layout's widget, in a layer tagged 141 at its centre.
class RowCell : public engine::TableViewCell {
public:
    static constexpr int kRowTag = 141;
    // The table's cell for reuse, else a new one with the row `rowName` of `file`; `made` tells
    // which. Null when the cell cannot be made.
    static RowCell* take(engine::TableView* table, const char* file, const char* rowName, const char* who,
                         bool* made = nullptr);
    // The row of the cell shown at that index, or null.
    static CustomExt::UIWidget* rowAt(const engine::TableView* table, int idx);
    CustomExt::UIWidget* row = nullptr;
};

} // namespace war_parts
