#pragma once
// A resource registry the start-up does not use: nothing counts as loaded and loading does nothing.
#include "Engine/Utility/ManagerInstance.h"

#include <string>

class ResMgr : public ManagerInstance<ResMgr> {
public:
    virtual ~ResMgr() = default;
    virtual bool checkResIsLoaded(const std::string& name);
    virtual void loadRes(const std::string& name);

private:
    friend class ManagerInstance<ResMgr>;
    ResMgr() = default;
};
