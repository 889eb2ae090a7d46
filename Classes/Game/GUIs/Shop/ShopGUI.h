#pragma once
// The shop: buildings, decorations, resources and the premium currency. The city controller
// makes it once and keeps it for the whole run.
#include "engine/nodes/Layer.h"

class ShopGUI : public engine::Layer {
public:
    static ShopGUI* create() { return engine::create<ShopGUI>(); }
    std::string typeName() const override { return "ShopGUI"; }

    // The pages the shop opens on.
    static constexpr int kNoPage = -1;
    static constexpr int kResourcePage = 2;

    // Opens the resource page.
    virtual void showBuyRes(engine::Ref*, unsigned) { page = kResourcePage; }
    // The open page shows its entry `index` (entry 9 of the resource page is the uranium offer).
    virtual void scrollTo(int index) { scrolledTo = index; }

    int getPage() const { return page; }
    int getScrolledTo() const { return scrolledTo; }

protected:
    int page = kNoPage;
    int scrolledTo = 0;
};
