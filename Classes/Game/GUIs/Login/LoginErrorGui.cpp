#include "Game/GUIs/Login/LoginErrorGui.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/Network/TokenMgr.h"

namespace {
LoginErrorGui* s_instance = nullptr;
}

LoginErrorGui* LoginErrorGui::create() { return engine::create<LoginErrorGui>(); }

LoginErrorGui* LoginErrorGui::getInstance() {
    if (!s_instance) {
        s_instance = create();
        s_instance->retain();
    }
    return s_instance;
}

LoginErrorGui* LoginErrorGui::getCurInstance() { return s_instance; }

void LoginErrorGui::destroyInstance() {
    if (!s_instance) return;
    LoginErrorGui* d = s_instance;
    s_instance = nullptr;
    d->closeDialog();
    d->release();
}

bool LoginErrorGui::init() {
    if (!LoginDialogBase::init()) return false;
    setName("LoginErrorGui");
    return true;
}

void LoginErrorGui::startDialog() {
    setMessage(Utility::replaceString(localizedText("LOGIN_LUMOPLAY_ERROR"), "%s",
                                      TokenMgr::getInstance()->getSocialNameField()));
    LoginDialogBase::startDialog();
}

void LoginErrorGui::setMessage(const std::string& text) { message = text; }

bool LoginErrorGui::isButtonShown(int tag) const {
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    const bool regional = language == LanguageManager::THAI || language == LanguageManager::INDONESIAN;
    if (regional && (tag == 1 || tag == 6)) return false;
    return tag == 0 || tag == 1 || tag == 2 || tag == 6;
}

void LoginErrorGui::onButtonClick(engine::Ref*, int tag) {
    engine::RefPtr<LoginErrorGui> keep(this);
    if (tag == 1) {
        LoginGui::getInstance()->startDialog();
    } else {
        TokenMgr::getInstance()->setSocial(tag);
        TokenMgr::getInstance()->doChangeAccount();
    }
    closeDialog();
}
