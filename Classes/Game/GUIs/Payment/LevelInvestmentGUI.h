#pragma once
// The level-investment offer: rewards for reaching town-hall levels after one payment.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Node.h"

#include <string>

class LevelInvestmentGUI : public engine::Node, public DialogInstance<LevelInvestmentGUI> {
public:
    static LevelInvestmentGUI* create() { return engine::create<LevelInvestmentGUI>(); }
    std::string typeName() const override { return "LevelInvestmentGUI"; }
    // Opens the offer.
    virtual void startDialog() { ++opened; }
    int getOpenCount() const { return opened; }

private:
    int opened = 0;
};
