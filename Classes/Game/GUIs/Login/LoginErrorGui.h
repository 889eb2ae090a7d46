#pragma once
// The choice of account type after a failed log-in: one button per social type.
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Login/LoginDialogBase.h"

#include <string>

class LoginErrorGui : public LoginDialogBase, public DialogInstance<LoginErrorGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/LoginErrorGui.json";
    static constexpr int kMessageTag = 150;

    static LoginErrorGui* create() { return createDialog<LoginErrorGui>(); }
    bool init() override;
    void startDialog() override;
    void setMessage(const std::string& text);
    // Tags: 0 Google, 1 the portal account, 2 Facebook, 6 the messenger service.
    void onButtonClick(engine::Ref* sender, int tag) override;
    const std::string& getMessage() const { return message; }
    std::string typeName() const override { return "LoginErrorGui"; }

private:
    std::string message;
};
