#pragma once
// The carrier choice of an SMS top-up when the SIM cannot tell its network: three carrier
// buttons of the payment country, and the accept that starts the country's SMS road.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class SelectCarrierSmsGUI : public BasePopupDialog, public DialogInstance<SelectCarrierSmsGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/SelectCarrierGUI.json";
    static SelectCarrierSmsGUI* create() { return createDialog<SelectCarrierSmsGUI>(); }
    std::string typeName() const override { return "SelectCarrierSmsGUI"; }

    // Every opening selects the first carrier (10 in Malaysia).
    void startDialog() override;
    virtual void setAmount(int value) { amount = value; }
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    void select(int tag) { selection = tag; }
    virtual void onAccept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    int getSelection() const { return selection; }
    int getAmount() const { return amount; }

protected:
    void initGUI();
    CustomExt::UIWidget* root = nullptr;
    bool built = false;
    int selection = 1;
    int amount = 0;
};
