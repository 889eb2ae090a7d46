#include "Game/GUIs/Login/LoginDialogBase.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/MessageBoxHooks.h"
#include "engine/Log.h"

void LoginDialogBase::startDialog() {
    fr::Screen* screen = fr::GuiMgr::shared()->getCurrentScreen();
    if (!screen) return;
    if (getParent() != screen) {
        if (getParent()) removeFromParentAndCleanup(false);
        screen->addChild(this, 10000);
    }
    engine::log("dialog: %s", typeName().c_str());
}

void LoginDialogBase::closeDialog() {
    if (getParent()) removeFromParentAndCleanup(false);
}

void LoginDialogBase::showError(const std::string& textKey, int code) {
    if (code == 0) return;
    MessageBoxRequest box;
    box.title = localizedText("thongbao");
    box.text = localizedText(textKey + std::to_string(code));
    box.acceptLabel = localizedText("BACK");
    MessageBoxHooks::showMessageBox(box);
}
