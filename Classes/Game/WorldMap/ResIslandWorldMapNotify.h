#pragma once
// The resource-island event's notice, opened from the world portal while the event runs.
#include "Engine/Utility/ManagerInstance.h"

class ResIslandWorldMapNotify : public ManagerInstance<ResIslandWorldMapNotify> {
public:
    static ResIslandWorldMapNotify* getInstane() { return getInstance(); }
    virtual ~ResIslandWorldMapNotify() = default;
    virtual void startDialog() { ++openings; }
    int getOpenings() const { return openings; }

protected:
    friend class ManagerInstance<ResIslandWorldMapNotify>;
    ResIslandWorldMapNotify() = default;
    int openings = 0;
};
