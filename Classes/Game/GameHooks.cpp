/*
 * Installs the game's providers, then lets the server error messages trigger the token manager's
 * automatic login.
 */
#include "Game/GameHooks.h"

#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/Login/TokenMgr.h"

void installGameHooks() {
    installGameProviders();
    ServerErrorMessages::presenter().autoLogin = [] { TokenMgr::getInstance()->autoLogin(); };
}
