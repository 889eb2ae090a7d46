/*
 * Collects a name and two passwords, checks them locally and passes an accepted pair to
 * LumomeOAuth. A failed check shows its own code in the message box and sends nothing, leaving the
 * dialog open for another try. Going back closes this dialog before opening the log-in one.
 */
#include "Game/GUIs/Login/RegisterGui.h"

#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/Network/Login/LumomeOAuth.h"
#include "engine/nodes/EditBox.h"

bool RegisterGui::init() {
    if (!BasePopupDialog::init() || !buildLayout(kLayoutFile)) return false;
    setName("RegisterGui");
    setLabel("title", "REGISTER");
    setLabel("title_buttonRegister", "REGISTER");
    setLabel("title_username", "ACCOUNT");
    setLabel("title_password", "PASSWORD");
    setLabel("title_password_2", "PASSWORD2");
    wireButton("buttonClose", 0);
    wireButton("buttonBack", 1);
    wireButton("buttonRegister", 2);
    accountBox = makeEditBox("bgTextUsername", 30, "INPUT_ACCOUNT", false, 0);
    passwordBox = makeEditBox("bgTextPassword", 32, "INPUT_PASSWORD", true, 0);
    password2Box = makeEditBox("bgTextPassword_2", 32, "INPUT_PASSWORD2", true, 0);
    return true;
}

void RegisterGui::onButtonClick(engine::Ref*, int tag) {
    // Keeps the dialog alive through closeDialog until the method ends.
    engine::RefPtr<RegisterGui> keep(this);
    if (tag == 0) {
        closeDialog();
    } else if (tag == 1) {
        closeDialog();
        LoginGui::getInstance()->startDialog();
    } else if (tag == 2) {
        registerAccount();
    }
}

// Accepts letters, digits and the underscore. An empty name passes here, so the length test in
// registerAccount has to come first.
bool RegisterGui::validateUsername(const std::string& name) {
    static const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890_";
    return name.find_first_not_of(allowed) == std::string::npos;
}

void RegisterGui::registerAccount() {
    const std::string& account = accountBox->getText();
    const std::string& password = passwordBox->getText();
    const std::string& password2 = password2Box->getText();
    int error = 0;
    // The first failing test decides the code: "ab_12" has 5 characters and gives 1000, "player-1"
    // has a valid length but a hyphen and gives 1003. The limit of 24 is tighter than the 30 the
    // edit box accepts.
    if (account.size() < 6 || account.size() > 24)
        error = 1000;
    else if (!validateUsername(account))
        error = 1003;
    else if (password.size() < 6 || password2.size() < 6)
        error = 1001;
    else if (password != password2)
        error = 1002;
    if (error != 0) {
        displayErrorRegister(error);
        return;
    }
    LumomeOAuth::create()->onRegister(account.c_str(), password.c_str());
    if (WaitingGUI* overlay = WaitingGUI::getinstance()) overlay->show();
}

void RegisterGui::displayErrorRegister(int code) { showError("REGISTER_ALERT_FAIL_", code); }
