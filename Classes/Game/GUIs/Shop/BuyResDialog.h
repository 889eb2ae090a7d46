#pragma once

// The buy-resources dialog. One per process.
class BuyResDialog {
public:
    static BuyResDialog* getInstance();
    // The instance if it has been made, else nullptr.
    static BuyResDialog* getCurInstance();
    static void destroyInstance();
    virtual ~BuyResDialog() = default;

protected:
    BuyResDialog() = default;
};
