// The battle meter hears every path search and every target scan, each as one balanced section
// whose outermost part is its own, and only while a meter is installed.
#include "Game/Battle/BattleMeter.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "unit/battle/BattleListStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSide = BattleMap::kSide;
int cell(int x, int y) { return x + y * kSide; }

// "+0" on entering the path section, "-1" on leaving a target scan, and so on.
class RecordingMeter : public BattleMeter {
public:
    void enter(Section section) override { events.push_back("+" + std::to_string(section)); }
    void leave(Section section) override { events.push_back("-" + std::to_string(section)); }
    std::vector<std::string> events;
};

// Puts the meter in for the scope and takes it out again, whatever happens in it.
class Installed {
public:
    explicit Installed(BattleMeter* meter) { BattleMeter::setInstalled(meter); }
    ~Installed() { BattleMeter::setInstalled(nullptr); }
};

// Whether the events nest, and the section of the outermost one (-1 if none or unbalanced).
int outermost(const std::vector<std::string>& events) {
    std::vector<char> open;
    for (const std::string& e : events) {
        if (e[0] == '+') {
            open.push_back(e[1]);
        } else {
            if (open.empty() || open.back() != e[1]) return -1;
            open.pop_back();
        }
    }
    if (!open.empty() || events.empty()) return -1;
    return events.front()[1] - '0';
}

class MeterTest : public battle_testing::BattleListStage {
protected:
    BattleObject* add(int kind, int side, int at) {
        auto* o = new BattleObject();
        o->kind = kind;
        o->side = side;
        o->moving.setCurCel(at);
        list->addObj(o);
        return o;
    }
};

TEST_F(MeterTest, EverySearchAndScanIsOneSectionOfItsOwn) {
    BattleObject* unit = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(20, 20));
    add(BattleObject::KIND_UNIT, BattleObject::SIDE_DEFENDER, cell(30, 22));
    const engine::Vec2 at(static_cast<float>(unit->moving.x), static_cast<float>(unit->moving.y));
    MapMgr* maps = MapMgr::getInstance();
    struct Case {
        const char* what;
        std::function<void()> call;
        BattleMeter::Section section;
    };
    const Case cases[] = {
        {"a path search", [&] { map->pathTo(cell(20, 20), cell(60, 35), 1, false, false, true, 1); },
         BattleMeter::PATH},
        {"findNearestTarget", [&] { unit->findNearestTarget(false); }, BattleMeter::TARGET_SCAN},
        {"findNearesTargetInRange", [&] { unit->findNearesTargetInRange(); }, BattleMeter::TARGET_SCAN},
        {"findNearestTargetInRangeAndDir", [&] { unit->findNearestTargetInRangeAndDir(3); }, BattleMeter::TARGET_SCAN},
        {"findNearestTargetTrapped", [&] { unit->findNearestTargetTrapped(); }, BattleMeter::TARGET_SCAN},
        {"getObjectInAreaByType", [&] { maps->getObjectInAreaByType(unit, at, 200, 0, false); },
         BattleMeter::TARGET_SCAN},
        {"getObjectInArea", [&] { maps->getObjectInArea(unit, at, 200, BattleObject::LAYER_GROUND, false); },
         BattleMeter::TARGET_SCAN},
        {"getListObject", [&] { maps->getListObject(unit, at, 200, false); }, BattleMeter::TARGET_SCAN},
        {"getFlyingObjectInArea", [&] { maps->getFlyingObjectInArea(unit, at, 200); }, BattleMeter::TARGET_SCAN},
    };
    for (const Case& c : cases) {
        RecordingMeter meter;
        {
            Installed on(&meter);
            c.call();
        }
        EXPECT_EQ(outermost(meter.events), c.section) << c.what << ": " << ::testing::PrintToString(meter.events);
        // Taken out again (setInstalled(nullptr) when `on` ends): the meter hears nothing more.
        const size_t heard = meter.events.size();
        c.call();
        EXPECT_EQ(meter.events.size(), heard) << c.what;
    }
}

TEST(BattleMeterScope, LeavesTheMeterItEntered) {
    RecordingMeter first, second;
    {
        Installed on(&first);
        const BattleMeterScope scope(BattleMeter::PATH);
        BattleMeter::setInstalled(&second);
    }
    EXPECT_EQ(first.events, (std::vector<std::string>{"+0", "-0"}));
    EXPECT_TRUE(second.events.empty());
}

} // namespace
