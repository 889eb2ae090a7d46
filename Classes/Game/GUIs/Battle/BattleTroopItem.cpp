#include "Game/GUIs/Battle/BattleTroopItem.h"

void BattleTroopItem::setTag(int tag) { engine::Node::setTag(tag); }
void BattleTroopItem::setDeployTroop(const TroopStruct& troop, int slot) {
    index = slot;
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setClan(const TroopStruct& troop) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setOlympus(const TroopStruct& troop) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::subTroop(int n) { count = count - n < 0 ? 0 : count - n; }
void BattleTroopItem::onButtonClick(engine::Ref*, int) {}
void BattleTroopItem::setDropTroopEndGame(const TroopStruct& troop) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setTroopBattleReport(const TroopStruct& troop, int) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setTroopInRockMaze(const TroopStruct& troop) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setTroopInArmyManager(const TroopStruct& troop, int slot) {
    index = slot;
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setDonateTroop(const TroopStruct& troop, int, int) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::setDonateWarClan(const TroopStruct& troop) {
    code = troop.type;
    count = troop.count;
}
void BattleTroopItem::updateDonateTroop(const TroopStruct&, int, int) {}
void BattleTroopItem::setDonatedNum(int) {}
void BattleTroopItem::setNumTroopRemain(int, int) {}
void BattleTroopItem::setLevel(int) {}
void BattleTroopItem::setEnabled(bool) {}
void BattleTroopItem::setTouchEnabled(bool) {}
void BattleTroopItem::setVisibleMinusButton(bool) {}
void BattleTroopItem::updateTroopNumber(int n) { count = n; }
void BattleTroopItem::onMinusButtonClick(engine::Ref*, int) {}
void BattleTroopItem::onDonateClick(engine::Ref*, int) {}
