/*
 * Fills a god's skill page with an active and a passive skill, each with a name, level, icon,
 * bubble text and figure bars. init() gives the base page the layout, the widget names and the two
 * bar panels; updateData() can then run repeatedly, since it empties both bar nodes before
 * stacking new bars. A god's own level serves directly as its skill level, without the extra
 * lookup the hero's page makes.
 */
#include "Game/GUIs/Event/GodSkillInfo.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/MapObject/InfoBar.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {
const engine::Color3B kWhite(255, 255, 255);
// Indexes into the skill list passed to initWithLayout(), so both must keep the same order;
// setBubbleText() takes them as its skill index.
enum { kActive, kPassive };

std::string oneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}
} // namespace

bool GodSkillInfo::init() {
    if (!initWithLayout(
            kLayoutFile,
            {{"btn_active_skill", "bg_message_active_skill_info", "lb_active_skill_name", "lb_active_skill_level"},
             {"btn_passive_skill", "bg_message_passive_skill_info", "lb_passive_skill_name", "lb_passive_skill_level"}},
            {kActiveBars, kPassiveBars}))
        return false;
    // initWithLayout() also succeeds when the layout cannot be read, so root may still be null
    // here.
    if (!root) return true;
    for (const char* image : {"ImageView_162710", "ImageView_162711"})
        if (CustomExt::UIWidget* w = find(root, image)) w->setColor(engine::Color3B(255, 238, 204));
    for (const char* bubble : {"bg_message_active_skill_info", "bg_message_passive_skill_info"})
        if (CustomExt::UIWidget* w = find(root, bubble)) w->setZOrder(10);
    return true;
}

// With `next` the labels show level + 1 while the bars still start from `level`: at level 4 the
// label reads 5, and a bar gets the values of 4, of the top level and of 5.
void GodSkillInfo::updateData(const std::string& code, int level, bool next) {
    JsonMgr* json = JsonMgr::getInstance();
    const int top = json->getMaxLevel(code);
    const int shown = next ? level + 1 : level;
    if (root) {
        setLabel(root, "lb_active_skill_name", localizedText("SKILL_ACTIVE_" + code));
        setLabel(root, "lb_passive_skill_name", localizedText("SKILL_PASSIVE_" + code));
        setLabel(root, "lb_active_skill_level", localizedText("Level") + std::to_string(shown));
        setLabel(root, "lb_passive_skill_level", localizedText("Level") + std::to_string(shown));
    }
    setIcon("btn_active_skill", "ic_active_skill_" + code + ".png");
    setIcon("btn_passive_skill", "ic_passive_skill_" + code + ".png");
    setBubbleText(kActive, localizedText("SKILL_ACTIVE_" + code + "_INFO"));
    setBubbleText(kPassive, localizedText("SKILL_PASSIVE_" + code + "_INFO"));

    // The next level's value is dropped unless `next` is set, so the calls below pass it either
    // way.
    const auto bar = [&](const std::string& key, double value, double max, double nextValue,
                         const std::string& extra) -> InfoBar* {
        const auto f = [](double v) { return static_cast<float>(v); };
        return next ? createInfoBarWithoutIcon(key, f(value), f(max), f(nextValue), extra, kWhite)
                    : createInfoBarWithoutIcon(key, f(value), f(max), extra, kWhite);
    };
    const bool hera = code == "ARM_14";

    const HeroSkillStruct skillAt = json->getHeroActiveSkill(code, level);
    const HeroSkillStruct skillTop = json->getHeroActiveSkill(code, top);
    const HeroSkillStruct skillNext = json->getHeroActiveSkill(code, level + 1);
    engine::Node* active = emptyBars(kActiveBars);
    if (hera)
        stackBar(active,
                 bar("HP_REGEN", skillAt.healthRecovery, skillTop.healthRecovery, skillNext.healthRecovery, ""));
    else
        stackBar(active,
                 bar("Damage_Icon", skillAt.damageIncrease, skillTop.damageIncrease, skillNext.damageIncrease, ""));

    const TroopInfoStruct at = json->getTroopInfo(code, level);
    const TroopInfoStruct most = json->getTroopInfo(code, top);
    const TroopInfoStruct then = json->getTroopInfo(code, level + 1);
    engine::Node* passive = emptyBars(kPassiveBars);
    stackBar(passive, bar("SkillRate", at.percentSkill, most.percentSkill, then.percentSkill, "%"));
    if (hera) {
        // Checked here because the title is set on the bar before it is stacked. Times of 1.5 now
        // and 2.0 next end the title in "1.5 + 0.5 s"; without `next` it ends in "1.5 s".
        if (InfoBar* stun = bar("STUN_TIME", at.timeSkill, most.timeSkill, then.timeSkill, "")) {
            std::string title = localizedText("STUN_TIME") + ": " + oneDecimal(at.timeSkill);
            if (next) title += " + " + oneDecimal(then.timeSkill - at.timeSkill);
            stun->setTitle(title + " s");
            stackBar(passive, stun);
        }
    } else if (code == "ARM_15") {
        // For this god the damage comes from the spell record of SPE_7 at the god's level, not
        // from its troop record.
        stackBar(passive, bar("Damage_Icon", json->getDataSpell("SPE_7", level).damagePerStrike,
                              json->getDataSpell("SPE_7", top).damagePerStrike,
                              json->getDataSpell("SPE_7", level + 1).damagePerStrike, ""));
    } else {
        stackBar(passive, bar("Damage_Icon", at.damagePerAttack, most.damagePerAttack, then.damagePerAttack, ""));
    }
}
