// The battle's diagnostic lines in the Java side's storage folder: "add obj" and "add bullet obj"
// in "logBattle.txt" as objects enter the list, and one "checksum.txt" line per tick, each only
// in the game states that write them.
#include "support/Jvm.h"

#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "support/JavaFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using jni_testing::JavaSide;

namespace {

// Puts objects into a battle list and compares the whole text of the log files written to a
// storage folder named by the scripted Java side. The map scale, the tick and the game state are
// shared settings that the logged lines depend on, so they are set before objects are added or a
// checksum is asked for.
class BattleLogFiles : public jni_testing::JavaFixture {
protected:
    void SetUp() override {
        JavaFixture::SetUp();
        storage = writablePath() + "storage/";
        std::filesystem::create_directories(storage);
        JavaSide::answer("Brakmoor.getExternalStorageDirectory", {storage});
        // Logged positions are multiplied by this scale and cut toward zero: 10.4 * 1.5 = 15.6 is
        // logged as 15, and -2.5 * 1.5 = -3.75 as -3.
        MapMgr::scale = 1.5;
        BattleMgr::getInstance()->setTick(-12);
    }
    void TearDown() override {
        list.clearAllObj();
        BattleMgr::destroyInstance();
        JavaFixture::TearDown();
    }
    // A file that can't be opened reads as an empty string, so a result of "" does not tell a
    // missing file from an empty one.
    std::string read(const char* name) const {
        std::ifstream in(storage + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    BattleObject* add(const char* code, int kind, int hp, double x, double y) {
        auto* o = new BattleObject();
        o->typeCode = code;
        o->kind = kind;
        o->stats.hitPoints = hp;
        o->moving.x = x;
        o->moving.y = y;
        // The line is written as the object enters the list, so every field it shows must be
        // filled in before this call.
        list.addObj(o);
        return o;
    }

    std::string storage;
    BattleData list;
};

TEST_F(BattleLogFiles, EveryObjectEnteringIsLoggedBulletsInEveryState) {
    struct Case {
        int state;
        const char* expected;
    };
    const Case cases[] = {
        {1, "add obj: id = ARM_1 objId = 0 hp = 45 x = 15 y = -3 atLoop = -12\n"
            "add bullet obj: id = BUL_1 objId = 1 x = 150 y = 300 atLoop = -12\n"},
        {4, "add obj: id = ARM_1 objId = 0 hp = 45 x = 15 y = -3 atLoop = -12\n"
            "add bullet obj: id = BUL_1 objId = 1 x = 150 y = 300 atLoop = -12\n"},
        {5, "add bullet obj: id = BUL_1 objId = 1 x = 150 y = 300 atLoop = -12\n"},
        {0, "add bullet obj: id = BUL_1 objId = 1 x = 150 y = 300 atLoop = -12\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The expected text is the entire file, so the previous case's lines must go; removing a
        // file that doesn't exist is no error. Clearing the list as well lets objId start again at
        // 0.
        std::filesystem::remove(storage + BattleData::kLogFile);
        list.clearAllObj();
        GameDataMgr::gameState = c.state;
        add("ARM_1", BattleObject::KIND_UNIT, 45, 10.4, -2.5);
        add("BUL_1", BattleObject::KIND_BULLET, 9, 100, 200);
        EXPECT_EQ(read(BattleData::kLogFile), c.expected);
    }
}

TEST_F(BattleLogFiles, TheChecksumLineCountsWhatIsNotABulletInLoggedStatesOnly) {
    GameDataMgr::gameState = 1;
    list.showCheckSum();
    EXPECT_EQ(read(BattleData::kCheckSumFile), "") << "nothing for an empty list";

    add("TOW_1", BattleObject::KIND_TOWN_HALL, 1000, 100.5, 20.25);
    add("OBS_1", BattleObject::KIND_OBSTACLE, 70, 10, 10);    // counted, hit points left out
    add("TRA_1", BattleObject::KIND_TRAP, 1, 1, 1);           // the same
    add("BUL_1", BattleObject::KIND_BULLET, 500, 1000, 1000); // not counted at all
    add("ARM_1", BattleObject::KIND_UNIT, 45, -30.1, 0.5);
    // Four of the five objects count, and the hit points are 1000 + 45 = 1045. Positions are
    // summed before the fraction is cut: cutting each scaled x first would give 150 + 15 + 1 - 45
    // = 121, not 122.
    list.showCheckSum();
    BattleMgr::getInstance()->setTick(3);
    GameDataMgr::gameState = 4;
    list.showCheckSum();
    // These states must add no line. The file is read only once, after all the calls, so an extra
    // line from any of them would break the comparison.
    for (int state : {0, 5, 8}) {
        GameDataMgr::gameState = state;
        list.showCheckSum();
    }
    // x: (100.5 + 10 + 1 - 30.1) * 1.5 = 122.1; y: (20.25 + 10 + 1 + 0.5) * 1.5 = 47.625.
    EXPECT_EQ(read(BattleData::kCheckSumFile), "check sum curLoop numObj,hp,dx,dy,ext: -12,4,1045,122,47,\n"
                                               "check sum curLoop numObj,hp,dx,dy,ext: 3,4,1045,122,47,\n");
}

} // namespace
