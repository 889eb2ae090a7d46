#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The buy-resources dialog. One per process.
class BuyResDialog : public ManagerInstance<BuyResDialog> {
public:
    virtual ~BuyResDialog() = default;

protected:
    friend class ManagerInstance<BuyResDialog>;
    BuyResDialog() = default;
};
