#include "Game/BattleObjects/BuildingObject.h"

BuildingObject::BuildingObject() = default;
BuildingObject::~BuildingObject() = default;

engine::Node* BuildingObject::getDisplayNode() const { return nullptr; }

void BuildingObject::copyObject(const BattleBuilding& record) {
    buildingId = record.buildingId;
    typeCode = record.type;
    cell = record.cell;
    level = record.level;
    gold = record.gold;
    elixir = record.elixir;
    darkElixir = record.darkElixir;
    status = record.state;
}

void BuildingObject::loadConfigData() {}
void BuildingObject::addToBattle() {}
void BuildingObject::loop() { BattleObject::loop(); }
void BuildingObject::death() { BattleObject::death(); }

void TownHall::death() { BuildingObject::death(); }
