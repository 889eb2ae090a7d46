#pragma once
// The bonus line of the premium-currency top-up: the gift card's extra while a card runs.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Node.h"

class AddGBonus : public engine::Node, public DialogInstance<AddGBonus> {
public:
    static AddGBonus* create() { return engine::create<AddGBonus>(); }
    std::string typeName() const override { return "AddGBonus"; }
    // The gift card changed: the bonus shown follows it.
    virtual void updateGiftCard() { ++updates; }
    int getUpdateCount() const { return updates; }

protected:
    int updates = 0;
};
