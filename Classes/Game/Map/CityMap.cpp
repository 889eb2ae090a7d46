#include "Game/Map/CityMap.h"

#include "engine/base/Log.h"

CityMap* CityMap::create() { return engine::create<CityMap>(); }

void CityMap::loadResMapByType(int kind, bool withBatchNodes) {
    if (kind < kHomeCity || kind > kClanWarBackground) {
        engine::log("CityMap: no background of kind %d", kind);
        return;
    }
    resMapType = kind;
    lastWithBatchNodes = withBatchNodes;
    ++loads;
}

void CityMap::hideExtraPanel() {
    if (extraPanel && extraPanel->isVisible()) extraPanel->setVisible(false);
}
