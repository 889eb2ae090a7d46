#include "Game/Payment/DataUseGMgr.h"

void DataUseGMgr::useG(int amount) {
    if (amount > 0) spentG += amount;
}
