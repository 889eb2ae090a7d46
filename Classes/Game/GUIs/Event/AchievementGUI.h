#pragma once
// The achievement window. It keeps the texts of the language it was built in, so a language
// switch destroys it and the next opening builds it again.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class AchievementGUI : public BasePopupDialog, public DialogInstance<AchievementGUI> {
public:
    static AchievementGUI* create() { return createDialog<AchievementGUI>(); }
    std::string typeName() const override { return "AchievementGUI"; }
};
