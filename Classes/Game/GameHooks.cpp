#include "Game/GameHooks.h"

#include "Engine/Utility/PlatformGameHooks.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/MessageBoxHooks.h"
#include "engine/Actions.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/Login/TokenMgr.h"

void installGameHooks() {
    PlatformGameHooks::needLog = [] { return NEED_LOG; };
    ServerErrorMessages::presenter().autoLogin = [] { TokenMgr::getInstance()->autoLogin(); };
    PlatformGameHooks::tokenResponseAccessToken = [](const std::string& token, int error) {
        TokenMgr::getInstance()->responseAccessToken(token, error);
    };
    PlatformGameHooks::tokenSetAccountName = [](const std::string& name) {
        TokenMgr::getInstance()->setAccountName(name);
    };
    PlatformGameHooks::tokenSetReferrer = [](const std::string& value) { TokenMgr::getInstance()->setReferrer(value); };
    PlatformGameHooks::showWaitingGui = [] {
        if (WaitingGUI* overlay = WaitingGUI::getinstance()) overlay->show();
    };
    PlatformGameHooks::hideWaitingGui = [] {
        if (WaitingGUI* overlay = WaitingGUI::getCurInstance()) overlay->hide();
    };
    MessageBoxHooks::show = [](const MessageBoxRequest& request) {
        // Texts come localised already; the box passes texts that are no keys through unchanged.
        engine::CallFunc* onAccept = request.accept ? engine::CallFunc::create(request.accept) : nullptr;
        CustomDialog::startDialog(nullptr, onAccept, request.title, request.text, true);
        CustomDialog* box = CustomDialog::getCurInstance();
        if (!box) return;
        if (request.onlyAccept) box->showOnlyAcceptButton();
        if (!request.acceptLabel.empty()) box->setAcceptLabel(request.acceptLabel);
    };
    MessageBoxHooks::isRunning = [] {
        CustomDialog* box = CustomDialog::getCurInstance();
        return box && box->isRunning();
    };
}
