#pragma once
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

// The rankings tab. One per process.
class RankTab : public ManagerInstance<RankTab> {
public:
    virtual ~RankTab() = default;

    // Take a ranking list over, replacing the earlier one of the same kind.
    virtual void setRankListTrophy(const std::vector<UserInfoStruct>& list) { trophyRanks = list; }
    virtual void setRankListLevel(const std::vector<UserInfoStruct>& list) { levelRanks = list; }
    // The ranked player with that id (trophy ranking first), or null.
    virtual const UserInfoStruct* getUserByID(int id) const;

protected:
    friend class ManagerInstance<RankTab>;
    RankTab() = default;
    std::vector<UserInfoStruct> trophyRanks;
    std::vector<UserInfoStruct> levelRanks;
};
