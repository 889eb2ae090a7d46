#include "Game/GUIs/Event/GodInfoGUI.h"

#include "engine/base/Log.h"

void GodInfoGUI::startDialog(const std::string& shownCode, int heroLevel, bool upgrade) {
    if (shownCode.empty()) {
        engine::log("GodInfoGUI: no hero or god to show");
        return;
    }
    code = shownCode;
    shownLevel = heroLevel;
    upgradeMode = upgrade;
    BasePopupDialog::startDialog();
}
