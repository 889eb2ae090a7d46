#include "Game/GameHooks.h"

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
}
