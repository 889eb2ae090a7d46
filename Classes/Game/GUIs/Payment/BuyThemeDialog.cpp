/*
 * Shows one map theme with its price and leads to its payment, through the shop window or the
 * messenger. startDialog keeps the theme number and the G price, and the buy button reads both
 * later, so they belong to the theme shown last. Money amounts come from the shop's payment
 * configuration.
 */
#include "Game/GUIs/Payment/BuyThemeDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/OfferPayments.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

// The localised format with its one "%s" replaced by the text; the format's other characters as
// they stand (the format is never handed to printf).
std::string formatted(const std::string& key, const std::string& text) {
    std::string format = localizedText(key);
    const size_t at = format.find("%s");
    if (at != std::string::npos) format.replace(at, 2, text);
    return format;
}

} // namespace

bool BuyThemeDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    // A layout that fails to load still counts as a successful init; root stays null and no button
    // is wired.
    if (!root) return true;
    clan_page::wire(root, "btn_exit", this, control_selector(BuyThemeDialog::close));
    clan_page::wire(root, "btn_buy", this, control_selector(BuyThemeDialog::onButtonClick));
    setLabel(root, "lb_buy", localizedText("L_BUY_NOW"));
    return true;
}

std::string BuyThemeDialog::themeTag(int number) { return "THEME_" + std::to_string(number); }

std::string BuyThemeDialog::priceText(int g) {
    AddGGUI* shop = AddGGUI::getInstance();
    // Without a shop there is no configuration to price from, so the text is empty.
    if (!shop) return std::string();
    return Utility::standardNumber(shop->getMinCardGreater(g)) + shop->getConfig().currencySuffix;
}

void BuyThemeDialog::startDialog(int number, int g) {
    theme = number;
    priceG = g;
    // One key serves the title and the picture: theme 3 uses the text MAP_3 and the file
    // MAP_3.png.
    const std::string key = "MAP_" + std::to_string(theme);
    setLabel(root, "lb_title", localizedText(key));
    layout_widgets::setImagePicture(root, "img_map", "shop_gui/icon/" + key + ".png");
    const std::string price = priceText(priceG);
    setLabel(root, "lb_formality", formatted("Buy_Theme_Formality", price));
    setLabel(root, "lb_dead_line", localizedText("Forever"));
    setLabel(root, "lb_info", offer_payments::replaced("L_buy_theme_notice_message", "@cost", price));
    BasePopupDialog::startDialog();
}

void BuyThemeDialog::onButtonClick(engine::Ref*, unsigned) {
    const std::string tag = themeTag(theme);
    AddGGUI* shop = AddGGUI::getInstance();
    // The switch picks the road: on, the player goes on in the shop window; off, the request goes
    // straight to the messenger.
    if (Utility::isUsed("pmSkill")) {
        // The shop's opening resets its tag; the theme's comes after it, until the shop closes
        // or the theme's answer arrives.
        if (shop) {
            shop->showDialog(false);
            shop->setItem(tag);
        }
    } else if (shop) {
        // Sends the same card amount that priceText shows, so the two must keep using the same
        // lookup.
        CityMgr::getInstance()->payByMessenger(shop->getMinCardGreater(priceG), kThemeChannel, tag);
    }
    closeDialog();
}

void BuyThemeDialog::close(engine::Ref*, unsigned) { closeDialog(); }
