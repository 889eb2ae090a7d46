#pragma once
// The store's products as the G shop and the store-only window show them: one item per product
// (its G, its price in US dollars, the card promotion's bonus), a tap asks to confirm, and the
// accepted purchase goes to the store (or the messenger wallet).
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

struct BuyCoinByUSDObject {
    int g = 0;
    float price = 0.f; // US dollars
    int bonusPercent = 0;
    std::string productId;
};

// The store list: every product of the price tables with this bonus percent.
std::vector<BuyCoinByUSDObject> storeProducts(int bonusPercent);

class BuyCoinByUSDItem : public engine::Node {
public:
    static BuyCoinByUSDItem* create() { return engine::create<BuyCoinByUSDItem>(); }
    bool init() override;
    virtual void setData(const BuyCoinByUSDObject& object);
    // The tap on the frame: the confirmation, whose accept buys.
    virtual void onTap(engine::Ref* sender, unsigned event);
    virtual void doBuyG();
    const BuyCoinByUSDObject& getData() const { return data; }
    CustomExt::UIWidget* getItem() const { return item; }
    std::string typeName() const override { return "BuyCoinByUSDItem"; }

protected:
    BuyCoinByUSDObject data;
    CustomExt::UIWidget* item = nullptr; // a child
};

class BuyCoinByUSDGUI : public engine::Node {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BuyGByUSDGUI.json";
    static BuyCoinByUSDGUI* create() { return engine::create<BuyCoinByUSDGUI>(); }
    bool init() override;
    virtual void setData(const std::vector<BuyCoinByUSDObject>& list);
    // The grid of the products set.
    virtual void update();
    const std::vector<BuyCoinByUSDItem*>& getItems() const { return items; }
    std::string typeName() const override { return "BuyCoinByUSDGUI"; }

protected:
    std::vector<BuyCoinByUSDObject> products;
    std::vector<BuyCoinByUSDItem*> items; // children of the scroll view
    CustomExt::UIWidget* root = nullptr;
};
