#pragma once
// The choice of account type after a failed log-in: one button per social type.
#include "Game/GUIs/Login/LoginDialogBase.h"

class LoginErrorGui : public LoginDialogBase {
public:
    static LoginErrorGui* getInstance();
    static LoginErrorGui* getCurInstance();
    static void destroyInstance();
    static LoginErrorGui* create();
    bool init() override;
    void startDialog() override;
    void setMessage(const std::string& text);
    // Tags: 0 Google, 1 the portal account, 2 Facebook, 6 the messenger service.
    void onButtonClick(engine::Ref* sender, int tag);
    const std::string& getMessage() const { return message; }
    // Thai and Indonesian players see only Google and Facebook.
    bool isButtonShown(int tag) const;
    std::string typeName() const override { return "LoginErrorGui"; }

private:
    std::string message;
};
