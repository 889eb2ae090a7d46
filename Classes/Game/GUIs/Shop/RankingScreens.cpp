#include "Game/GUIs/Shop/RankingScreens.h"

#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/GUIs/Shop/TopFarmTab.h"
#include "engine/base/Log.h"

void RankingScreens::thisWeekFarm(const std::vector<UserInfoStruct>& rows, int type) {
    TopFarmTab::getInstance()->setThisWeek(rows, type);
}

void RankingScreens::lastWeekFarm(const std::vector<UserInfoStruct>& rows, int type, bool) {
    TopFarmTab::getInstance()->setLastWeek(rows, type);
}

void RankingScreens::farmRewardAnswered(int errorCode) { TopFarmTab::getInstance()->onRewardAnswered(errorCode); }

RankTab* RankingScreens::shownRankTab() {
    ClanGUI* window = ClanGUI::getCurInstance();
    engine::Node* pages = window ? window->getPagePicture() : nullptr;
    return pages ? dynamic_cast<RankTab*>(pages->getChildByTag(ClanGUI::kMainPageTag)) : nullptr;
}

void RankingScreens::playerRanking(int kind, const std::vector<UserInfoStruct>& rows) {
    RankTab* tab = shownRankTab();
    if (!tab) {
        engine::log("a ranking with no rank tab shown is dropped");
        return;
    }
    if (kind == RankTab::kLevelKind) {
        tab->setRankListLevel(rows);
        tab->showLevel();
    } else {
        tab->setRankListTrophy(rows);
    }
}
