// GameDataMgr as the one writer of the own profile's money: every operation lands on the right
// amount and tells its listeners once when something changed, never when nothing did.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/MapObject/KQBarrack.h"
#include "engine/base/Ref.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct CountingListener : GameDataListener {
    void onMoneyChanged() override {
        ++heard;
        if (then) then();
    }
    int heard = 0;
    std::function<void()> then;
};

class GameDataMoney : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        data = GameDataMgr::getInstance();
        data->addListener(&listener);
    }
    void TearDown() override {
        if (GameDataMgr* d = GameDataMgr::getCurInstance()) d->removeListener(&listener);
        AppFixture::TearDown();
    }
    GameDataMgr* data = nullptr;
    CountingListener listener;
};

TEST_F(GameDataMoney, EachResourceKeyWritesItsOwnAmount) {
    struct Key {
        const char* key;
        std::function<long long(const UserInfoStruct&)> field;
    };
    const std::vector<Key> keys = {
        {"gold", [](const UserInfoStruct& u) { return u.gold; }},
        {"elixir", [](const UserInfoStruct& u) { return u.elixir; }},
        {"darkElixir", [](const UserInfoStruct& u) { return u.darkElixir; }},
        {"coin", [](const UserInfoStruct& u) { return u.coin; }},
        {"uranium", [](const UserInfoStruct& u) { return u.uranium; }},
        {"exp", [](const UserInfoStruct& u) { return u.exp; }},
    };
    // Room for the uranium, which is capped by what the altars hold.
    auto* altar = new KQBarrack();
    altar->type = "KQB_3";
    altar->capacity = 1000;
    data->addToList(altar);
    data->updateMaxCapacity();
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        data->myInfo = UserInfoStruct();
        listener.heard = 0;
        data->setMoney(k.key, 120);
        data->addMoney(k.key, 3);
        EXPECT_EQ(k.field(data->myInfo), 123);
        EXPECT_EQ(data->getMoney(k.key), 123);
        // The other amounts stay as they were.
        long long others = 0;
        for (const Key& o : keys)
            if (o.key != k.key) others += o.field(data->myInfo);
        EXPECT_EQ(others, 0);
        EXPECT_EQ(listener.heard, 2);
    }
}

TEST_F(GameDataMoney, OneNoticePerChangeAndNoneWithoutOne) {
    struct Case {
        const char* name;
        std::function<void(GameDataMgr*)> write;
        int heard;
        std::function<bool(const UserInfoStruct&)> after;
    };
    const std::vector<Case> cases = {
        {"a new amount", [](GameDataMgr* d) { d->setMoney("coin", 500); }, 1,
         [](const UserInfoStruct& u) { return u.coin == 500; }},
        {"the same amount", [](GameDataMgr* d) { d->setMoney("gold", 10); }, 0,
         [](const UserInfoStruct& u) { return u.gold == 10; }},
        {"nothing added", [](GameDataMgr* d) { d->addMoney("elixir", 0); }, 0,
         [](const UserInfoStruct& u) { return u.elixir == 20; }},
        {"two amounts at once",
         [](GameDataMgr* d) {
             d->setMoney({{"coin", 77}, {"darkElixir", 66}});
         },
         1, [](const UserInfoStruct& u) { return u.coin == 77 && u.darkElixir == 66; }},
        {"two amounts, one new",
         [](GameDataMgr* d) {
             d->setMoney({{"gold", 10}, {"darkElixir", 31}});
         },
         1, [](const UserInfoStruct& u) { return u.gold == 10 && u.darkElixir == 31; }},
        {"two amounts, none new",
         [](GameDataMgr* d) {
             d->setMoney({{"gold", 10}, {"darkElixir", 30}});
         },
         0, [](const UserInfoStruct& u) { return u.gold == 10 && u.darkElixir == 30; }},
        {"no such resource",
         [](GameDataMgr* d) {
             d->setMoney("trophies", 9);
             d->addMoney("gem", 9);
         },
         0, [](const UserInfoStruct& u) { return u.trophies == 0; }},
        {"a premium amount beyond an int", [](GameDataMgr* d) { d->setMoney("coin", 5000000000LL); }, 1,
         [](const UserInfoStruct& u) { return u.coin == 5000000000LL; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo = UserInfoStruct();
        data->myInfo.gold = 10;
        data->myInfo.elixir = 20;
        data->myInfo.darkElixir = 30;
        listener.heard = 0;
        c.write(data);
        EXPECT_EQ(listener.heard, c.heard);
        EXPECT_TRUE(c.after(data->myInfo));
    }
}

TEST_F(GameDataMoney, APlayerDescriptionTellsOnlyWhenTheOwnMoneyChanges) {
    UserInfoStruct described;
    described.userId = 4242;
    described.name = "Ada";
    described.gold = 900;
    struct Case {
        const char* name;
        int state;
        int goldBefore;
        int heard;
        bool own; // the own profile takes the description
    };
    const Case cases[] = {
        {"at home with other money", 0, 100, 1, true},
        {"at home with the same money", 0, 900, 0, true},
        {"visiting", 2, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        data->myInfo = UserInfoStruct();
        data->myInfo.gold = c.goldBefore;
        data->shownInfo = UserInfoStruct();
        listener.heard = 0;
        data->onPlayerInfo(described);
        EXPECT_EQ(data->shownInfo.userId, 4242);
        EXPECT_EQ(data->myInfo.name == "Ada", c.own);
        EXPECT_EQ(data->myInfo.gold, c.own ? 900 : c.goldBefore);
        EXPECT_EQ(listener.heard, c.heard);
    }
}

TEST_F(GameDataMoney, ARemovedListenerHearsNothingEvenWhenRemovedDuringANotice) {
    CountingListener second;
    data->addListener(&second);
    data->addListener(&second); // once only
    listener.then = [&] { data->removeListener(&second); };
    data->setMoney("gold", 5);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(second.heard, 0) << "removed by the first before its turn";
    data->removeListener(&listener);
    data->setMoney("gold", 6);
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(GameDataMoney, TheResourcePanelListensWhileItLives) {
    CityGUITopRight* panel = CityGUITopRight::create();
    panel->retain();
    data->setMoney("uranium", 640);
    EXPECT_TRUE(panel->refreshMoney);
    panel->refreshMoney = false;
    data->setMoney("uranium", 640);
    EXPECT_FALSE(panel->refreshMoney) << "no change, no refresh";
    panel->release();
    engine::AutoreleasePool::getInstance().clear();
    listener.heard = 0;
    data->setMoney("uranium", 641); // the panel is gone: only the test's listener hears
    EXPECT_EQ(listener.heard, 1);
}

} // namespace
