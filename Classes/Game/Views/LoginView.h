#pragma once
// What the log-in code below the screens asks of the log-in dialogs: the portal account's
// log-in, its registration and the choice of account type after a failed log-in.
// Installed by the screens at launch; neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

class LoginView : public GameProvider<LoginView> {
public:
    virtual ~LoginView() = default;

    // The portal log-in dialog opens (made when there is none).
    virtual void startLoginDialog() {}
    // The portal log-in dialog shows the platform's log-in error.
    virtual void loginError(int) {}
    // The dialog of account types opens.
    virtual void startLoginErrorDialog() {}
    // The registration dialog shows why the account was not made (1: no answer, 2: a failed
    // answer, else the portal's status).
    virtual void displayErrorRegister(int) {}
    virtual void closeRegisterDialog() {}
};
