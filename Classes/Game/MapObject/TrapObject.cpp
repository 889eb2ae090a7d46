/*
 * Takes a trap through its life in the city: config, placing, upgrade, repair, mode change and
 * sale. Loading fills three level records, which the information rows compare, and the repair cost
 * that a single repair charges. Both repair actions check the gold first; when it falls short they
 * open a purchase dialog whose callback enters the same action again. A sale also has two steps, a
 * question and then the sale itself, which must clear the trap from the grid, the selection and
 * the building list. State and picture change together: a ruined trap shows its sprung action
 * until the repair is finished.
 */
#include "Game/MapObject/TrapObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

// finishUpgrade returns before the level-up effect for this type code.
constexpr const char* kNoLevelUpEffect = "TRA_3";

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// These two codes are the pair that otherModeOf swaps. They get a raised name label and a
// different icon on the damage row.
bool isSummoning(const std::string& code) { return code == "TRA_6" || code == "TRA_7"; }

// A radius in cells, as the information rows show it.
std::string cells(double radius) {
    // %g drops trailing zeros, so 3.0 reads "3" and 1.5 reads "1.5". It prints six significant
    // digits at most, which keeps the text well inside the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%g", radius);
    return text;
}

// "name: cost", or "name: cost + increase".
std::string titled(const std::string& name, const std::string& cost, const std::string& increase = "") {
    // An empty increase leaves out the plus part: "Cost" with "100" gives "Cost: 100", and with
    // "50" as well it gives "Cost: 100 + 50".
    return increase.empty() ? name + ": " + cost : name + ": " + cost + " + " + increase;
}

} // namespace

// ---- configuration ----

void TrapObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* config = JsonMgr::getInstance();
    current = config->getDataTrap(type, level);
    // The third value is where a wall passes its hit points; a trap passes 0.
    setCurrentRecord(current.width, current.height, 0);
    repairCost = current.repairCost;
    next = config->getDataTrap(type, getNextConfigLevel());
    most = config->getDataTrap(type, maxLevel);
    // Only gold is charged for the next level: the elixir and dark elixir places are 0.
    setNextJob(next.buildTime, next.gold, 0, 0, 0, next.townHallLevelRequired);
    // A trap the city reply brings in mid-upgrade holds a builder until it finishes.
    if (state == kStateUpgrading) needBuilder = true;
}

void TrapObject::upgrade() {
    // Set before the base call so that the flag already holds while the upgrade starts.
    needBuilder = state != kStateNotPlaced;
    MapObject::upgrade();
}

// ---- pictures ----

void TrapObject::addToCity() {
    MapObject::addToCity();
    setTooltipNamePos(kNameLabelOffset);
    // A ruined trap is one that went off. It loops the sprung action until finishRepair sets the
    // armed one.
    if (state == kStateRuined && avatar) avatar->setAction(kSprungAction, kStage, Avatar::kForever, 0);
}

void TrapObject::setTooltipNamePos(int offset) {
    // The raise is added here, so callers pass the plain offset: 10 becomes 40 for a summoning
    // trap and stays 10 for the others.
    MapObject::setTooltipNamePos(isSummoning(type) ? offset + kModeLabelRaise : offset);
}

void TrapObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    // The circle is centred on the picture, so the avatar's own offset is added to the object's
    // position. It shows the trigger radius, while the information rows show the blast radius.
    engine::Vec2 point = getPosition();
    if (avatar) point += avatar->getPosition();
    MapMgr::getInstance()->showCastRange(
        point, static_cast<float>(current.triggerRadius * MapMgr::MaxHalfWidth * BaseInfo::SCALE_MAP), 0.f);
}

void TrapObject::effectDeselect() {
    MapObject::effectDeselect();
    MapMgr::getInstance()->hideCastRange();
}

// ---- placing ----

void TrapObject::accept(engine::Ref*, unsigned) {
    // On an invalid spot nothing changes, and the trap stays in the move state it had.
    if (!checkValid()) return;
    setMoveState(0);
    // While the shop places a series, the next trap follows without the bar.
    if (data()->repeatBuildType.empty()) showInfo(true);
}

void TrapObject::finishUpgrade(bool sendRequest) {
    // The base finishes the job first; the type and level read below are those it leaves behind.
    MapObject::finishUpgrade(sendRequest);
    const BuildInfoStruct build = Utility::getInfoToBuild(type, level);
    CityMgr* city = CityMgr::getInstance();
    if (build.count >= build.maxCount) {
        city->showCityGUI(true);
    } else if (level == 1) {
        // Level 1 here means a trap just built, so the shop goes on while there is room: with 3 of
        // 4 built the next one follows. An upgrade to level 2 with room left takes neither branch.
        BuildingInfoView::get().continueShopping(this);
        city->showCityGUI(false);
        showInfo(false);
    }
    if (type == kNoLevelUpEffect) return;
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!map) return;
    engine::Vec2 point = getPosition();
    if (avatar) point += avatar->getPosition();
    point.y += kLevelUpRaise;
    FramesEffect::playOnce(map, "construct_levelup", kLevelUpFrames, point, data()->getGameEffect());
}

// ---- repair ----

void TrapObject::repair(engine::Ref*, unsigned) {
    const long long gold = data()->getMoney("gold");
    // With 300 gold and a cost of 500 the dialog is opened for the missing 200. Its callback runs
    // repair again, so the gold is checked a second time before anything is paid.
    if (gold < repairCost) {
        DialogsView::get().startBuyResDialog(
            engine::CallFunc::create(this, callfunc_selector(TrapObject::acceptBuyGold)),
            static_cast<int>(repairCost - gold), 0, 0, 0);
        return;
    }
    // The trap's state and picture stay as they are here; finishRepair changes them.
    repairWithCost(repairCost, id);
}

void TrapObject::repairAll(engine::Ref*, unsigned) {
    // The total is worked out on each call, so a return from the purchase dialog charges the cost
    // as it stands then.
    const int cost = Utility::getCostToRepairAllTrap();
    const long long gold = data()->getMoney("gold");
    if (gold < cost) {
        DialogsView::get().startBuyResDialog(
            engine::CallFunc::create(this, callfunc_selector(TrapObject::acceptRepairAll)),
            static_cast<int>(cost - gold), 0, 0, 0);
        return;
    }
    repairWithCost(cost, 0);
}

void TrapObject::repairWithCost(int cost, int trapId) {
    // Does not check the gold itself: a caller must have made sure that it covers the cost.
    data()->addMoney("gold", -cost);
    ServerCommunication::getInstance()->sendRepairTrap(trapId);
}

void TrapObject::finishRepair() {
    // The picture is optional, but the state must return to normal either way, and before the
    // information bar is shown again.
    if (avatar) avatar->setAction(kArmedAction, kStage, Avatar::kForever, 0);
    state = kStateNormal;
    showInfo(true);
}

// ---- mode ----

std::string TrapObject::otherModeOf(const std::string& code) {
    if (code == "TRA_6") return "TRA_7";
    if (code == "TRA_7") return "TRA_6";
    return code;
}

void TrapObject::changeMode(engine::Ref*, unsigned) {
    // In layout editing the mode changes on the map alone and the server is not told.
    if (!GameDataMgr::isEditMode) ServerCommunication::getInstance()->sendChangeMode(id);
    const std::string other = otherModeOf(type);
    if (other != type) setMode(other, false);
}

void TrapObject::setMode(const std::string& newType, bool withBackground) { rebuildAs(newType, withBackground); }

// ---- sale ----

void TrapObject::sellObject(engine::Ref*, unsigned) {
    // The text holds the marks @Name and @number, filled in here. The refund is halved in whole
    // numbers, so a price of 101 shows 50. Nothing is sold until the accept button calls sell.
    std::string text = localizedText("NOTIFY_TITLE_SELL_OBJECT");
    CStringUtils::replaceAll(text, "@Name", localizedText(type));
    CStringUtils::replaceAll(text, "@number", Utility::standardNumber(refund()));
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(this, engine::CallFunc::create(this, callfunc_selector(TrapObject::sell)), "thongbao", text,
                        true);
    dialogs.setAcceptLabel(localizedText("LABEL_ACCEPT"));
}

void TrapObject::sell() {
    GameDataMgr* d = data();
    // Only the refund comes in, and only in gold: a sale is refused when that would not fit.
    if (d->getMoney("gold") + refund() > d->getMaxCapacity("gold")) {
        // With 980 gold, a refund of 50 and a capacity of 1000, the sum of 1030 is refused and the
        // trap stays. A sum equal to the capacity passes.
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(this, "NOTIFY_TITLE_UPGRADE_STORAGE", "NOTIFY_UPGRADE_STORAGE", false);
        dialogs.setCloseLabel(localizedText("CLOSE"));
        return;
    }
    // The steps below drop the trap from the map and the list, yet still use it, so this reference
    // keeps it alive to the end.
    engine::RefPtr<MapObject> keep(this);
    d->addMoney("gold", refund());
    ServerCommunication::getInstance()->cancelPlace(id, type);
    MapMgr* maps = MapMgr::getInstance();
    // The grid cells are freed while the trap still has its place, before destroy.
    maps->unSetBuilding(this);
    destroy();
    showInfo(false);
    if (CityMap* map = maps->getCityMap())
        if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    d->removeBuilding(this);
    maps->hideCastRange();
}

// ---- information ----

void TrapObject::addInfo() {
    BuildingInfoView& screen = BuildingInfoView::get();
    BuildingInfoView::InfoRow cost{"Gold_ProductionRate_Icon", current.repairCost,
                                   "/" + std::to_string(most.repairCost)};
    cost.title = titled(localizedText("Repair_cost"), std::to_string(current.repairCost));
    screen.addInfoRow(cost);
    // The number passed is cut to whole cells, but the text beside it keeps the fraction.
    screen.addInfoImage("Range_Icon", static_cast<int>(current.blastRadius),
                        cells(current.blastRadius) + "/" + cells(most.blastRadius));
    screen.addInfoImage(isSummoning(type) ? "ic_summon_unit" : "Damage_Icon", current.damage,
                        "/" + std::to_string(most.damage));
}

void TrapObject::addInfoUpgrade() {
    BuildingInfoView& screen = BuildingInfoView::get();
    BuildingInfoView::InfoRow cost{"Gold_ProductionRate_Icon", current.repairCost,
                                   upgradeRowText(current.repairCost, most.repairCost, next.repairCost)};
    const std::string now = std::to_string(current.repairCost);
    // An unchanged cost shows no increase. From 100 to 150 the title ends in "100 + 50".
    cost.title = next.repairCost == current.repairCost
                     ? titled(localizedText("Repair_cost"), now)
                     : titled(localizedText("Repair_cost"), now,
                              std::to_string(static_cast<long long>(next.repairCost) - current.repairCost));
    screen.addInfoRow(cost);
    screen.addInfoImage("Range_Icon", static_cast<int>(current.blastRadius),
                        cells(current.blastRadius) + "/" + cells(most.blastRadius) + " +" +
                            cells(next.blastRadius - current.blastRadius));
    addInfoUpgradeRow(isSummoning(type) ? "ic_summon_unit" : "Damage_Icon", current.damage, most.damage, next.damage);
}
