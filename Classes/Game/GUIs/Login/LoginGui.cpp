/*
 * Takes a user name and password and hands them to one of two log-in routes, chosen by AUTO_LOGIN.
 * The portal route checks for empty fields, shows the waiting overlay and passes both values to
 * LumomeOAuth; the local route turns the name into a user id and resets the game. Input errors and
 * errors passed to loginError end in the same message box. Closing or going back returns to the
 * account choice only on the preload screen.
 */
#include "Game/GUIs/Login/LoginGui.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/RegisterGui.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/LumomeOAuth.h"
#include "Game/Network/Login/TokenMgr.h"
#include "engine/nodes/EditBox.h"
#include "engine/files/UserDefault.h"

#include <cstdlib>

namespace {
constexpr int kPreloadScreenId = 1;
}

bool LoginGui::init() {
    if (!BasePopupDialog::init() || !buildLayout(kLayoutFile)) return false;
    setName("LoginGui");
    setLabel("title", "LOGIN");
    setLabel("title_buttonLogin", "LOGIN");
    setLabel("title_username", "ACCOUNT");
    setLabel("title_password", "PASSWORD");
    setLabel("title_buttonRegister", "REGISTER");
    wireButton("buttonClose", 0);
    wireButton("buttonBack", 1);
    wireButton("buttonLogin", 2);
    wireButton("buttonRegister", 3);
    accountBox = makeEditBox("bgTextUsername", 30, "INPUT_ACCOUNT", false, -1);
    passwordBox = makeEditBox("bgTextPassword", 32, "INPUT_PASSWORD", true, -1);
    return true;
}

// Runs on each opening: the account name is read again from the stored settings, and a password
// typed earlier is wiped. Both boxes must exist, so init has to have succeeded.
void LoginGui::startDialog() {
    accountBox->setText(engine::UserDefault::getInstance()->getStringForKey("lvx_username", ""));
    passwordBox->setText("");
    BasePopupDialog::startDialog();
}

void LoginGui::onButtonClick(engine::Ref*, int tag) {
    // Holds a reference across closeDialog, which could otherwise drop the last one while this
    // method is still running.
    engine::RefPtr<LoginGui> keep(this);
    // Read before the switch, so the value describes the screen the button was tapped on.
    const bool onPreload = fr::GuiMgr::shared()->getCurrentScreenId() == kPreloadScreenId;
    switch (tag) {
    case 0:
        closeDialog();
        if (onPreload) LoginErrorGui::getInstance()->startDialog();
        break;
    case 1:
        closeDialog();
        // In the game the settings dialog would come back; it belongs to the settings screens.
        if (onPreload) LoginErrorGui::getInstance()->startDialog();
        break;
    case 2:
        if (AUTO_LOGIN)
            loginLumoMe(accountBox->getText(), passwordBox->getText());
        else
            loginLocal(accountBox->getText());
        break;
    case 3:
        closeDialog();
        RegisterGui::getInstance()->startDialog();
        break;
    default: break;
    }
}

// Code 1 stands for an empty name and code 2 for an empty password. The name is tested first, so
// with both empty only code 1 is shown, and nothing is sent.
void LoginGui::loginLumoMe(const std::string& userName, const std::string& secret) {
    if (userName.empty()) {
        displayErrorRegister(1);
        return;
    }
    if (secret.empty()) {
        displayErrorRegister(2);
        return;
    }
    if (WaitingGUI* overlay = WaitingGUI::getinstance()) overlay->show();
    LumomeOAuth::create()->onLogin(userName.c_str(), secret.c_str());
}

void LoginGui::loginLocal(const std::string& text) {
    TokenMgr::getInstance()->setSocial(5);
    // atoi reads leading digits only: "123abc" gives 123, and a text without a leading number
    // gives 0.
    GameDataMgr::uId = std::atoi(text.c_str());
    CityMgr::getInstance()->resetGame();
}

void LoginGui::loginError(int code) { displayErrorRegister(code); }

void LoginGui::displayErrorRegister(int code) { showError("LOGIN_GUI_ERROR_", code); }
