#include "Game/GUIs/Battle/BattleShopTroop.h"

BattleShopTroop::BattleShopTroop() = default;

bool BattleShopTroop::init() {
    if (!engine::Layer::init()) return false;
    initGui();
    return true;
}

void BattleShopTroop::initGui() {}

void BattleShopTroop::showShop() {
    open = true;
    ticksLeft = kOfferSeconds * kTicksPerSecond;
    setVisible(true);
}

void BattleShopTroop::loop() {
    if (!open) return;
    if (--ticksLeft > 0) return;
    ticksLeft = 0;
    open = false;
}
