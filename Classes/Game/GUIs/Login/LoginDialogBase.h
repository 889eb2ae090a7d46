#pragma once
// What the three log-in dialogs share until the base popup dialog lands: shown over the current
// screen at z-order 10000, closed by leaving it; one instance each for the process.
#include "Engine/GUI/framework/Popup.h"

#include <string>

class LoginDialogBase : public fr::Popup {
public:
    virtual void startDialog();
    virtual void closeDialog();
    bool isOpen() const { return getParent() != nullptr; }
    // Shows the message box with the dialog's error text (title "thongbao", close label "BACK").
    void showError(const std::string& textKey, int code);
};
