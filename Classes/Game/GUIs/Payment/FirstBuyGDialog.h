#pragma once
// The first top-up offer: a gift for the first card top-up and one for the first SMS top-up. It
// opens once a day on the days the configuration names, again from the shop's card and SMS
// lists, and hands out the gift when the server reports the first top-up. It keeps the texts of
// the language it was built in, so a language switch destroys it and the next opening builds it
// again.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

class FirstBuyGDialog : public BasePopupDialog, public DialogInstance<FirstBuyGDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/FirstBuyGDialog.json";
    static constexpr const char* kConfigFile = "json/FirstTimeCharging.json";
    static constexpr const char* kLastLoginKey = "FIRST_BUY_G_LAST_LOGIN";
    static constexpr const char* kLastShowSmsKey = "FIRST_BUY_G_LAST_SHOW_SMS";
    static constexpr const char* kLastShowCardKey = "FIRST_BUY_G_LAST_SHOW_CARD";
    static constexpr int kCard = 0;
    static constexpr int kSms = 1;
    static constexpr int kOfferMode = 0;
    static constexpr int kGiftMode = 1;
    static constexpr int kFromShopMode = 2;
    static constexpr int kNoOffer = -1;
    static constexpr int kGiftRowTag = 141;
    static constexpr int kCardOfferChannel = 4;

    using DialogInstance<FirstBuyGDialog>::getInstance;
    using DialogInstance<FirstBuyGDialog>::getCurInstance;
    using DialogInstance<FirstBuyGDialog>::destroyInstance;
    static FirstBuyGDialog* create() { return createDialog<FirstBuyGDialog>(); }
    static FirstBuyGDialog* getInstane() { return getInstance(); }
    std::string typeName() const override { return "FirstBuyGDialog"; }
    bool init() override;
    void loadConfig(const rapidjson::Value& document);

    // True once per calendar day; then today is stored as the last one considered.
    virtual bool checkFirstLoginInDay();
    // The daily offer: the kind the day since the day-count origin asks for, in `mode`.
    virtual void showDialog(int mode);
    // -1 (none), 0 (cards) or 1 (SMS) for the day count.
    int getTypeOfDialog(int days) const;
    // The offer for a kind (0 cards, 1 SMS) in a mode, with or without its close button. Each
    // kind's offer shows once a day; the granted gift always shows.
    virtual void showDialog(int kind, int mode, bool closeButton);
    void startDialog() override;
    // Either kind of offer was shown today.
    bool checkShownInDay() const;
    bool checkShownInDaySMS() const;
    bool checkShownInDayCard() const;
    virtual void setVisibleCloseButton(bool visible);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    // The gift's picture flies from `point` to the head-up display.
    virtual void getItemEffect(DataInventoryItem* item, const engine::Vec2& point);
    // The first top-up reported (1041): a card one, or an SMS one.
    virtual void onReceiveFirstTimeCharging(bool card);

    int getAskCount() const { return asks; }
    int getLastChannel() const { return lastChannel; }
    int getKind() const { return kind; }
    int getMode() const { return mode; }
    const std::vector<DataInventoryItem>& getGifts(int ofKind) const { return ofKind == kSms ? smsGift : cardGift; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void initGUI();
    void initData();
    bool shownToday(const char* key) const;
    void markShown(int ofKind);

    std::vector<DataInventoryItem> smsGift;
    std::vector<DataInventoryItem> cardGift;
    std::vector<std::string> dayTypes;
    CustomExt::UIWidget* root = nullptr;
    int kind = kCard;
    int mode = kOfferMode;
    bool cardShown = false;
    bool smsShown = false;
    int asks = 0;
    int lastChannel = -1;
};
