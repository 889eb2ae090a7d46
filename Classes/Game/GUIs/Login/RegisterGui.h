#pragma once
// Creates a portal account: user name, password and its confirmation, checked before anything
// is sent.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Login/LoginDialogBase.h"

#include <string>

class RegisterGui : public LoginDialogBase, public CloseCallBack, public DialogInstance<RegisterGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RegisterGui.json";

    static RegisterGui* create() { return createDialog<RegisterGui>(); }
    bool init() override;
    // Tags: 0 close, 1 back, 2 register.
    void onButtonClick(engine::Ref* sender, int tag) override;
    void registerAccount();
    static bool validateUsername(const std::string& name);
    void displayErrorRegister(int code);

    engine::EditBox* getAccountBox() const { return accountBox; }
    engine::EditBox* getPasswordBox() const { return passwordBox; }
    engine::EditBox* getPassword2Box() const { return password2Box; }
    std::string typeName() const override { return "RegisterGui"; }

private:
    engine::EditBox* accountBox = nullptr; // children of the layout
    engine::EditBox* passwordBox = nullptr;
    engine::EditBox* password2Box = nullptr;
};
