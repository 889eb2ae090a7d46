#pragma once
// The portal account's log-in: user name and password. The password goes only to LumomeOAuth,
// which sends its digest; it is never logged, stored or filled in from stored data.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Login/LoginDialogBase.h"

#include <string>

class LoginGui : public LoginDialogBase, public CloseCallBack, public DialogInstance<LoginGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/LoginGui.json";

    static LoginGui* create() { return createDialog<LoginGui>(); }
    bool init() override;
    void startDialog() override;
    // Tags: 0 close, 1 back, 2 log in, 3 register.
    void onButtonClick(engine::Ref* sender, int tag) override;
    void loginLumoMe(const std::string& userName, const std::string& password);
    void loginLocal(const std::string& text);
    void loginError(int code);
    void displayErrorRegister(int code);

    engine::EditBox* getAccountBox() const { return accountBox; }
    engine::EditBox* getPasswordBox() const { return passwordBox; }
    std::string typeName() const override { return "LoginGui"; }

private:
    engine::EditBox* accountBox = nullptr; // children of the layout
    engine::EditBox* passwordBox = nullptr;
};
