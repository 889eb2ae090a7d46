#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The common tabbed window. One per process.
class ClanGUI : public ManagerInstance<ClanGUI> {
public:
    virtual ~ClanGUI() = default;

protected:
    friend class ManagerInstance<ClanGUI>;
    ClanGUI() = default;
};
