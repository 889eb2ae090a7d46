/*
 * Fills and opens the information popup for one type at one level, in one of two views. The facts
 * come from the configuration records of the shown, the next and the highest level; the upgrade
 * view sets these against each other in its bars, while the information view adds the player's
 * bonuses. Heroes and gods take their price from a building in the city when it exists, and the
 * two heroes also start their upgrade there; the remaining types go through the research path of
 * the base class.
 */
#include "Game/GUIs/Train/TroopInfoGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Train/TrainingTexts.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"

#include <cstdio>
#include <cstdlib>

using namespace layout_widgets;

void TroopInfoGUI::startDialog(const std::string& type, int level, bool upgradeView) {
    TroopInfoGUI* popup = getInstance();
    // Without an instance nothing opens. Filling comes before opening, so the popup appears with
    // its content in place.
    if (!popup) return;
    popup->fill(type, level, upgradeView);
    popup->BasePopupDialog::startDialog();
}

void TroopInfoGUI::nextPrice(int& elixir, int& darkElixir, int& seconds) const {
    // The cost of an upgrade is kept in the record of the level it leads to: at level 3 the price
    // is read from level 4.
    const TroopInfoStruct next = JsonMgr::getInstance()->getTroopInfo(type, level + 1);
    elixir = next.researchElixir;
    darkElixir = next.researchDarkElixir;
    seconds = next.researchTime;
}

void TroopInfoGUI::startResearch(LaboratoryObject& lab) { lab.upgradeTroop(type); }

namespace {
// The number after the type's underscore.
int numberOf(const std::string& type) {
    // "ARM_13" gives 13. A type without an underscore gives 0, and so does one whose tail does not
    // start with a number.
    const size_t at = type.find('_');
    return at == std::string::npos ? 0 : std::atoi(type.c_str() + at + 1);
}
bool isHero(const std::string& type) { return type == "ARM_11" || type == "ARM_12"; }
bool isGod(const std::string& type) {
    const int n = numberOf(type);
    // Both tests are needed: the prefix keeps out other families of codes that carry the same
    // numbers.
    return type.rfind("ARM_", 0) == 0 && n >= 13 && n <= 15;
}
// The hero building of the type; "" for none.
std::string heroBuilding(const std::string& type) {
    if (type == "ARM_11") return "KQB_1";
    if (type == "ARM_12") return "KQB_2";
    return isGod(type) ? "KQB_3" : "";
}
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBonusColour(118, 245, 70);
// The clan skill's speed and the training bonus's saved time.
const engine::Color3B kFigurePartColour(35, 165, 20);
constexpr const char* kIconFolder = "upgrade_troop/icon/";
constexpr const char* kGodPicture = "tarn_gui/NewProject/unpack_god/big_god_";
// A blank picture stands for one the pack lacks, so the popup still opens.
const engine::Size kMissingPicture(120, 120);
const engine::Vec2 kArcherAnchor(0.56f, 0.5f);

engine::Sprite* pictureNamed(const std::string& file) {
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) {
        engine::log("TroopInfoGUI: no picture %s", file.c_str());
        picture = engine::Sprite::create();
        if (!picture) return nullptr;
        picture->setContentSize(kMissingPicture);
    }
    // The blank replacement gets the file's name too, so the node can be found by that name
    // whether or not the picture loaded.
    picture->setName(file);
    return picture;
}

// Shows `part` in the figure's font and the figure colour right after the figure's label: a child
// of it, so it hides with the figure. An empty part hides it.
void showColouredPart(CustomExt::UIWidget* root, const std::string& name, const std::string& part) {
    auto* figure = dynamic_cast<CustomExt::UILabel*>(find(root, name));
    if (!figure) return;
    const std::string partName = name + TroopInfoGUI::kColouredPart;
    // The part is looked up before one is made, so filling the popup again reuses the same label
    // instead of stacking a second one on the figure.
    auto* label = dynamic_cast<CustomExt::UILabel*>(find(figure, partName));
    if (!label && part.empty()) return;
    if (!label) {
        label = CustomExt::UILabel::create();
        if (!label) return;
        label->setName(partName);
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setColor(kFigurePartColour);
        figure->addChildWidget(label);
    }
    label->setFontName(figure->getFontName());
    label->setFontSize(figure->getFontSize());
    label->setText(part);
    // The part starts at the right edge of the figure's present content, so the figure's own text
    // must be set before this call, as fillFacts() does for the speed and the training time.
    const engine::Size size = figure->getContentSize();
    label->setPosition(engine::Vec2(size.width, size.height * 0.5f));
    label->setVisible(!part.empty());
}

// " +%.1f" of `value` x `percent` / 100; "" without a bonus.
std::string bonusText(float value, float percent) {
    if (percent == 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, " +%.1f", value * percent / 100.f);
    return text;
}
} // namespace

void TroopInfoGUI::fillFacts() {
    JsonMgr* config = JsonMgr::getInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    const bool god = isGod(type);
    // From here on hero covers the gods as well, which isHero() does not. Both groups show a
    // regeneration bar in place of the training cost and hide the training time and housing rows.
    const bool hero = isHero(type) || god;
    const int most = config->getMaxLevel(type);
    // This record is a copy because a god's attack and movement values are written over it below;
    // its hitpoints, damage and times stay those of the troop record.
    TroopInfoStruct at = config->getTroopInfo(type, level);
    const TroopInfoStruct top = config->getTroopInfo(type, most);
    const TroopInfoStruct next = config->getTroopInfo(type, level + 1);
    if (god) {
        // A god attacks and moves as its hero record says.
        const TroopInfoStruct moves = config->getKingQueenInfo(type, level);
        at.attackRadius = moves.attackRadius;
        at.attackArea = moves.attackArea;
        at.moveSpeed = moves.moveSpeed;
        at.favoriteTarget = moves.favoriteTarget;
    }
    if (engine::Node* holder = avatarHolder()) {
        if (engine::Node* picture = createAvatar(type, level, upgradeView)) {
            // Half the picture's height above zero stands it on the holder's bottom edge, given a
            // centred anchor.
            picture->setPosition(
                engine::Vec2(holder->getContentSize().width * 0.5f, picture->getContentSize().height * 0.5f));
            holder->addChild(picture);
        }
    }
    setLabel(root, "f_target", localizedText("Favorite_" + at.favoriteTarget));
    // A radius other than 0 picks "AttackRadius_1" and a radius of 0 picks "AttackRadius_0"; a god
    // gets "AttackRadius_0" whatever its radius.
    setLabel(root, "ATK_type",
             localizedText(std::string("AttackRadius_") + (at.attackRadius != 0 && !god ? "1" : "0")));
    setLabel(root, "target", localizedText("AttackArea_" + std::to_string(at.attackArea)));
    setLabel(root, "move_speed", std::to_string(static_cast<int>(at.moveSpeed)));
    std::string faster;
    if (const float skill = data->getBuffFromClanSkill("SPEED_TROOP"); skill > 0) {
        char extra[32];
        std::snprintf(extra, sizeof extra, " + %.1f", skill);
        faster = extra;
    }
    showColouredPart(root, "move_speed", faster);
    // The bonus is a percentage, multiplied in 64 bits before the division, which drops the
    // fraction. 5 percent of 30 seconds is 150 / 100 = 1 and is shown; 3 percent is 90 / 100 = 0,
    // and the coloured part stays hidden.
    const long long saved = static_cast<long long>(config->getBonusForTroop(type)) * at.trainingTime / 100;
    setLabel(root, "train_time", Utility::timeToShortString(at.trainingTime));
    showColouredPart(root, "train_time",
                     saved >= 1 ? " - " + Utility::timeToShortString(static_cast<long>(saved)) : "");
    setLabel(root, "space", std::to_string(at.housingSpace));
    for (const char* name : {"L_TRAINING_TIME", "train_time", "L_HOUSING_SPACE", "space"}) setShown(root, name, !hero);

    // Priced in dark elixir (a record the configuration lacks at the highest level still tells).
    const bool dark = top.trainingDarkElixir != 0 || at.trainingDarkElixir != 0;
    const std::string costKey = dark ? "TrainingCost_Icon2" : "TrainingCost_Icon";
    const std::string hitKey = "Hitpoints_Icon";
    // This type heals instead of striking, so its last bar takes the healing figure and the
    // healing icon; the key and the strike lambda must switch together.
    const bool heals = type == "ARM_8";
    const std::string strikeKey = heals ? "Heal_Icon" : "Damage_Icon";
    const auto strike = [&](const TroopInfoStruct& r) {
        return static_cast<float>(heals ? r.healsPerAttack : r.damagePerAttack);
    };
    // The same flag chooses the icon key and the field, so the bar's icon and its amount stay in
    // the same currency.
    const auto cost = [&](const TroopInfoStruct& r) {
        return static_cast<float>(dark ? r.trainingDarkElixir : r.trainingElixir);
    };
    if (upgradeView) {
        if (hero) {
            // For heroes and gods the trainingTime field serves as the regeneration time. The bars
            // of this view take the current, the highest and the next value, in that order.
            InfoBar* regen = createInfoBarWithType("TIME", static_cast<float>(at.trainingTime),
                                                   static_cast<float>(top.trainingTime),
                                                   static_cast<float>(next.trainingTime));
            // The title names the next level's time here and the current level's time in the
            // information view. The bar may be null, so it is tested before use.
            if (regen)
                regen->setTitle(localizedText("TIME_REG") + ": " + Utility::timeToShortStringCap(next.trainingTime));
            addBar("TIME", regen);
        } else {
            addBar(costKey, createInfoBarWithType(costKey, cost(at), cost(top), cost(next)));
        }
        addBar(hitKey, createInfoBarWithType(hitKey, static_cast<float>(at.hitpoints),
                                             static_cast<float>(top.hitpoints), static_cast<float>(next.hitpoints)));
        addBar(strikeKey, createInfoBarWithType(strikeKey, strike(at), strike(top), strike(next)));
    } else {
        if (hero) {
            InfoBar* regen = createInfoBarNoMaxValue("TIME", static_cast<float>(at.trainingTime),
                                                     static_cast<float>(top.trainingTime), "", kWhite);
            if (regen)
                regen->setTitle(localizedText("TIME_REG") + ": " + Utility::timeToShortStringCap(at.trainingTime));
            addBar("TIME", regen);
        } else {
            addBar(costKey, createInfoBarNoMaxValue(costKey, cost(at), cost(top), "", kWhite));
        }
        // The two sources are percentages and are added before they are applied: 10 and 5 on 200
        // hitpoints make 200 x 15 / 100, shown as " +30.0". The damage bar below works the same
        // way.
        const float hpBuff = data->getBuff("HP_TROOP") + data->getBuffFromClanSkill("HP_TROOP");
        addBar(hitKey,
               createInfoBarNoMaxValue(hitKey, static_cast<float>(at.hitpoints), static_cast<float>(top.hitpoints),
                                       bonusText(static_cast<float>(at.hitpoints), hpBuff), kBonusColour));
        const float damageBuff = data->getBuff("DAMA_TROOP") + data->getBuffFromClanSkill("DAMA_TROOP");
        addBar(strikeKey, createInfoBarNoMaxValue(strikeKey, strike(at), strike(top), bonusText(strike(at), damageBuff),
                                                  kBonusColour));
    }
    // A hero's building may ask a higher town hall than the city has.
    bool blocked = false;
    const std::string building = heroBuilding(type);
    if (upgradeView && !building.empty()) {
        const MapObject* house = data->getBuilding(building);
        const MapObject* townHall = data->getBuilding("TOW_1");
        // The requirement is read from the building that stands in the city. If that building or
        // the town hall is not found, nothing is blocked here.
        if (house && townHall && house->townHallLevelRequired > townHall->level) {
            blocked = true;
            setLabel(root, "level_required",
                     training_texts::fillFirst(localizedText("NOTIFY_TOWN_HALL_LEVEL"), "%d",
                                               std::to_string(house->townHallLevelRequired)));
        }
    }
    // The message and the button are set on every fill, in both directions, so a block shown for
    // one type does not linger when the popup is filled for another.
    setShown(root, "level_required", blocked);
    if (fr::Button* b = hostedButton(root, "upgrade")) b->setEnabled(!blocked);
}

engine::Node* TroopInfoGUI::createAvatar(const std::string& type, int level, bool upgradeView) {
    // Gods 13 to 15 map to pictures 0 to 2, so "ARM_13" uses big_god_0.png. The level and the view
    // play no part for them.
    if (isGod(type)) return pictureNamed(kGodPicture + std::to_string(numberOf(type) - 13) + ".png");
    const int index = JsonMgr::getInstance()->getImageName(type, upgradeView ? level + 1 : level);
    engine::Sprite* background = pictureNamed(std::string(kIconFolder) + "troop_bg.png");
    engine::Sprite* troop = pictureNamed(kIconFolder + type + "_" + std::to_string(index) + ".png");
    // A missing troop picture leaves the bare background, and a missing background gives null,
    // which the caller has to test.
    if (!background || !troop) return background;
    // Centred, standing on the background's bottom edge.
    const engine::Vec2 anchor = type == "ARM_1" ? kArcherAnchor : engine::Vec2(0.5f, 0);
    troop->setAnchorPoint(anchor);
    // Height times the anchor's y brings the picture's lower edge to 0: a 100 high archer anchored
    // at 0.5 is placed at 50. Its x anchor of 0.56 sits on the centre line, which shifts the
    // picture left by 6 percent of its width.
    troop->setPosition(
        engine::Vec2(background->getContentSize().width * 0.5f, troop->getContentSize().height * anchor.y));
    background->addChild(troop);
    return background;
}

ResearchInfoPopup::Price TroopInfoGUI::upgradePrice() const {
    const std::string building = heroBuilding(type);
    const MapObject* house = building.empty() ? nullptr : GameDataMgr::getInstance()->getBuilding(building);
    // An ordinary troop has no such building, and a hero's may not be in the city; both fall back
    // to the research price.
    if (!house) return ResearchInfoPopup::upgradePrice();
    return {house->costGold, house->costElixir, house->costDarkElixir, house->costG};
}

void TroopInfoGUI::upgrade() {
    // Gods are not matched by isHero(), so they take the base class's path here even though
    // upgradePrice() reads their building.
    if (!upgradeView || !isHero(type)) {
        ResearchInfoPopup::upgrade();
        return;
    }
    MapObject* altar = GameDataMgr::getInstance()->getBuilding(heroBuilding(type));
    if (!altar) {
        engine::log("TroopInfoGUI: no %s to upgrade %s in", heroBuilding(type).c_str(), type.c_str());
        close();
        return;
    }
    // The popup goes away once the altar has been asked, whatever the altar makes of the request;
    // its result is not looked at.
    altar->upgrade();
    remove();
}
