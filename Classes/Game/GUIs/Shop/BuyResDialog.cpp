/*
 * Runs an offer as one cycle: a start method fills the shared dialog and opens it, and remove()
 * settles it on closing. The purchase object carries the caller's call func, while the shortfall
 * fields hold the amounts that remove() checks against the storages and passes to CityMgr::buyRes.
 * Each start must reset these, because the same instance serves one offer after another.
 */
#include "Game/GUIs/Shop/BuyResDialog.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/InfoBar.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {
int notNegative(int amount, const char* what) {
    if (amount >= 0) return amount;
    engine::log("buy-resources offer: negative %s %d counts as 0", what, amount);
    return 0;
}
} // namespace

BuyResDialog::~BuyResDialog() { dropPurchase(); }

bool BuyResDialog::init() {
    if (!CustomDialog::init()) return false;
    acceptControl = acceptButton;
    return true;
}

void BuyResDialog::startBuyResDialog(engine::CallFunc* onBought, int gold, int elixir, int darkElixir, int g) {
    // Holds the call func through the whole setup, since dropping the dialog's earlier callbacks
    // or purchase could release the last other reference to it.
    engine::RefPtr<engine::CallFunc> keep(onBought);
    BuyResDialog* dialog = getInstance();
    if (!dialog) {
        engine::log("buy-resources offer unavailable");
        return;
    }
    // A negative shortfall is logged and becomes 0, so -50 gold with 200 elixir is listed, priced
    // and bought as 200 elixir alone.
    gold = notNegative(gold, "gold");
    elixir = notNegative(elixir, "elixir");
    darkElixir = notNegative(darkElixir, "dark elixir");
    dialog->dropCallbacks();
    dialog->setTitle(localizedText("NOTIFY_TITLE_NEED_RES"));
    dialog->setText(localizedText("NOTIFY_NEED_RES"));
    dialog->showAcceptButton(true);
    dialog->setCloseCallBack(onBought);
    dialog->shortGold = gold;
    dialog->shortElixir = elixir;
    dialog->shortDarkElixir = darkElixir;
    dialog->AddSprite(createListLabelRes(gold, elixir, darkElixir, g, kListFont, false));
    dialog->showPrice(CityMgr::getPriceToBuyRes(gold, elixir, darkElixir));
    dialog->startDialog();
}

void BuyResDialog::startBuyTimeDialog(engine::CallFunc* onBought, const std::string& title, const std::string& text,
                                      int price) {
    engine::RefPtr<engine::CallFunc> keep(onBought);
    BuyResDialog* dialog = getInstance();
    if (!dialog) {
        engine::log("buy-time offer unavailable");
        return;
    }
    dialog->dropCallbacks();
    dialog->setTitle(title);
    dialog->setText(text);
    dialog->showAcceptButton(true);
    dialog->setCloseCallBack(onBought);
    // An earlier offer's shortfall must not be bought with this one.
    dialog->shortGold = dialog->shortElixir = dialog->shortDarkElixir = 0;
    dialog->AddSprite(nullptr);
    dialog->showPrice(price);
    dialog->startDialog();
}

void BuyResDialog::showPrice(int amount) {
    price = amount;
    setAcceptLabelG(amount);
}

bool BuyResDialog::storageTooSmall(int gold, int elixir, int darkElixir) {
    const GameDataMgr* data = GameDataMgr::getInstance();
    const auto over = [data](const char* key, int amount) {
        // Exactly full still fits: with 900 held and a capacity of 1000, buying 100 passes and 101
        // is too much.
        return data->getMoney(key) + amount > static_cast<long long>(data->getMaxCapacity(key));
    };
    return over("gold", gold) || over("elixir", elixir) || (darkElixir != 0 && over("darkElixir", darkElixir));
}

void BuyResDialog::setCloseCallBack(engine::CallFunc* onBought) {
    BuyResCallBack* next = BuyResCallBack::create(onBought);
    // The dialog's own reference, given back by dropPurchase(). It is taken before the old
    // purchase goes.
    next->retain();
    dropPurchase();
    purchase = next;
}

void BuyResDialog::dropPurchase() {
    BuyResCallBack* old = purchase;
    // Cleared before the release, so code run by the object's destruction finds no stale pointer
    // here.
    purchase = nullptr;
    if (old) old->release();
}

void BuyResDialog::remove(engine::Node*) {
    // Hiding the popup may give up the last outside reference, and members are still read
    // afterwards.
    engine::RefPtr<BuyResDialog> keep(this);
    // Tells onExit() that a button close is under way, so the purchase survives hidePopup() and
    // can be settled below.
    removing = true;
    fr::GuiMgr::shared()->hidePopup(this, false);
    removing = false;

    // Purchase and callbacks move into locals before anything runs, so a callback that opens a new
    // offer does not have its fresh state wiped here.
    engine::RefPtr<BuyResCallBack> bought(purchase);
    dropPurchase();
    // The close call func is the only one of the box's callbacks this dialog runs.
    engine::RefPtr<engine::CallFunc> onClose(closeCallFunc);
    dropCallbacks();
    // Runs or discards the close call func at most once: the first call empties onClose, and later
    // calls return early.
    const auto endClose = [&onClose](bool run) {
        engine::RefPtr<engine::CallFunc> f(onClose.get());
        onClose.reset();
        if (!f) return;
        engine::log("function call back");
        if (run) f->execute();
    };

    if (bought) {
        engine::log("call back");
        if (!accepted) {
            bought->cancelBuy();
        } else if (storageTooSmall(shortGold, shortElixir, shortDarkElixir)) {
            CustomDialog::startDialog(nullptr, "NOTIFY_TITLE_NEED_RES", "NOTIFY_UPGRADE_STORAGE", false);
            if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
            // Nothing is bought: the caller hears it as a close.
            endClose(true);
        } else {
            // Read before buyRes(), so that it reports an earlier purchase still waiting and not
            // the one about to be sent.
            const bool busy = ServerCommunication::getInstance()->isBuyResPending();
            if (!CityMgr::getInstance()->buyRes(shortGold, shortElixir, shortDarkElixir, bought.get())) {
                bought->cancelBuy();
                // Refused while an earlier purchase waits: nothing was paid, the caller hears a close.
                if (busy) endClose(true);
            }
        }
    }
    // Closed without accepting, the call func runs; accepted, it is released unrun, unless a
    // branch above has already run it.
    endClose(!accepted);
}

void BuyResDialog::onEnter() {
    CustomDialog::onEnter();
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->isDoing()) tutorial->run();
}

void BuyResDialog::onExit() {
    // Gone without a button: the purchase of this use ends here, unrun.
    if (!reattaching && !removing) dropPurchase();
    CustomDialog::onExit();
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->isDoing()) tutorial->run();
}
