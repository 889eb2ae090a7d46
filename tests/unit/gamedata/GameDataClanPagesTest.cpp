// The clan window's pages follow the player state's clan: a member removed leaves the open member
// page, and clearing the game data finishes the own clan page's leaving.
#include "support/DialogStage.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/Network/ServerCommunication.h"

#include <vector>

namespace {

class GameDataClanPages : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // This observer ignores what is sent. It is static and would outlive the test, which is
        // why TearDown takes it away again.
        ServerCommunication::sendObserver = [](const CPacket&) {};
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.clan.id = 5;
        data->myInfo.clan.name = "Mine";
        window = ClanGUI::getInstance();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Gives null when the open page is of another kind or there is none, so the callers check it
    // before use.
    template <class T> T* mainPage() const {
        return dynamic_cast<T*>(window->getPagePicture()->getChildByTag(ClanGUI::kMainPageTag));
    }
    static UserInfoStruct member(int id) {
        UserInfoStruct u;
        u.userId = id;
        return u;
    }
    GameDataMgr* data = nullptr;
    ClanGUI* window = nullptr;
};

TEST_F(GameDataClanPages, TheMemberPageLosesTheRemovedMember) {
    window->showMyClanMember();
    MyClanMember* page = mainPage<MyClanMember>();
    ASSERT_NE(page, nullptr);
    // The members are set after the page was opened, so the page has to learn of them, and of the
    // removal, from the player state.
    data->setClanMemBer({member(7), member(8), member(9)}, {{8, 40, 1}}, {});
    data->removeClanMember(8);
    std::vector<int> ids;
    for (const UserInfoStruct& m : page->getListMember()) ids.push_back(m.userId);
    EXPECT_EQ(ids, (std::vector<int>{7, 9}));
    // Member 8 is gone from the members, but the standing of 8 stays in the ranking.
    EXPECT_EQ(page->getUraniumRanks().size(), 1u) << "the standings go along";
}

TEST_F(GameDataClanPages, ClearingTheGameDataFinishesTheLeavingOfTheOwnClanPage) {
    window->showMyClanGUI();
    MyClanGUI* page = mainPage<MyClanGUI>();
    ASSERT_NE(page, nullptr);
    // Shows that the page really held clan 5, so that the 0 after clearing is a change and not its
    // initial value.
    ASSERT_EQ(page->getClan().id, 5);
    page->setListMember({member(7)});
    data->clearGameData();
    EXPECT_EQ(page->getClan().id, 0);
    EXPECT_TRUE(page->getListMember().empty());
}

} // namespace
