#pragma once
// The offer to buy what an action lacks of gold, elixir and dark elixir with the premium
// currency: a message box listing the missing amounts with their price in G on the accept
// button. Accepted, it buys them through the server (CityMgr::buyRes) unless the storages cannot
// hold them; closed, nothing is bought and the caller's close call func runs.
//
// One instance, apart from the message box's: both can be up at once.
#include "Engine/GUI/framework/control/FontType.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

class BuyResCallBack;

class BuyResDialog : public CustomDialog, public DialogInstance<BuyResDialog> {
public:
    using DialogInstance<BuyResDialog>::getInstance;
    using DialogInstance<BuyResDialog>::getCurInstance;
    using DialogInstance<BuyResDialog>::destroyInstance;

    static constexpr FontType kListFont = FONT_TYPE_2;

    static BuyResDialog* create() { return createDialog<BuyResDialog>(); }
    ~BuyResDialog() override;
    bool init() override;

    // Opens the offer for these shortfalls; `onBought` (may be null) runs once the server has
    // confirmed the purchase. The G count is listed but not priced (callers pass 0).
    static void startBuyResDialog(engine::CallFunc* onBought, int gold, int elixir, int darkElixir, int g);
    // The same offer for a price of the caller's own: ready title and text, the price in G on the
    // accept button, no list and no shortfall.
    static void startBuyTimeDialog(engine::CallFunc* onBought, const std::string& title, const std::string& text,
                                   int price);
    // True when the own storages cannot take these amounts on top of what the player holds
    // (dark elixir only counts when some is bought).
    static bool storageTooSmall(int gold, int elixir, int darkElixir);

    using CustomDialog::setCloseCallBack;
    // A new purchase whose after-purchase call func is `onBought` replaces the stored one, which
    // is dropped without running.
    void setCloseCallBack(engine::CallFunc* onBought);
    BuyResCallBack* getPurchase() const { return purchase; }

    void remove(engine::Node* node) override;
    void onEnter() override;
    void onExit() override;

    fr::Button* getAcceptControl() const { return acceptControl; }
    int getShortGold() const { return shortGold; }
    int getShortElixir() const { return shortElixir; }
    int getShortDarkElixir() const { return shortDarkElixir; }
    // The price shown on the accept button.
    int getPrice() const { return price; }
    std::string typeName() const override { return "BuyResDialog"; }

protected:
    void dropPurchase();
    void showPrice(int amount);

    fr::Button* acceptControl = nullptr;
    BuyResCallBack* purchase = nullptr; // one reference until handed to the buy request or dropped
    int shortGold = 0;
    int shortElixir = 0;
    int shortDarkElixir = 0;
    int price = 0;
};
