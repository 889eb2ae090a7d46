#pragma once
// The goblin shop: six goods for devil coins, renewed by the server on its timer or by the
// player for G. A good is bought by a quick tap (a long press only shows its details). Made
// anew on every opening.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

class CPacket;
namespace CustomExt {
class UIWidget;
}

class GoblinShop : public BasePopupDialog, public DialogInstance<GoblinShop> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/shop_goblin.json";
    static constexpr int kSlots = 6;
    static constexpr int kOnSale = 0;
    static constexpr int kBought = 1;
    // A press shorter than this (monotonic seconds) is a tap that buys.
    static constexpr double kQuickTap = 0.3;

    static GoblinShop* create() { return createDialog<GoblinShop>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "GoblinShop"; }

    // Asks for the goods (6008) and shows the window.
    void startDialog() override;
    // The 6008 answer. A body that ends early, lists more than six goods, a good outside
    // "json/DailyShop.json" or a state other than on sale or bought changes nothing (logged).
    virtual bool onRenewShop(CPacket& reply);
    virtual void updateData();
    void update(float dt) override;

    void onSlotTouch(engine::Ref* sender, unsigned event);
    virtual void showInfoItem(int k);
    virtual void hideInfoItem();
    // The release of a press on good k: a quick one asks to buy it.
    virtual void buyItem(int k);
    virtual void doBuyItem(int k);
    void resetShop(engine::Ref* sender, unsigned event);
    virtual void resetShop();
    virtual void doReset();
    void close(engine::Ref* sender, unsigned event);

    // The "json/DailyShop.json" entry's item and price; a price of -1 for no entry.
    DataInventoryItem getConfigItem(int index) const;
    int getCost(int index) const;
    // The devil coins held.
    static int getNumOfCoin();

    CustomExt::UIWidget* getRoot() const { return root; }
    const std::vector<int>& getGoods() const { return goods; }
    const std::vector<int>& getStates() const { return states; }
    bool isRequestPending() const { return requestPending; }
    long long getNextRenewal() const { return nextRenewal; }

protected:
    CustomExt::UIWidget* root = nullptr;
    std::unique_ptr<rapidjson::Document> config;
    int renewals = 0;
    long long nextRenewal = 0;
    int moneyRenew = 0;
    int maxRenew = 0;
    std::vector<int> goods;
    std::vector<int> states;
    std::vector<DataInventoryItem> items;
    double pressedAt = -1;
    bool requestPending = false;
    engine::Node* details = nullptr; // on the game screen while shown
};
