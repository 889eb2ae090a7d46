#pragma once
// The log-in dialogs behind LoginView: LoginGui, RegisterGui and LoginErrorGui.
#include "Game/Views/LoginView.h"

class LoginScreens : public LoginView {
public:
    void startLoginDialog() override;
    void loginError(int error) override;
    void startLoginErrorDialog() override;
    void displayErrorRegister(int code) override;
    void closeRegisterDialog() override;
};
