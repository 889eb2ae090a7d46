/*
 * Fills the spell popup's labels and bars from three rows of the spell table: the level shown, the
 * top level and the level after the one shown. The static startDialog fills the shared instance
 * first and opens it afterwards. The overrides give the base popup what is particular to spells:
 * the next level's price, the start of the research and the figures.
 */
#include "Game/GUIs/Train/SpellInfo.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/LaboratoryObject.h"

void SpellInfo::startDialog(const std::string& type, int level, bool upgradeView) {
    SpellInfo* popup = getInstance();
    if (!popup) return;
    popup->fill(type, level, upgradeView);
    popup->BasePopupDialog::startDialog();
}

void SpellInfo::nextPrice(int& elixir, int& darkElixir, int& seconds) const {
    const DataSpell next = JsonMgr::getInstance()->getDataSpell(type, level + 1);
    elixir = next.researchElixir;
    darkElixir = next.researchDarkElixir;
    seconds = next.researchTime;
}

void SpellInfo::startResearch(LaboratoryObject& lab) { lab.upgradeSpell(type); }

void SpellInfo::fillFacts() {
    JsonMgr* config = JsonMgr::getInstance();
    const DataSpell at = config->getDataSpell(type, level);
    const DataSpell top = config->getDataSpell(type, config->getMaxLevel(type));
    const DataSpell next = config->getDataSpell(type, level + 1);
    layout_widgets::setLabel(root, "ATK_type",
                             localizedText(std::string("AttackRadius_") + (at.randomRadius != 0 ? "1" : "0")));
    layout_widgets::setLabel(root, "target", localizedText(type == "SPE_1" ? "AttackArea_1" : "AttackArea_3"));
    // The gift card reduction counts as a percentage: 10 on a time of 600 gives 60, added to the
    // label as a negative time while the full time stays in front. The cast drops fractions, so 5
    // on 15 gives 0.75, becomes 0 and adds nothing.
    const int saved = static_cast<int>(at.timeToCreate * GameDataMgr::getInstance()->getGiftCardReduction() / 100.0);
    std::string time = Utility::timeToShortString(at.timeToCreate);
    if (saved >= 1) time += " -" + Utility::timeToShortString(saved);
    layout_widgets::setLabel(root, "train_time", time);
    // Only the upgrade view uses the next level's value; the information view ignores it. Bars
    // stack upward in call order, so the cost bar ends up lowest.
    const auto bar = [&](const std::string& key, float current, float most, float following) {
        addBar(key, upgradeView ? createInfoBarWithType(key, current, most, following)
                                : createInfoBarNoMaxValue(key, current, most, "", engine::Color3B(255, 255, 255)));
    };
    const auto f = [](double v) { return static_cast<float>(v); };
    bar("TrainingCost_Icon", f(at.elixir), f(top.elixir), f(next.elixir));
    if (type == "SPE_1") bar("Damage_Icon", f(at.damagePerStrike), f(top.damagePerStrike), f(next.damagePerStrike));
    if (type == "SPE_2") bar("Heal_Icon", f(at.damagePerStrike), f(top.damagePerStrike), f(next.damagePerStrike));
    if (type == "SPE_3") {
        // The boost is scaled by 100 for the bar: 0.5 shows as 50.
        bar("Boost_Damage_Icon", f(at.damgeBoost * 100), f(top.damgeBoost * 100), f(next.damgeBoost * 100));
        bar("Speed_Icon", f(at.speedBoost), f(top.speedBoost), f(next.speedBoost));
    }
    // The duration bar shows the boost's value, not its time.
    if (type == "SPE_4" || type == "SPE_5")
        bar("Duration_Icon", f(at.damgeBoost), f(top.damgeBoost), f(next.damgeBoost));
}
