/*
 * Gathers what the building information and upgrade panel shows, while BuildingInfoPopup draws it
 * from here. setBuilding() comes first, since it empties everything shown; setUpgradeDialog() then
 * fills in the texts, cost and accept button, and the addInfo methods add their parts. Each change
 * ends in changed(), which redraws only while the panel is showing, so the content can be prepared
 * before startDialog(). The building is held by a bare pointer, which a destroy hook clears when
 * the object dies. Shields and themes use the same fields without a building.
 */
#include "Game/GUIs/Building/BuildingInfoGUI.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/DataTownHallStruct.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Building/BuildingInfoPopup.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/Wall.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Takes the text by value, so the replacement works on a copy and the caller's string is
// untouched.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    CStringUtils::replaceAll(text, from, to);
    return text;
}

// A localised text with one number in place of its first "%d": the text is never a format.
std::string withNumber(const std::string& key, int n) {
    std::string text = localizedText(key);
    const size_t at = text.find("%d");
    // A translation without "%d" is returned unchanged, with no number.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}

constexpr int kClanSkillIds = 6;

} // namespace

void BuildingInfoGUI::instanceMade() { engine::Ref::addDestroyHook(&BuildingInfoGUI::forgetDeadObject); }

void BuildingInfoGUI::forgetDeadObject(engine::Ref* dying) {
    BuildingInfoGUI* screen = getCurInstance();
    // The hook reports dying objects of any kind, so the address is compared first. buildingRef
    // exists for this: the comparison needs just the stored base pointer and reads nothing from
    // the half-destroyed object.
    if (screen && screen->buildingRef == dying) {
        screen->building = nullptr;
        screen->buildingRef = nullptr;
    }
}

// Empties the content but keeps building, mode and upgradeMode. A caller that shows something
// without a building must therefore switch upgradeMode off itself.
void BuildingInfoGUI::clearShown() {
    rows.clear();
    clanSkillsShown = false;
    sockets.clear();
    starUpgrade = StarUpgrade();
    title.clear();
    description.clear();
    titleInfo.clear();
    timeText.clear();
    levelRequired.clear();
    picture.clear();
    background.clear();
    rowItems.clear();
    textLines.clear();
    clanSkills.clear();
    cost = Cost();
    acceptEnabled = false;
    acceptInert = false;
}

// `m` is added to the building's level for the picture: level 4 with 1 shows the picture of level
// 5. The object may be null, which leaves the panel empty for the shield and theme texts.
void BuildingInfoGUI::setBuilding(MapObject* object, int m) {
    building = object;
    buildingRef = object;
    mode = m;
    clearShown();
    if (object) choosePicture(*object, m);
    changed();
}

void BuildingInfoGUI::choosePicture(const MapObject& object, int levelOffset) {
    const std::string& code = object.type;
    const std::string kind = Utility::getObjectType(code);
    const int shown = object.level + levelOffset;
    background = "BG_" + std::to_string(GameDataMgr::currentTheme) + "/" +
                 std::to_string(kind == "TRA" ? 2 : object.height) + ".png";
    // Walls put the shown level straight into the path, as in "WAL_1_5" for level 5. "ROS" and
    // "DEC" objects have one picture for all levels, and the rest ask the configuration which
    // picture number belongs to the level.
    if (code == "WAL_1")
        picture = "WAL_1_" + std::to_string(shown) + "/idle/image0000.png";
    else if (kind == "ROS")
        picture = code + "/idle/image0000.png";
    else if (kind == "DEC")
        picture = "buildings/" + code + "/idle/image0000.png";
    else
        picture = "buildings/" + code + "_" + std::to_string(JsonMgr::getInstance()->getContentName(code, shown)) +
                  "/idle/image0000.png";
}

void BuildingInfoGUI::changed() {
    if (!showing) return;
    if (BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance()) popup->draw(*this);
}

void BuildingInfoGUI::startDialog() {
    showing = true;
    BuildingInfoPopup* popup = BuildingInfoPopup::getInstance();
    if (!popup) return;
    // Changes made before showing was set have not been drawn yet, so the popup gets the whole
    // content before it opens.
    popup->draw(*this);
    popup->startDialog();
}

void BuildingInfoGUI::addInfoRow(const InfoRow& row) {
    rows.push_back(row);
    changed();
}

void BuildingInfoGUI::setUpgradeDialog(bool upgrade, bool elixir) {
    upgradeMode = upgrade;
    withElixir = elixir;
    // Makes the accept button usable again after an earlier upgrade() had blocked it.
    acceptInert = false;
    if (building) {
        if (upgrade)
            fillUpgrade();
        else
            fillInformation();
    }
    changed();
}

// Needs a building, and rows cleared by setBuilding(): the troops are appended to rowItems, so
// filling twice without clearing would list them twice.
void BuildingInfoGUI::fillInformation() {
    acceptEnabled = false;
    const std::string name = localizedText(building->type);
    title = name + " " + localizedText("LEVEL") + " " + std::to_string(building->level);
    description = replaced(localizedText("Information_" + building->type), "@Name", name);
    if (building->type == "AMC_1") {
        titleInfo = localizedText("ARMY_INFO");
        // While scouting the heading stays but no troops are listed, as troopList is not read from
        // the building being looked at.
        if (GameDataMgr::gameState == GameState::kScouting) return;
        for (const TroopStruct& troop : GameDataMgr::getInstance()->troopList)
            if (troop.count > 0)
                rowItems.push_back({"train_troop_gui/icon/" + troop.type + ".png", troop.count, troop.level});
    } else if (auto* castle = dynamic_cast<const ClanCastleObject*>(building); castle && building->type == "CLC_1") {
        titleInfo = localizedText("ARMY_INFO");
        for (const TroopStruct& troop : castle->troops)
            rowItems.push_back({"train_troop_gui/icon/" + troop.type + ".png", troop.count, troop.level});
    }
}

void BuildingInfoGUI::fillUpgrade() {
    const int level = building->level;
    title = building->state != MapObject::kStateRuined ? withNumber("UPGRADE_TO_LEVEL", level + 1)
                                                       : localizedText("REBUILD_CLAN_CASTLE");
    timeText = Utility::timeToShortString(static_cast<long>(building->duration));
    cost = {building->costGold, building->costElixir, building->costDarkElixir, building->costG};
    // Both prices are copied above and one is dropped here: from the elixir button the gold
    // becomes 0, otherwise the elixir.
    if (dynamic_cast<const Wall*>(building) || dynamic_cast<const ListWall*>(building)) {
        // A wall is paid in one of the two: the one of the button it came from.
        if (withElixir)
            cost.gold = 0;
        else
            cost.elixir = 0;
    }
    if (building->type == "TOW_1") {
        setUnlockBuilding(level + 1);
        titleInfo = localizedText("UNLOCK_BUILDINGS");
    } else if (building->type == "BAR_1" || building->type == "BAR_2") {
        setUnlockWarrior(JsonMgr::getInstance()->getDataBarrack(building->type, level + 1).unlockedUnit);
        titleInfo = localizedText("UNLOCK_WARRIOR");
    }
    const MapObject* hall = GameDataMgr::getInstance()->getBuilding("TOW_1");
    const int required = building->townHallLevelRequired;
    // The town hall's level alone decides this; whether the cost can be paid is not checked here.
    // With 5 required and a hall of level 4 the button is off and the text names level 5. A
    // missing hall counts as level 0.
    acceptEnabled = required <= (hall ? hall->level : 0);
    levelRequired = acceptEnabled ? "" : withNumber("NOTIFY_TOWN_HALL_LEVEL", required);
}

// Lists what the next town hall level adds by comparing the limits of two neighbouring levels: 2
// allowed now and 3 afterwards gives a row with count 1. Unchanged or lowered limits give no row.
void BuildingInfoGUI::setUnlockBuilding(int nextLevel) {
    rowItems.clear();
    JsonMgr* config = JsonMgr::getInstance();
    const DataTownHallStruct now = config->getDataTownHall(nextLevel - 1);
    const DataTownHallStruct next = config->getDataTownHall(nextLevel);
    for (const char* code : DataTownHallStruct::kLimitKeys) {
        const std::string kind(code);
        // The limit keys also hold decorations and names without an underscore, which get no row
        // here.
        if (CStringUtils::startsWith(kind, "DEC") || kind.find('_') == std::string::npos) continue;
        const int more = next.getLimit(kind) - now.getLimit(kind);
        if (more > 0 && config->getMaxLevel(kind) > 0) rowItems.push_back({"shop_gui/icon/" + kind + ".png", more, 0});
    }
}

void BuildingInfoGUI::setUnlockWarrior(const std::string& troop) {
    rowItems.clear();
    // Only the slot and the icon: no count, no stars.
    rowItems.push_back({"train_troop_gui/icon/" + troop + ".png", 0, 0});
}

void BuildingInfoGUI::upgrade() {
    if (acceptInert) return;
    // Set before anything else, so a second tap is ignored until setUpgradeDialog() or
    // setBuilding() clears it. The redraw below shows the blocked button before the upgrade
    // starts.
    acceptInert = true;
    if (!upgradeMode || !building) return;
    changed();
    // The upgrade may close this panel or drop the building from elsewhere; the extra reference
    // keeps the object alive until its own method has returned.
    engine::RefPtr<MapObject> keep(building);
    keep->upgrade();
}

void BuildingInfoGUI::setSheild(int index) {
    // Drops any earlier building and its content, so upgrade() has nothing left to act on.
    setBuilding(nullptr, 0);
    upgradeMode = false;
    // Index 0 is one day, 1 is two and 2 is seven; any other index also gives one. For index 2 the
    // lines below read 35 and 7 days, and the picture is "SHEILD_3".
    const int days = index == 1 ? 2 : index == 2 ? 7 : 1;
    title = withNumber("ShieldName", days);
    description = localizedText("Information_Shield");
    const std::string day = " " + localizedText("DAY");
    textLines = {std::to_string(5 * days) + day, localizedText("SHEILD_NEXT_TIME_BUY"), std::to_string(days) + day,
                 localizedText("SHEILD_TIME")};
    picture = "shop_gui/icon/SHEILD_" + std::to_string(index + 1) + ".png";
    changed();
}

void BuildingInfoGUI::setInfoTheme(const std::string& themeKey) {
    setBuilding(nullptr, 0);
    upgradeMode = false;
    const std::string name = localizedText(themeKey);
    title = name;
    picture = "shop_gui/icon/" + themeKey + ".png";
    description = replaced(localizedText("Information_" + themeKey), "@Name", name);
    InfoRow forever("Duration_Icon", 100, "");
    forever.title = localizedText("FOREVER");
    rows.push_back(forever);
    const int theme = Utility::getObjectTypeNumber(themeKey);
    // A key without a positive theme number gets only the "forever" row and no buff is looked up.
    if (theme > 0) {
        const DataThemeStruct record = JsonMgr::getInstance()->getDataTheme(theme);
        InfoRow buff("DEATH", 100, "");
        // The sign is dropped because the text names the effect: a buff of -10 is shown as "10%".
        buff.title = localizedText(record.typeBuff) + ": " + std::to_string(std::abs(record.buff)) + "%";
        rows.push_back(buff);
    }
    changed();
}

// Takes the popup away at once, while close() lets it go through its own closing where it can.
void BuildingInfoGUI::closeDialog() {
    showing = false;
    building = nullptr;
    buildingRef = nullptr;
    if (BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance()) popup->remove();
}

void BuildingInfoGUI::close() {
    // Remembered before the flag is cleared, because the choice below depends on it: a popup that
    // was showing and has content closes itself, any other is just removed.
    const bool wasShowing = showing;
    showing = false;
    building = nullptr;
    buildingRef = nullptr;
    BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance();
    if (popup && wasShowing && popup->getContentNode())
        popup->closeDialog();
    else if (popup)
        popup->remove();
}

void BuildingInfoGUI::addInfoImage(const std::string& icon, int value, const std::string& extra) {
    InfoRow row;
    row.icon = icon;
    row.value = value;
    row.extra = extra;
    rows.push_back(row);
    changed();
}

void BuildingInfoGUI::addInfoClanSkill() {
    clanSkillsShown = true;
    clanSkills.clear();
    GameDataMgr* data = GameDataMgr::getInstance();
    // Outside the own city the skills of the player being looked at are shown, not one's own.
    const UserInfoStruct& shown = GameDataMgr::gameState != GameState::kOwnCity ? data->shownInfo : data->myInfo;
    const int clanLevel = shown.clan.level;
    for (int id = 1; id <= kClanSkillIds; ++id) {
        int level = 0;
        for (const ClanSkillStruct& skill : shown.clanSkills)
            if (skill.skill == id) level = skill.level;
        // A skill counts no higher than the clan's level: skill level 5 in a clan of level 3 shows
        // as 3. At clan level 0 nothing is listed.
        level = std::min(level, clanLevel);
        if (level > 0) clanSkills.emplace_back(id, level);
    }
    changed();
}

void BuildingInfoGUI::addInfoDEC(const DecorationObject* decoration) {
    sockets.clear();
    if (!decoration) {
        changed();
        return;
    }
    for (int i = 0; i < DecorationObject::kJewelSlots; ++i) {
        const int v = decoration->jewelSlots[i];
        // Locked and open slots share the lock picture and differ in the last field. An empty slot
        // gets a socket without a picture, and a positive value is the item in it: item 7 at jewel
        // level 3 gives "kho_do/ITEM_7_3.png". Other values add no socket.
        if (v == DecorationObject::kSlotLocked || v == DecorationObject::kSlotOpen)
            sockets.push_back({i, "upgrade_dec/lock_2.png", v == DecorationObject::kSlotLocked});
        else if (v == DecorationObject::kSlotEmpty)
            sockets.push_back({i, "", false});
        else if (v > 0)
            sockets.push_back(
                {i, "kho_do/ITEM_" + std::to_string(v) + "_" + std::to_string(decoration->jewelLevels[i]) + ".png",
                 false});
    }
    changed();
}

// Works on the building given to setBuilding() and must come after setUpgradeDialog(), which would
// otherwise overwrite the cost, the hint and the accept state set here.
void BuildingInfoGUI::addInfoUpgradeDec() {
    starUpgrade = StarUpgrade();
    const auto* decoration = dynamic_cast<const DecorationObject*>(building);
    if (!decoration) {
        changed();
        return;
    }
    const DataDecorationSlotStruct next = JsonMgr::getInstance()->configUpgradeDEC(decoration->level + 1);
    starUpgrade.amulets = GameDataMgr::getInstance()->getNumOfItem(DecorationObject::kAmuletItem);
    starUpgrade.required = next.requireAmulet;
    // The decoration's own bonus is added to the next level's base chance: 40 and 15 give 55%.
    starUpgrade.chance = next.percentUpgrade + decoration->upgradeBonus;
    starUpgrade.chanceText = localizedText("L_SUCCESS_PERCENTAGE") + " " + std::to_string(starUpgrade.chance) + "%";
    // The tip tells what a failed try adds, so from 100% on it stays empty, and levelRequired with
    // it.
    if (starUpgrade.chance <= 99)
        starUpgrade.tip = localizedText("TIP_UPGRADE_DEC") + std::to_string(next.addPercentIfUpgradeFail) + "%";
    starUpgrade.acceptEnabled = starUpgrade.amulets >= starUpgrade.required;
    // The price is the amulets: no cost row.
    cost = Cost();
    levelRequired = starUpgrade.tip;
    acceptEnabled = starUpgrade.acceptEnabled;
    changed();
}
