#include "Game/GUIs/Login/LoginGui.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/PlatformGameHooks.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/RegisterGui.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/LumomeOAuth.h"
#include "Game/Network/TokenMgr.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <cstdlib>

namespace {
LoginGui* s_instance = nullptr;
constexpr int kPreloadScreenId = 1;
} // namespace

LoginGui* LoginGui::create() { return engine::create<LoginGui>(); }

LoginGui* LoginGui::getInstance() {
    if (!s_instance) {
        s_instance = create();
        s_instance->retain();
    }
    return s_instance;
}

LoginGui* LoginGui::getCurInstance() { return s_instance; }

void LoginGui::destroyInstance() {
    if (!s_instance) return;
    LoginGui* d = s_instance;
    s_instance = nullptr;
    d->closeDialog();
    d->release();
}

bool LoginGui::init() {
    if (!LoginDialogBase::init()) return false;
    setName("LoginGui");
    return true;
}

void LoginGui::startDialog() {
    account = engine::UserDefault::getInstance()->getStringForKey("lvx_username", "");
    password.clear();
    LoginDialogBase::startDialog();
}

void LoginGui::onButtonClick(engine::Ref*, int tag) {
    engine::RefPtr<LoginGui> keep(this);
    const bool onPreload = fr::GuiMgr::shared()->getCurrentScreenId() == kPreloadScreenId;
    switch (tag) {
    case 0:
        closeDialog();
        if (onPreload) LoginErrorGui::getInstance()->startDialog();
        break;
    case 1:
        closeDialog();
        if (onPreload) LoginErrorGui::getInstance()->startDialog();
        // Elsewhere the settings dialog comes back; it is not built yet.
        break;
    case 2:
        if (AUTO_LOGIN)
            loginLumoMe(account, password);
        else
            loginLocal(account);
        break;
    case 3:
        closeDialog();
        RegisterGui::getInstance()->startDialog();
        break;
    default:
        break;
    }
}

void LoginGui::loginLumoMe(const std::string& userName, const std::string& secret) {
    if (userName.empty()) {
        displayErrorRegister(1);
        return;
    }
    if (secret.empty()) {
        displayErrorRegister(2);
        return;
    }
    if (PlatformGameHooks::showWaitingGui) PlatformGameHooks::showWaitingGui();
    LumomeOAuth::create()->onLogin(userName.c_str(), secret.c_str());
}

void LoginGui::loginLocal(const std::string& text) {
    TokenMgr::getInstance()->setSocial(5);
    GameDataMgr::uId = std::atoi(text.c_str());
    CityMgr::getInstance()->resetGame();
}

void LoginGui::loginError(int code) { displayErrorRegister(code); }

void LoginGui::displayErrorRegister(int code) { showError("LOGIN_GUI_ERROR_", code); }
