#include "Game/GUIs/Shop/BuyResDialog.h"

namespace {
BuyResDialog* s_instance = nullptr;
}

BuyResDialog* BuyResDialog::getInstance() {
    if (!s_instance) s_instance = new BuyResDialog();
    return s_instance;
}

BuyResDialog* BuyResDialog::getCurInstance() { return s_instance; }

void BuyResDialog::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
