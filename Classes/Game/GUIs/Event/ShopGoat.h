#pragma once
// The goat shop: three goat offers (each once) and three food packs for G, over a bar of the
// player's resources. Let go when it leaves the screen.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class ShopGoat : public BasePopupDialog, public DialogInstance<ShopGoat> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/shop_de.json";
    static constexpr int kGoatOffers = 3;
    static constexpr int kOffers = 6;

    static ShopGoat* create() { return createDialog<ShopGoat>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "ShopGoat"; }

    void startDialog() override;
    // The goat offers enabled while not bought; the resource bar again.
    virtual void updateData();
    // Offer 0 to 2 a goat offer, 3 to 5 a food pack.
    virtual void buyItem(int offer);
    void onOffer(engine::Ref* sender, unsigned);

    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void close(engine::Ref*, unsigned);
    void rebuildResourceBar();

    CustomExt::UIWidget* root = nullptr;
};
