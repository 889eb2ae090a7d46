#pragma once
// One clan skill of a profile: skill number and its level.
struct ClanSkillStruct {
    int skill = 0;
    int level = 0;
    bool operator==(const ClanSkillStruct& o) const { return skill == o.skill && level == o.level; }
};
