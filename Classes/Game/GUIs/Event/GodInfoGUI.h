#pragma once
// The hero and god information window: a hero's or god's figures at a level, and for the king
// and the queen also their altar's upgrade window. Only what the altars open it with so far: the
// code, the level and the mode it shows.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

class GodInfoGUI : public BasePopupDialog, public DialogInstance<GodInfoGUI> {
public:
    static GodInfoGUI* create() { return createDialog<GodInfoGUI>(); }
    std::string typeName() const override { return "GodInfoGUI"; }

    using BasePopupDialog::startDialog;
    // Opens on `code` at `heroLevel`; `upgradeMode` shows it as the altar's upgrade window.
    virtual void startDialog(const std::string& code, int heroLevel, bool upgradeMode);

    const std::string& getCode() const { return code; }
    int getLevel() const { return shownLevel; }
    bool isUpgradeMode() const { return upgradeMode; }

private:
    std::string code;
    int shownLevel = 0;
    bool upgradeMode = false;
};
