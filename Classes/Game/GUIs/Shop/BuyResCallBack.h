#pragma once
// Carries a resource purchase through the server's confirmation: the amounts bought and what
// runs after the purchase.
#include "engine/base/Ref.h"

class BuyResCallBack : public engine::Ref {
public:
    BuyResCallBack() = default;
    ~BuyResCallBack() override = default;
    virtual void cancelBuy() {}
    virtual void acceptBuy() {}

    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
};
