#pragma once
// A map theme's purchase: its name, picture and price, paid through the G shop's portal card
// page with the theme's tag or through the messenger service. Built on its first opening; lives
// for the whole run.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class BuyThemeDialog : public BasePopupDialog, public DialogInstance<BuyThemeDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BuyThemeDialog.json";
    static constexpr int kThemeChannel = 4;

    using DialogInstance<BuyThemeDialog>::getInstance;
    using DialogInstance<BuyThemeDialog>::getCurInstance;
    using DialogInstance<BuyThemeDialog>::destroyInstance;
    static BuyThemeDialog* create() { return createDialog<BuyThemeDialog>(); }
    static BuyThemeDialog* getInstane() { return getInstance(); }
    bool init() override;
    std::string typeName() const override { return "BuyThemeDialog"; }

    // Shows the theme at its price in G.
    virtual void startDialog(int theme, int priceG);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);

    // "THEME_" and the theme number.
    static std::string themeTag(int theme);
    // The money of the smallest card worth the G, with its currency.
    static std::string priceText(int priceG);
    int getTheme() const { return theme; }
    int getPriceG() const { return priceG; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int theme = 0;
    int priceG = 0;
};
