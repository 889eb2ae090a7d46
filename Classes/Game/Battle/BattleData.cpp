#include "Game/Battle/BattleData.h"

#include "Game/Battle/BattleObject.h"

BattleData::~BattleData() { clearAllObj(); }

void BattleData::addObj(BattleObject* object) {
    if (!object) return;
    if (object->objectId < 0) object->objectId = nextId++;
    objects.push_back(object);
}

void BattleData::loop() {
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->loop();
}

int BattleData::getIndexObject(int id, const std::vector<BattleObject*>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->objectId == id) return static_cast<int>(i);
    return -1;
}

BattleObject* BattleData::getObject(int id) const {
    const int i = getIndexObject(id);
    return i < 0 ? nullptr : objects[static_cast<size_t>(i)];
}

BattleObject* BattleData::getObjectCell(int) const { return nullptr; }
BattleObject* BattleData::getObjectType(const std::string&, bool) const { return nullptr; }

void BattleData::removeObjById(int id) {
    const int i = getIndexObject(id);
    if (i < 0) return;
    objectsToDelete.push_back(objects[static_cast<size_t>(i)]);
    objects.erase(objects.begin() + i);
}

void BattleData::removeObj(BattleObject* object) {
    if (!object) return;
    object->destroy();
    removeObjById(object->objectId);
}

void BattleData::addItemBuffAtk(const std::string&) {}
void BattleData::setActionAllTroop() {}
std::vector<BattleObject*> BattleData::getArrObj(bool) const { return {}; }
void BattleData::renderObj(bool) {}
void BattleData::preRenderObj() {}
void BattleData::quicksort(std::vector<BattleObject*>&, int, int) {}
void BattleData::showCheckSum() {}

void BattleData::clearAllObj() {
    nextId = 0;
    for (BattleObject* o : objects) o->freeObject();
    objects.clear();
    for (BattleObject* o : objectsToDelete) o->freeObject();
    objectsToDelete.clear();
    pendingRenders.clear();
}

void BattleData::addObjToDel(BattleObject* object) {
    if (object) objectsToDelete.push_back(object);
}
void BattleData::addPendingRender(BuildingObject* building) { pendingRenders.push_back(building); }
void BattleData::addMarker(engine::Node*) {}
void BattleData::addDyingAvatar(engine::Node*) {}
void BattleData::appendLog(const char*, const std::string&) const {}
