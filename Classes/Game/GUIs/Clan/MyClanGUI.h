#pragma once
// The clan page of the tabbed window: one clan, the player's own or another, built from
// "god_clan.json". On the own clan's page: leaving, editing (the leader), the skills, the
// level upgrade with its time and quick finish; on another's: joining (as its type allows, after
// the wait that follows a leave) and its member list. A 0.5 s timer runs the upgrade's bar and
// the join wait.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UserInfoStruct.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/Layer.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class MyClanGUI : public engine::Layer, public CloseCallBack {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/god_clan.json";
    static constexpr float kTimerSeconds = 0.5f;
    static constexpr int kDescriptionTag = 1;
    static constexpr int kGodPictureTag = 141;
    static constexpr int kSkillTownHallLevel = 7;
    static constexpr int kGodChangeLevel = 5;
    static constexpr int kGodLevel = 2;

    static MyClanGUI* create();
    bool init() override;
    void acceptCallBack() override {}

    // Shows the clan (the common window's record, then the detail reply's).
    virtual void setClan(const ClanInfoStruct& info);
    // The page shows no member list; the members are kept for the window's other pages.
    virtual void setListMember(const std::vector<UserInfoStruct>& list) { members = list; }
    // The player left: the clan's local traces go (profile, chat, castle, god).
    virtual void finishLeave();
    virtual void doUpgrade();
    virtual void doQuickFinish();
    virtual void doLeaveClan();
    virtual void updateUpgrade(float dt);

    void joinClan(engine::Ref* sender, unsigned event);
    void leaveClan(engine::Ref* sender, unsigned event);
    void editClan(engine::Ref* sender, unsigned event);
    void showListMem(engine::Ref* sender, unsigned event);
    void showClanSkill(engine::Ref* sender, unsigned event);
    void upgradeClan(engine::Ref* sender, unsigned event);
    void clanLevelInfo(engine::Ref* sender, unsigned event);
    void quickFinish(engine::Ref* sender, unsigned event);
    void chooseGod(engine::Ref* sender, unsigned event);
    void godInfo(engine::Ref* sender, unsigned event);
    // Another clan challenged: its id, name and members go to the member dialog, which opens the
    // own members for a leader.
    void challengeClan(engine::Ref* sender, unsigned event);

    const ClanInfoStruct& getClan() const { return clan; }
    const std::vector<UserInfoStruct>& getListMember() const { return members; }
    bool isOwnClan() const;
    CustomExt::UIWidget* getRoot() const { return root; }
    fr::Button* getJoinButton() const { return joinButton; }
    long long getJoinWait() const { return joinWait; }
    std::string typeName() const override { return "MyClanGUI"; }
    void describe(std::string& out) const override;

protected:
    void showUpgradeState();
    void armJoin();
    void showUranium();

    CustomExt::UIWidget* root = nullptr;
    ClanInfoStruct clan;
    std::vector<UserInfoStruct> members;
    long long joinWait = 0;
    int nextUpgradeTime = 0;
    bool topLevel = false;
    fr::Button* joinButton = nullptr;
};
