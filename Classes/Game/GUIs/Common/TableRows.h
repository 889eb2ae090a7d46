#pragma once
// The table rows built from a layout's "slot_0": the row moved into a UI layer of the cell, the
// cell made with its buttons wired, and the cell size from the row's frame picture.
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

namespace table_rows {

// A table of rows of one size that is its own data source and delegate: a touch on a row and a
// scroll do nothing by themselves (the rows' buttons act).
class RowsTable : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize; }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    engine::Size cellSize;
};

// The "slot_0" of the layout (the whole tree without one) at (0, 0) of a UI layer added to
// `cell`; the layer at the row's half size when `centred`. Null, logged for `who`, when the
// layout cannot be read.
CustomExt::UIWidget* adoptRow(engine::Node* cell, const char* file, bool centred, const char* who);
// The same for the layout's widget `rowName`, its layer tagged `layerTag`.
CustomExt::UIWidget* adoptRow(engine::Node* cell, const char* file, const char* rowName, bool centred, const char* who,
                              int layerTag = 0);

// The frame's size, else the layout's row of that name, else `fallback`; BORDER_SIZE taller.
engine::Size cellSize(const char* picture, const char* file, const engine::Size& fallback,
                      const char* rowName = "slot_0");
// The same (a null picture: no frame), `extraHeight` taller.
engine::Size cellSize(const char* picture, const char* file, const engine::Size& fallback, const char* rowName,
                      float extraHeight);

// The loading bar of that name at or under `scope` at the percent, when there is one.
void setBar(CustomExt::UIWidget* scope, const char* name, int percent);

// progress x 100 / target in whole percent, 0 to 100 (100 for a target of 0 or less).
int percentOf(int progress, int target);

// A cell of class T with its row built by createSlot(args...) (a target and handler for the
// rows with buttons, nothing for the others), or null.
template <class T, class... Args> T* createCell(Args... args) {
    auto* cell = new T();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->createSlot(args...);
    return cell;
}

// Takes the child at `tag` off `parent`, when both are there; quiet without one (the engine's
// own removal logs a missing child, and a row refilled has none the first time).
void removeTagged(engine::Node* parent, int tag);

} // namespace table_rows
