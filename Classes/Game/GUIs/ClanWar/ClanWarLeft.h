#pragma once
// The war map's left panel: home (tag 1), which leaves the war map for the own city behind the
// loading clouds; the ranking (tag 2), the tabbed window with the members' war, the past wars and
// the ranking; and the guide (tag 3), the war's page of the game's web site.
#include "Game/GUIs/ClanWar/ClanWarPanels.h"

#include <string>

class ClanWarLeft : public ClanWarPanel {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_left.json";
    static constexpr int kHomeTag = 1;
    static constexpr int kRankTag = 2;
    static constexpr int kGuideTag = 3;
    static constexpr const char* kHomeButtonName = "buttonHome";

    static ClanWarLeft* create();
    bool init() override;
    std::string typeName() const override { return "ClanWarLeft"; }

    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void clickTag(int tag);
    // The tabbed window's pages, each in place of the page before.
    void showMemberHistory();
    void showClanHistory();
    void showRank();
    // The war army dropped, the map gone, the own city back behind the clouds.
    static void leaveWarMap();
    // The address of the war's guide page.
    static std::string guidePageLink();
};
