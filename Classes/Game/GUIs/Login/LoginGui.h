#pragma once
// The portal account's log-in: user name and password. The password goes only to LumomeOAuth,
// which sends its digest; it is never logged, stored or filled in from stored data.
#include "Game/GUIs/Login/LoginDialogBase.h"

class LoginGui : public LoginDialogBase {
public:
    static LoginGui* getInstance();
    static LoginGui* getCurInstance();
    static void destroyInstance();
    static LoginGui* create();
    bool init() override;
    void startDialog() override;
    // Tags: 0 close, 1 back, 2 log in, 3 register.
    void onButtonClick(engine::Ref* sender, int tag);
    void loginLumoMe(const std::string& userName, const std::string& password);
    void loginLocal(const std::string& text);
    void loginError(int code);
    void displayErrorRegister(int code);

    // The two edit boxes (at most 30 and 32 characters).
    void setAccountText(const std::string& text) { account = text.substr(0, 30); }
    const std::string& getAccountText() const { return account; }
    void setPasswordText(const std::string& text) { password = text.substr(0, 32); }
    bool isPasswordEmpty() const { return password.empty(); }
    std::string typeName() const override { return "LoginGui"; }

private:
    std::string account;
    std::string password;
};
