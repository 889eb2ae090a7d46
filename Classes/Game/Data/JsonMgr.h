#pragma once
// The game's balance data: the JSON configuration files, parsed once and read through typed
// look-ups that return plain records by value. A missing file, code, level or member reads as 0,
// 0.0 or an empty text; nothing is reported.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/DailyQuestData.h"
#include "Game/Data/DataAchievement.h"
#include "Game/Data/DataArmyCampStruct.h"
#include "Game/Data/DataBarrackStruct.h"
#include "Game/Data/DataBuilderHutStruct.h"
#include "Game/Data/DataClanCastleStruct.h"
#include "Game/Data/DataDecoration.h"
#include "Game/Data/DataDecorationSlotStruct.h"
#include "Game/Data/DataDefenseStruct.h"
#include "Game/Data/DataItemBuffStruct.h"
#include "Game/Data/DataJewelStruct.h"
#include "Game/Data/DataKingBuilding.h"
#include "Game/Data/DataLaboratoryStruct.h"
#include "Game/Data/DataObstacleStruct.h"
#include "Game/Data/DataRose.h"
#include "Game/Data/DataSKillClan.h"
#include "Game/Data/DataSoundStruct.h"
#include "Game/Data/DataSpell.h"
#include "Game/Data/DataSpellFactoryStruct.h"
#include "Game/Data/DataStorageStruct.h"
#include "Game/Data/DataThemeStruct.h"
#include "Game/Data/DataTownHallStruct.h"
#include "Game/Data/DataTrap.h"
#include "Game/Data/DataWallStruct.h"
#include "Game/Data/HeroSkillStruct.h"
#include "Game/Data/PointMapStruct.h"
#include "Game/Data/ResourcesStruct.h"
#include "Game/Data/TroopInfoStruct.h"
#include "Game/Data/TroopStruct.h"
#include "Game/Items/DataInventoryItem.h"

#include <cstddef>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <vector>

// A document's number as an int (or a long long): a fraction is cut, a value out of range is held
// at the nearest end (converting it would be undefined), anything else is 0.
int jsonInt(const rapidjson::Value& v);
long long jsonInt64(const rapidjson::Value& v);
// An object's member as an int; 0 when the member or the object is missing.
int jsonIntMember(const rapidjson::Value& object, const char* name);
// An object's member; null when the member or the object is missing.
const rapidjson::Value* jsonMember(const rapidjson::Value& object, const char* name);

class JsonMgr : public ManagerInstance<JsonMgr> {
public:
    // The held files, in the order init loads them.
    enum File {
        kTownHall,
        kArmyCamp,
        kResource,
        kTroop,
        kTroopBase,
        kBarrack,
        kStorage,
        kDefence,
        kDefenceBase,
        kWall,
        kLaboratory,
        kSpellFactory,
        kClanCastle,
        kBuilderHut,
        kObstacle,
        kLevelUser,
        kBuildCap,
        kFindPrice,
        kContentName,
        kSingleBattle,
        kSound,
        kTrap,
        kAchivement,
        kItem,
        kSpellLevel,
        kSpellBase,
        kDecoration,
        kKingQueen,
        kKingQueenBuilding,
        kRose,
        kEnchasingGemDeco,
        kGem,
        kDailyQuest,
        kTroopReduce,
        kSkillHero,
        kGratefulGift,
        kClanSkill,
        kFileCount
    };
    // The packaged name of each held file ("json/TownHall.json", ...), indexed by File.
    static const char* const kFileNames[kFileCount];

    virtual ~JsonMgr() = default;

    // Loads every held file in table order (a second run replaces them), then the sound player's
    // table.
    virtual void init();

    // A newly parsed document that the caller owns: the copy stored in the user defaults under
    // `name` without "json/" when it is not empty, else the packaged file, else (or when it does
    // not parse) an empty document. Never null.
    static std::unique_ptr<rapidjson::Document> loadJsonFile(const char* name);
    // The document of a configuration text as loadJsonFile reads it: empty when the text is over
    // the configuration size limit, too deep or not JSON. Never null.
    static std::unique_ptr<rapidjson::Document> readJsonText(const std::string& text);
    // Holds doc as the file's document in place of what init loaded (the sound player's table
    // too, for the sound file); null holds an empty one.
    void hold(File file, std::shared_ptr<rapidjson::Document> doc);

    // True once the file's document is held (init has run).
    bool isLoaded(File file) const { return file >= 0 && file < kFileCount && documents[file] != nullptr; }

    // Records of building kinds, by level (levels are looked up as decimal text).
    DataTownHallStruct getDataTownHall(int level) const;
    DataArmyCampStruct getDataArmyCamp(int level) const;
    ResourcesStruct getDataResources(const std::string& code, int level) const;
    DataBarrackStruct getDataBarrack(const std::string& code, int level) const;
    DataStorageStruct getDataStorage(const std::string& code, int level) const;
    DataDefenseStruct getDataDefense(const std::string& code, int level) const;
    DataLaboratoryStruct getDataLaboratory(int level) const;
    DataClanCastleStruct getDataClanCastle(int level) const;
    // n is the ordinal number of the hut.
    DataBuilderHutStruct getDataBuilerHut(int n) const;
    DataWallStruct getDataWall(int level) const;
    DataTrap getDataTrap(const std::string& code, int level) const;
    DataSpellFactoryStruct getDataSpellFactory(int level) const;
    DataSpell getDataSpell(const std::string& code, int level) const;
    DataDecoration getDataDEC(const std::string& code, int level) const;
    DataKingBuilding getDataKQBarrack(const std::string& code, int level) const;
    DataRose getDataRose(const std::string& code) const;
    // Kind "OBS" from the obstacles, kind "ROS" from the roses, anything else zeros.
    DataObstacleStruct getDataObstacle(const std::string& code) const;

    // Units: "ARM_11" and "ARM_12" are heroes and answered by getKingQueenInfo.
    TroopInfoStruct getTroopInfo(const std::string& code, int level) const;
    TroopInfoStruct getKingQueenInfo(const std::string& code, int level) const;
    HeroSkillStruct getHeroActiveSkill(const std::string& code, int level) const;

    // For a level of 0 or below only the skill and level are filled.
    DataSKillClan getDataSkillClan(int skill, int level) const;
    DataDecorationSlotStruct configUpgradeDEC(int level) const;
    DataJewelStruct configUpgradeJewel(int level) const;
    // A level above 5 is the last tier, done (finished 2).
    DataAchievement getDataAchievement(int id, int level) const;
    // The configured figures only for item types 1 to 99.
    DataInventoryItem getDataInventoryItem(int type, int level) const;
    DailyQuestData getDataDailyQuest(int index, int level) const;
    PointMapStruct getSingleMapPoint(int point) const;
    // One of the effect's variants at random; an empty name when it has none.
    DataSoundStruct getSoundName(const char* effect) const;
    // Theme.json and ItemBuff.json are read on each call: they are asked for rarely.
    DataThemeStruct getDataTheme(int theme) const;
    DataItemBuffStruct getItemBuffData(const std::string& code) const;

    // Single values.
    // -1 above level 300.
    int getExpOfLevel(int level) const;
    int getHousingSpace(const std::string& code) const;
    // The housing space of the troops together (held at the largest int).
    int getHousingSpace(const std::vector<TroopStruct>& troops) const;
    int getCostToFind(int level) const;
    // The picture numbers of a kind at a level ("Content", "Image", "Shadow" of ContentName.json;
    // a number written as decimal text is read too). Read on first use when init has not run.
    int getContentName(const std::string& code, int level);
    int getImageName(const std::string& code, int level);
    int getContentShadow(const std::string& code, int level);
    // The number in a themed obstacle's name key: Obstacle.json[code]["1"]["theme" + theme].
    int getThemeContentName(const std::string& code, int theme) const;
    // 1 for a code without a cap; the heroes "ARM_11"/"ARM_12" are capped by their altars.
    int getMaxLevel(const std::string& code) const;
    // The timed training bonus in percent (0 for gods and outside the window, both ends in it).
    int getBonusForTroopFromEvent(const std::string& code) const;
    // The timed bonus plus the player's "TRAIN_TROOP_TIME" buff, in percent.
    int getBonusForTroop(const std::string& code) const;
    // The decoration discount in percent while EventConfig's discount window runs (both ends in).
    int getDiscountDecoration(const std::string& code) const;

    // The held "json/GratefulGift.json" (empty before init or when absent).
    const rapidjson::Document& getGratefulGift() const;

protected:
    friend class ManagerInstance<JsonMgr>;
    JsonMgr() = default;

    // The held document of a file; an empty one while it is not held.
    const rapidjson::Value& root(File file) const;
    const rapidjson::Value& contentEntry(const std::string& code, int level);

    // Shared: the sound player keeps the effects' table too.
    std::shared_ptr<rapidjson::Document> documents[kFileCount];
};
