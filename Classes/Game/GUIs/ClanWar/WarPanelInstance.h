#pragma once
// What the war map's panels share: their buttons wired from one table, and the dialogs'
// one-instance pattern under the names the war code calls.
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <initializer_list>

struct WarPanelButton {
    const char* name;
    int tag;
    engine::SEL_ControlHandler handler;
};

// Each button of the table the layout has calls its handler on `target`.
inline void wireWarPanelButtons(CustomExt::UIWidget* root, engine::Ref* target,
                                std::initializer_list<WarPanelButton> buttons) {
    for (const WarPanelButton& b : buttons)
        if (layout_widgets::find(root, b.name)) clan_page::wire(root, b.name, target, b.handler, b.tag);
}

template <class T> class WarPanelInstance : public DialogInstance<T> {
public:
    static T* getinstance() { return DialogInstance<T>::getInstance(); }
    static void destroy() { DialogInstance<T>::destroyInstance(); }
};
