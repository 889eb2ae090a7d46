#pragma once
// The G shop: the channels the country and the payment configuration offer (store, cards, SMS,
// the top-up bonus) behind buttons on its left edge, one grid of offers at a time, and the
// player's G. The price tables and the payment configuration are loaded once, when the shop is
// first made; the window itself is built on its first opening.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Payment/PaymentPrices.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

class AddGGUI : public BasePopupDialog, public CloseCallBack, public DialogInstance<AddGGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/AddGGui.json";
    static constexpr const char* kShopTag = "YKN";
    static constexpr int kStoreTab = 10;
    static constexpr int kBonusTab = 11;
    static constexpr int kCardTab = 100;
    static constexpr int kSmsTab = 1000;
    static constexpr int kNoticeTag = 141;

    using DialogInstance<AddGGUI>::getInstance;
    using DialogInstance<AddGGUI>::getCurInstance;
    using DialogInstance<AddGGUI>::destroyInstance;
    static AddGGUI* create() { return createDialog<AddGGUI>(); }
    bool init() override;

    // The store's consumption of a purchase the server accepted.
    static void comsumePurchase(const std::string& first, const std::string& second);

    // Opens on the channel the country prefers; the store-only window when the other channels
    // are not offered or payments are off.
    virtual void showDialog(bool fromOffer);
    virtual void showDialogCard(bool flag);
    virtual void showDialogSMS(bool flag);
    // 0 the card tab, 1 the SMS tab, any other the store tab.
    virtual void startDialog(int which);
    virtual void updateTab(int tag);
    virtual void setItem(const std::string& text) { tag = text; }
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);

    // The lists.
    virtual void showListBuyGByUSD2();
    virtual void showListCard2();
    virtual void showListSMS2();
    virtual void showPaymentSea();
    // The older card and SMS lists, as pages of the small tabbed window.
    static constexpr const char* kCardPageFile = "tarn_gui/NewProject/nap_the_loai.json";
    static constexpr const char* kSmsPageFile = "tarn_gui/NewProject/ty_gia_g.json";
    static constexpr const char* kSmsPageItemFile = "tarn_gui/NewProject/sms_item.json";
    static constexpr int kPageCardTag = 511;
    virtual void showListCard();
    virtual void showListSMS();
    // An SMS item and a card item tapped.
    virtual void confirmSMS(engine::Ref* sender, unsigned event);
    virtual void showListPriceCard(engine::Ref* sender, unsigned event);
    // The SMS confirmation accepted: the road of the country and the switches.
    virtual void doSMS();
    // The portal's SMS road, by the SIM operator.
    virtual void createLumoSmsTransaction();
    // 12007 and 12006 (the card type as decimal text; the card's texts are never logged).
    virtual void sendLumoSmsPayment(const std::string& networkCode, const std::string& smsTag,
                                    const std::string& amount);
    virtual void sendLumoPayment(const std::string& cardKind, const std::string& serial, const std::string& code);
    // The confirmation's text for an SMS entry: its G at the rate the list shows and its price.
    std::string smsConfirmText(int index) const;

    // ---- the configuration ----
    virtual void loadConfig();
    bool isShowOldCharge() const;
    int getMinCardGreater(int g) const { return config.getMinCardGreater(g); }
    // The card promotion worked out for now.
    void getEventCard();
    std::string getSmsOperatorNumber(int amount, int operatorId) const;
    std::string getSmsFormat(int amount) const { return config.getSmsFormat(amount); }
    std::string getSmsFormat() const { return config.getSmsFormat(selectedAmount); }
    PaymentConfig& getConfig() { return config; }
    const PaymentConfig& getConfig() const { return config; }

    const std::string& getTag() const { return tag; }
    int getSelectedTab() const { return selectedTab; }
    int getSelectedAmount() const { return selectedAmount; }
    bool isOpenedByOffer() const { return openedByOffer; }
    CustomExt::UIWidget* getRoot() const { return root; }
    // The grid shown in "panel_item_list" (null before a list).
    engine::Node* getShownList() const;
    std::string typeName() const override { return "AddGGUI"; }

protected:
    void initGUI();
    void placeChannelButtons();
    // The player's G on the balance label.
    void showBalance();
    void showNotify(const std::string& button);
    // The items in "panel_item_list", `rows` rows high; then the first top-up offer for the
    // channel when `offer` holds.
    void showGrid(const std::vector<CustomExt::UIWidget*>& items, int rows, bool offer, int channel);

    PaymentConfig config;
    CustomExt::UIWidget* root = nullptr;
    std::string tag = kShopTag;
    int selectedAmount = 0;
    int selectedTab = 0;
    bool openedByOffer = false;
};
