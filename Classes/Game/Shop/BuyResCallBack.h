#pragma once
// Carries a resource purchase from the buy-resources dialog through the server's confirmation:
// the amounts bought and what runs once they are the player's.
#include "engine/base/Ref.h"

namespace engine {
class CallFunc;
}

class BuyResCallBack : public engine::Ref {
public:
    // A purchase whose after-purchase call func is `afterPurchase` (may be null; a reference is
    // taken). Autoreleased.
    static BuyResCallBack* create(engine::CallFunc* afterPurchase);
    BuyResCallBack() = default;
    ~BuyResCallBack() override;

    // The purchase did not happen: nothing to undo here.
    virtual void cancelBuy() {}
    // The server confirmed: the bought amounts are added, the tutorial moves on when it waits
    // for this purchase, then the after-purchase call func runs once and is dropped.
    virtual void acceptBuy();

    void setAfterPurchase(engine::CallFunc* callFunc);
    engine::CallFunc* getAfterPurchase() const { return afterPurchase; }

    // The tutorial step whose purchase earns the finishing notice and its gift.
    static constexpr int kTutorialBuyStep = 38;
    static constexpr int kTutorialGift = 100;

    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    // The premium currency taken for this purchase and held until the server answers: kept on
    // a confirmation, given back on a refusal, a time-out or a lost connection.
    int reservedG = 0;

protected:
    engine::CallFunc* afterPurchase = nullptr; // one reference
};

// The purchase made for an action that costs more than the player holds: once the shortfall is
// bought, the action's full cost is taken and the action runs.
class UseResCallBack : public BuyResCallBack {
public:
    // Autoreleased; `action` may be null (a reference is taken).
    static UseResCallBack* create(int costGold, int costElixir, int costDarkElixir, engine::CallFunc* action);
    ~UseResCallBack() override;

    void cancelBuy() override {}
    void acceptBuy() override;

    engine::CallFunc* getAction() const { return action; }

    int costGold = 0;
    int costElixir = 0;
    int costDarkElixir = 0;

protected:
    engine::CallFunc* action = nullptr; // one reference
};
