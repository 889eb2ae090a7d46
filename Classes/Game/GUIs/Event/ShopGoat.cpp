/*
 * Sells goats and food from six numbered buttons, where one offer number serves as widget name,
 * button tag and, through offerAt, list index. init fills in prices and amounts once, while
 * updateData refreshes what changes with a purchase: which goats can still be bought, and the
 * resource bar. Purchases themselves are made by GoatEventMgr, whose result decides what the
 * window shows.
 */
#include "Game/GUIs/Event/ShopGoat.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "Game/GUIs/Shop/PurseBar.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kClose = 100;
constexpr int kBarTag = 140;
constexpr const char* kBarPicture = "shop_gui/res_bar.png";

GoatEventMgr* goats() { return GoatEventMgr::getInstance(); }

std::string offerName(int i) { return "de_" + std::to_string(i); }

// The offer behind a button: goat offers first, then the food packs.
const GoatEventMgr::Offer* offerAt(int i) {
    // Food packs count from 0 in their own list: button 4 is food pack 1. A negative number, or
    // one past the end of its list, gives null.
    const auto& list = i < ShopGoat::kGoatOffers ? goats()->getGoatShop() : goats()->getFoodShop();
    const int k = i < ShopGoat::kGoatOffers ? i : i - ShopGoat::kGoatOffers;
    return k >= 0 && static_cast<size_t>(k) < list.size() ? &list[static_cast<size_t>(k)] : nullptr;
}

} // namespace

bool ShopGoat::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(ShopGoat::close));
    for (int i = 0; i < kOffers; ++i) {
        CustomExt::UIWidget* offer = find(root, offerName(i));
        // Wired even when the configuration has no such offer; the labels then keep the layout's
        // text, and buyItem turns the touch away.
        wireButton(root, offerName(i), i, control_selector(ShopGoat::onOffer));
        if (const GoatEventMgr::Offer* o = offerAt(i)) {
            setLabel(offer, "cost", Utility::standardNumber(o->money));
            setLabel(offer, "num", "x" + Utility::standardNumber(o->num));
        }
    }
    return true;
}

void ShopGoat::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

// Refreshed before showing, so a window opened again has the current purchases and resources.
void ShopGoat::startDialog() {
    updateData();
    BasePopupDialog::startDialog();
}

void ShopGoat::updateData() {
    const std::vector<int>& bought = goats()->goatBought;
    for (int i = 0; i < kGoatOffers; ++i) {
        // A goat without an entry in the bought list counts as not bought, so a short or empty
        // list leaves its button enabled.
        const bool taken = static_cast<size_t>(i) < bought.size() && bought[static_cast<size_t>(i)] != 0;
        goat_screens::enableButton(root, offerName(i).c_str(), !taken);
    }
    rebuildResourceBar();
}

void ShopGoat::rebuildResourceBar() {
    CustomExt::UIWidget* holder = find(root, "res_infoBar");
    if (!holder) return;
    engine::Node* on = holder->getRenderer();
    // The bar is built anew each time; the old one is found by its tag and must go first, or the
    // two would overlap.
    on->removeChildByTag(kBarTag, true);
    engine::Node* bar = engine::Node::create();
    bar->setName("goat_shop_resources");
    GameDataMgr* data = GameDataMgr::getInstance();
    float x = 0;
    // Each resource is placed to the right of the last, with x summing the widths. The sum then
    // centres the bar: three pictures of 200 on a screen 1280 wide start at 640 - 300 = 340.
    for (const purse_bar::Kind& kind : purse_bar::kindsShown()) {
        engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(kBarPicture);
        if (!back) back = engine::Sprite::create();
        back->setName(kind.icon);
        const float w = back->getContentSize().width;
        back->setPosition(engine::Vec2(x + w / 2, 0));
        if (engine::Sprite* amount = createLabelBMWithType(kind.icon, static_cast<int>(data->getMoney(kind.currency)),
                                                           kind.currency)) {
            amount->setName(std::string(kind.currency) + "_amount");
            amount->setPosition(engine::Vec2(w / 2, back->getContentSize().height / 2));
            back->addChild(amount);
        }
        bar->addChild(back);
        x += w;
    }
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    bar->setPosition(engine::Vec2(visibleWidth / 2 - x / 2, 7 * BORDER_SIZE));
    on->addChild(bar, 1, kBarTag);
}

void ShopGoat::onOffer(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) buyItem(node->getTag());
}

// Food offers are passed on with their number in the food list, so offer 5 buys pack 2.
void ShopGoat::buyItem(int offer) {
    if (!offerAt(offer)) return;
    if (offer < kGoatOffers) {
        const GoatEventMgr::GoatBuy result = goats()->buyGoat(offer);
        // Only a full camp brings a message and only a sent purchase a refresh; other results
        // leave the window unchanged.
        if (result == GoatEventMgr::GoatBuy::kNoRoom)
            CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "FULL_FRIEND_GOAT_CAMP", false);
        else if (result == GoatEventMgr::GoatBuy::kSent)
            updateData();
        return;
    }
    // A refused food purchase ends here, with no refresh and no flying item.
    if (!goats()->buyFood(offer - kGoatOffers)) return;
    updateData();
    DataInventoryItem food = JsonMgr::getInstance()->getDataInventoryItem(GoatEventMgr::kFoodItem, 1);
    // The item flies from the middle of the button that was pressed; without that button the
    // purchase still stands, just without the flight.
    if (fr::Button* button = hostedButton(root, offerName(offer))) {
        const engine::Size size = button->getContentSize();
        CityHudView::get().flyItemToRightPanel(
            &food, button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
}

void ShopGoat::close(engine::Ref*, unsigned) { closeDialog(); }
