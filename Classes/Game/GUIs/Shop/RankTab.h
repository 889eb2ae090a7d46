#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The rankings tab. One per process.
class RankTab : public ManagerInstance<RankTab> {
public:
    virtual ~RankTab() = default;

protected:
    friend class ManagerInstance<RankTab>;
    RankTab() = default;
};
