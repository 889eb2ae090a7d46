#include "Game/Data/GameDataMgr.h"

#include "Game/Network/Player/CmdReceiveItemInfo.h"

int GameDataMgr::getNumOfItem(int type) const {
    const DataInventoryItem* item = getDataItem(type, 0);
    return item ? item->count : 0;
}

const DataInventoryItem* GameDataMgr::getDataItem(int type, int level) const {
    for (const DataInventoryItem& item : itemList)
        if (item.type == type && item.level == level) return &item;
    return nullptr;
}

void GameDataMgr::onItemInfoReceived(CmdReceiveItemInfo* reply) {
    itemList = std::move(reply->items);
    reply->items.clear();
}

const UserInfoStruct* GameDataMgr::getClanMember(int id, const std::vector<UserInfoStruct>* list) {
    if (!list) return nullptr;
    for (const UserInfoStruct& member : *list)
        if (member.userId == id) return &member;
    return nullptr;
}

float GameDataMgr::getBuff(const std::string& type) const {
    if (type == "HP_TROOP") return buffHpTroop;
    if (type == "HP_DEF") return buffHpDef;
    if (type == "DAMA_DEF") return buffDamaDef;
    if (type == "DAMA_TROOP") return buffDamaTroop;
    if (type == "TRAIN_TROOP_TIME") return buffTrainTroopTime;
    return 0.f;
}
