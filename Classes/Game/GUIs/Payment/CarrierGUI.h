#pragma once
// The carrier dialog of the game server's SMS, for a device that cannot tell its carrier:
// Viettel, Mobifone or Vinaphone, each asking the server for the SMS. Lives only while shown.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class CarrierGUI : public BasePopupDialog, public DialogInstance<CarrierGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/PickCarrier.json";
    static CarrierGUI* create() { return createDialog<CarrierGUI>(); }
    std::string typeName() const override { return "CarrierGUI"; }
    void startDialog() override;
    virtual void viettelSMS(engine::Ref* sender, unsigned event);
    virtual void mobiSMS(engine::Ref* sender, unsigned event);
    virtual void vinaSMS(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    void onExit() override;

protected:
    void pick(int carrier);
    CustomExt::UIWidget* root = nullptr;
    bool built = false;
};
