#pragma once
// What the goat event's windows share: a goat's level line, a button's enabling by name, and a
// visit of another player's city behind the clouds.
#include "engine/base/Ref.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

#include <string>

namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}
class ActionMenu;

// A table row holding one copy of a layout's row template.
class GoatRowCell : public engine::TableViewCell {
public:
    CustomExt::UIWidget* getRow() const { return row; }

protected:
    template <class T> static T* make(const char* file, const char* rowName) {
        auto* cell = new T();
        if (!cell->init()) {
            delete cell;
            return nullptr;
        }
        cell->autorelease();
        cell->row = table_rows::adoptRow(cell, file, rowName, false, rowName);
        return cell;
    }
    CustomExt::UIWidget* row = nullptr;
};

namespace goat_screens {

// "Goat Level 2", from the localised "GOA" and "LEVEL".
std::string levelText(int level);
// The button hosted by that widget enabled or not; false when there is none.
bool enableButton(CustomExt::UIWidget* root, const char* name, bool enabled);
// The sprite frame of that name on the image widget.
void showFrame(CustomExt::UIWidget* root, const char* name, const std::string& frame);
// A button of a face picture (a plain box when the pack lacks it), named `name`.
fr::Button* faceButton(const char* frame, const char* name);
// A menu button labelled with the localised key and named by it, in that slot, calling `handler`.
fr::Button* addMenuButton(ActionMenu* menu, const char* key, int slot, engine::Ref* target,
                          engine::SEL_ControlHandler handler);
// The clouds close, then that player's city is asked for (at once without clouds).
void visitPlayer(int userId);

} // namespace goat_screens
