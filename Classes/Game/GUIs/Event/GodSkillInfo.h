#pragma once
// A god's active and passive skills: names, levels, icons, bubbles and their figures at the level
// shown against the top level (and the next level).
#include "Game/GUIs/Event/KQSkillInfo.h"

class GodSkillInfo : public SkillInfoPage, public DialogInstance<GodSkillInfo> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/god_info_page2.json";
    static constexpr const char* kActiveBars = "panel_active_skill_bar_info";
    static constexpr const char* kPassiveBars = "panel_passive_skill_bar_info";
    static GodSkillInfo* create() { return createDialog<GodSkillInfo>(); }
    bool init() override;
    void updateData(const std::string& code, int level, bool next) override;
    std::string typeName() const override { return "GodSkillInfo"; }
};
