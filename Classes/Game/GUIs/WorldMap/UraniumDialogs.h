#pragma once
// The uranium windows: BuyUraniumGUI buys uranium for G within the week's limit (part of it
// counts for the player's clan); UseUraniumGUI, opened by the uranium item, shows the player's
// uranium and leads to the shop.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace fr {
class Button;
}

class BuyUraniumGUI : public BasePopupDialog, public DialogInstance<BuyUraniumGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/buy_uranium.json";
    static BuyUraniumGUI* create() { return createDialog<BuyUraniumGUI>(); }
    std::string typeName() const override { return "BuyUraniumGUI"; }
    bool init() override;
    void onExit() override;
    void startDialog() override;

    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    virtual void onAmount(engine::Ref* sender, unsigned event);
    void updateValue();
    // Sends the purchase (after the full store's question, when asked).
    void buy();

    int getAmount() const { return amount; }
    CustomExt::UIWidget* getRoot() const { return root; }
    fr::Button* getOk() const { return ok; }

protected:
    CustomExt::UIWidget* root = nullptr;
    fr::Button* ok = nullptr;
    int amount = 0;
};

class UseUraniumGUI : public BasePopupDialog, public DialogInstance<UseUraniumGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/UseUraniumGUI.json";
    static UseUraniumGUI* create() { return createDialog<UseUraniumGUI>(); }
    std::string typeName() const override { return "UseUraniumGUI"; }
    bool init() override;
    void startDialog() override;
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};
