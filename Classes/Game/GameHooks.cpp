#include "Game/GameHooks.h"

#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/MessageBoxHooks.h"
#include "engine/Actions.h"
#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/CmdSendLogin.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/ServerSessionHooks.h"
#include "Game/Network/Login/TokenMgr.h"

void installGameHooks() {
    installGameProviders();
    ServerSessionHooks::launchServerIp = [] { return SERVER_IP; };
    ServerSessionHooks::launchServerPort = [] { return SERVER_PORT; };
    ServerSessionHooks::tokenAutoLogin = [] { TokenMgr::getInstance()->autoLogin(); };
    ServerSessionHooks::makeLoginRequest = [](const std::string& sessionKey) -> CPacket* {
        auto* packet = new CmdSendLogin();
        packet->putData(sessionKey, SOURCE_CLIENT, 0);
        return packet;
    };
    ServerErrorMessages::presenter().autoLogin = [] { TokenMgr::getInstance()->autoLogin(); };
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
