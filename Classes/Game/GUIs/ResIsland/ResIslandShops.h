#pragma once
// The resource-island event's two shops: BuyTicketGUI sells the next tier of each kind of ticket
// (its price rises with each ticket bought today), BuyAresSwordGUI the three sword packs. Built on
// the first showing and kept; the manager's answers refresh them.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class BuyTicketGUI : public BasePopupDialog, public DialogInstance<BuyTicketGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ResIslandBuyTicket.json";
    static constexpr int kElixirTag = 1001;
    static constexpr int kGoldTag = 1002;
    static constexpr int kDarkElixirTag = 1003;

    static BuyTicketGUI* create() { return createDialog<BuyTicketGUI>(); }
    static BuyTicketGUI* getInstane() { return getInstance(); }
    std::string typeName() const override { return "BuyTicketGUI"; }
    bool init() override;
    void startDialog() override;
    void updateGUI();
    // A buy button of that kind (50 to 52), as pressed.
    virtual void buy(int kind);
    void onButton(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};

class BuyAresSwordGUI : public BasePopupDialog, public DialogInstance<BuyAresSwordGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ResIslandBuyAresSword.json";
    static constexpr int kPlaces = 3;

    static BuyAresSwordGUI* create() { return createDialog<BuyAresSwordGUI>(); }
    static BuyAresSwordGUI* getInstane() { return getInstance(); }
    std::string typeName() const override { return "BuyAresSwordGUI"; }
    bool init() override;
    void startDialog() override;
    void updateGUI();
    // Place i's buy button, as pressed (a place without a pack buys nothing).
    virtual void buy(int place);
    void onButton(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};
