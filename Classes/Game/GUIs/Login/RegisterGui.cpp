#include "Game/GUIs/Login/RegisterGui.h"

#include "Engine/Utility/PlatformGameHooks.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/Network/LumomeOAuth.h"

namespace {
RegisterGui* s_instance = nullptr;
}

RegisterGui* RegisterGui::create() { return engine::create<RegisterGui>(); }

RegisterGui* RegisterGui::getInstance() {
    if (!s_instance) {
        s_instance = create();
        s_instance->retain();
    }
    return s_instance;
}

RegisterGui* RegisterGui::getCurInstance() { return s_instance; }

void RegisterGui::destroyInstance() {
    if (!s_instance) return;
    RegisterGui* d = s_instance;
    s_instance = nullptr;
    d->closeDialog();
    d->release();
}

bool RegisterGui::init() {
    if (!LoginDialogBase::init()) return false;
    setName("RegisterGui");
    return true;
}

void RegisterGui::onButtonClick(engine::Ref*, int tag) {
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

bool RegisterGui::validateUsername(const std::string& name) {
    static const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890_";
    return name.find_first_not_of(allowed) == std::string::npos;
}

void RegisterGui::registerAccount() {
    int error = 0;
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
    if (PlatformGameHooks::showWaitingGui) PlatformGameHooks::showWaitingGui();
}

void RegisterGui::displayErrorRegister(int code) { showError("REGISTER_ALERT_FAIL_", code); }
