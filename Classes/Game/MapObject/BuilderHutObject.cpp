#include "Game/MapObject/BuilderHutObject.h"

#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Engine/GUI/framework/control/LabelBM.h"

int BuilderHutObject::priceRecordFor(int owned) { return owned <= kLastRisingCount ? owned + 1 : owned; }

void BuilderHutObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* json = JsonMgr::getInstance();
    hut = json->getDataBuilerHut(level);
    firstHut = json->getDataBuilerHut(1);
    nextHut = json->getDataBuilerHut(priceRecordFor(GameDataMgr::getInstance()->countByType("BDH_1", -1)));
    setCurrentRecord(hut.width, hut.height, hut.hitpoints);
    // Bought in G and standing at once: no other price, no time, no builder of its own.
    setNextJob(0, 0, 0, 0, nextHut.coin, 0);
    needBuilder = false;
}

void BuilderHutObject::upgrade() {
    if (!checkRes()) {
        CityMgr::getInstance()->useG(costG);
        return;
    }
    builderIndex = 0;
    doUpgrade();
}

void BuilderHutObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(true);
    (void)showLabels;
    // Huts show no level.
    if (levelLabel) levelLabel->setVisible(false);
}
