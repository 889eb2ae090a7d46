// Replies that name configured things by type and level: the held items of 10001 and the spell
// factory's queue of 1002 come out completed from the configuration.
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/ReplyFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Gives both replies a small configuration whose figures are easy to tell apart. The texts are
// stored first and init then loads them, so a record parsed by a test can be checked for the exact
// entry that completed it.
class ConfiguredRepliesTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto* defaults = engine::UserDefault::getInstance();
        // Type 10 is configured at level 1 only, while the reply holds it at level 0. Its value of
        // 99 would show up if the look-up fell back to another level.
        defaults->setStringForKey("Item.json", R"({"12": {"2": {"value": 40, "makeTime": 90, "darkElixir": 6}},)"
                                               R"( "10": {"1": {"value": 99}}})");
        // A spell is put together from two files: radius and timeToCreate come from here,
        // totalDamage from the level file. The 999 at level 2 there would betray a wrong level.
        defaults->setStringForKey("SpellBase.json", R"({"SPE_1": {"radius": 3.25, "timeToCreate": 600}})");
        defaults->setStringForKey("SpellLevel.json",
                                  R"({"SPE_1": {"1": {"totalDamage": 250}, "2": {"totalDamage": 999}}})");
        JsonMgr::getInstance()->init();
    }
};

TEST_F(ConfiguredRepliesTest, HeldItemsTakeTheTemplateOfTheirTypeAndLevel) {
    const std::vector<char> payload = reply_fixtures::items10001();
    // The reply reads from payload's buffer, so payload is a named local that outlives it.
    CmdReceiveItemInfo reply(payload.data(), static_cast<int>(payload.size()));
    ASSERT_TRUE(reply.readData());
    ASSERT_EQ(reply.items.size(), 2u);
    const struct {
        int id, type, level, count, value, makeTime, darkElixir;
    } expected[] = {
        {501, 10, 0, 3, 0, 0, 0}, // level 0 is not configured
        {502, 12, 2, 1, 40, 90, 6},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const DataInventoryItem& item = reply.items[i];
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.type, expected[i].type);
        EXPECT_EQ(item.level, expected[i].level);
        EXPECT_EQ(item.count, expected[i].count);
        EXPECT_EQ(item.value, expected[i].value);
        EXPECT_EQ(item.makeTime, expected[i].makeTime);
        EXPECT_EQ(item.darkElixir, expected[i].darkElixir);
    }
}

// The queue names a spell and a count without a level of its own, so the record is completed as
// level 1. Two spells of one kind make one entry with count 2, not two entries.
TEST_F(ConfiguredRepliesTest, QueuedSpellsAreLevelOneRecordsWithTheirCounts) {
    const std::vector<char> payload = reply_fixtures::city1002Full();
    CmdReceiveBuildingInfo reply(payload.data(), static_cast<int>(payload.size()));
    reply.shownPlayerHasClan = true;
    ASSERT_TRUE(reply.readData());
    const SpellFactoryObject* factory = nullptr;
    // The objects are of mixed kinds, so the cast picks out the factory; with several, the last
    // one would be kept.
    for (MapObject* o : reply.objects)
        if (auto* f = dynamic_cast<SpellFactoryObject*>(o)) factory = f;
    ASSERT_NE(factory, nullptr);
    ASSERT_EQ(factory->spellQueue.size(), 1u);
    const DataSpell& spell = factory->spellQueue[0];
    EXPECT_EQ(spell.type, "SPE_1");
    EXPECT_EQ(spell.count, 2);
    EXPECT_EQ(spell.level, 1);
    EXPECT_EQ(spell.totalDamage, 250);
    EXPECT_EQ(spell.radius, 3.25);
    EXPECT_EQ(spell.timeToCreate, 600);
}

} // namespace
