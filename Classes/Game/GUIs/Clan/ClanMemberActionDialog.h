#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The clan member action dialog. One per process.
class ClanMemberActionDialog : public ManagerInstance<ClanMemberActionDialog> {
public:
    virtual ~ClanMemberActionDialog() = default;

protected:
    friend class ManagerInstance<ClanMemberActionDialog>;
    ClanMemberActionDialog() = default;
};
