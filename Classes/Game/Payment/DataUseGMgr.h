#pragma once
// The player's premium-currency spending, kept for the spending event and its gifts.
#include "Engine/Utility/ManagerInstance.h"

class DataUseGMgr : public ManagerInstance<DataUseGMgr> {
public:
    virtual ~DataUseGMgr() = default;

    // G spent here; negative amounts are no spending and are not counted.
    virtual void useG(int amount);
    // All G counted since the instance was made.
    long long getSpentG() const { return spentG; }

protected:
    friend class ManagerInstance<DataUseGMgr>;
    DataUseGMgr() = default;
    long long spentG = 0;
};
