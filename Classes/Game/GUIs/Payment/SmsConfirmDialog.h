#pragma once
// The confirmation of an SMS top-up: the G and the price, the postpaid switch in Thailand, and
// the accept that sends the SMS through the shop.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

class SmsConfirmDialog : public BasePopupDialog, public DialogInstance<SmsConfirmDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ConfirmSMSGUI.json";
    static constexpr const char* kPostpaidKey = "USE_POSTPAID";
    static SmsConfirmDialog* create() { return createDialog<SmsConfirmDialog>(); }
    static SmsConfirmDialog* getInstane() { return getInstance(); }
    std::string typeName() const override { return "SmsConfirmDialog"; }
    // The postpaid flag as last stored (true when never stored).
    static bool storedPostpaid();

    virtual void showDialog(const std::string& text);
    virtual void setText(const std::string& text);
    virtual void updateGUI();
    void initData() {}
    // The postpaid switch.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void onAccept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    const std::string& getText() const { return text; }
    bool isPostpaid() const { return postpaid; }

protected:
    void initGUI();
    CustomExt::UIWidget* root = nullptr;
    bool built = false;
    std::string text;
    bool postpaid = true;
};
