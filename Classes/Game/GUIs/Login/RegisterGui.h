#pragma once
// Creates a portal account: user name, password and its confirmation, checked before anything
// is sent.
#include "Game/GUIs/Login/LoginDialogBase.h"

class RegisterGui : public LoginDialogBase {
public:
    static RegisterGui* getInstance();
    static RegisterGui* getCurInstance();
    static void destroyInstance();
    static RegisterGui* create();
    bool init() override;
    // Tags: 0 close, 1 back, 2 register.
    void onButtonClick(engine::Ref* sender, int tag);
    void registerAccount();
    static bool validateUsername(const std::string& name);
    void displayErrorRegister(int code);

    void setAccountText(const std::string& text) { account = text.substr(0, 30); }
    void setPasswordText(const std::string& text) { password = text.substr(0, 32); }
    void setPassword2Text(const std::string& text) { password2 = text.substr(0, 32); }
    std::string typeName() const override { return "RegisterGui"; }

private:
    std::string account;
    std::string password;
    std::string password2;
};
