/*
 * Settles a resource purchase or a resource cost through GameDataMgr and then runs a stored
 * follow-up call func at most once. The purchase side also moves a running tutorial forward before
 * the follow-up. Both classes hold their call func by a counted reference, and their create
 * methods return autoreleased objects, so a caller that needs one for longer must retain it.
 */
#include "Game/Shop/BuyResCallBack.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"

namespace {
// Retains the new call func before releasing the old one, so storing the same object again cannot
// destroy it in between. Null is fine on either side; a null f empties the slot.
void keep(engine::CallFunc*& slot, engine::CallFunc* f) {
    if (f) f->retain();
    if (slot) slot->release();
    slot = f;
}

// Runs a stored call func once: it is out of its slot before it runs, so whatever it starts
// may store a new one.
void runOnce(engine::CallFunc*& slot) {
    // This local reference keeps the call func alive once the slot has given up its own.
    engine::RefPtr<engine::CallFunc> f(slot);
    keep(slot, nullptr);
    if (f) f->execute();
}
} // namespace

BuyResCallBack* BuyResCallBack::create(engine::CallFunc* afterPurchase) {
    auto* callback = new BuyResCallBack();
    callback->setAfterPurchase(afterPurchase);
    callback->autorelease();
    return callback;
}

BuyResCallBack::~BuyResCallBack() { keep(afterPurchase, nullptr); }

void BuyResCallBack::setAfterPurchase(engine::CallFunc* callFunc) { keep(afterPurchase, callFunc); }

void BuyResCallBack::acceptBuy() {
    engine::RefPtr<BuyResCallBack> self(this); // the call func may drop the last other reference
    GameDataMgr* data = GameDataMgr::getInstance();
    data->addMoney("gold", gold);
    data->addMoney("elixir", elixir);
    data->addMoney("darkElixir", darkElixir);

    TutorialMgr* tutorial = TutorialMgr::getInstance();
    if (tutorial->isDoing()) {
        // At this step the tutorial's run() is handed to the dialog as a call func, whereas other
        // steps call it directly. The coin gift is added here, not in that call func.
        if (tutorial->getStep() == kTutorialBuyStep) {
            tutorial->nextStepWithSend();
            DialogsView& dialogs = DialogsView::get();
            dialogs.startDialog(nullptr, engine::CallFunc::create([] { TutorialMgr::getInstance()->run(); }),
                                "NOTIFY_TITLE", "NOTIFY_FINISH_BUY_RES", true);
            dialogs.showOnlyAcceptButton();
            dialogs.setAcceptLabel(localizedText("CONFIRM"));
            data->addMoney("coin", kTutorialGift);
        } else {
            tutorial->nextStepWithSend();
            tutorial->run();
        }
    }
    runOnce(afterPurchase);
}

UseResCallBack* UseResCallBack::create(int costGold, int costElixir, int costDarkElixir, engine::CallFunc* action) {
    auto* callback = new UseResCallBack();
    callback->costGold = costGold;
    callback->costElixir = costElixir;
    callback->costDarkElixir = costDarkElixir;
    keep(callback->action, action);
    callback->autorelease();
    return callback;
}

UseResCallBack::~UseResCallBack() { keep(action, nullptr); }

void UseResCallBack::acceptBuy() {
    // Keeps this object alive until the method returns, even if the action releases it.
    engine::RefPtr<UseResCallBack> self(this);
    GameDataMgr* data = GameDataMgr::getInstance();
    // Costs are stored as positive amounts and negated here: a costGold of 500 adds -500.
    data->addMoney("gold", -costGold);
    data->addMoney("elixir", -costElixir);
    data->addMoney("darkElixir", -costDarkElixir);
    runOnce(action);
}
