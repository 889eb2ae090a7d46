#pragma once
// The player's clan requests that change the profile: each is sent with what it would change
// kept aside, and the change is made only when the server says yes; a refusal gives back what
// was paid for it and leaves the profile as it was.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/ClanInfoStruct.h"

#include <deque>
#include <optional>

class ClanMgr : public ManagerInstance<ClanMgr> {
public:
    virtual ~ClanMgr() = default;

    // A new clan (3003), its 40,000 gold already paid: the record becomes the own clan, with the
    // player's trophies and the server's id, once created; a refusal (or a creation already
    // waiting) gives the gold back.
    virtual void createClan(const ClanInfoStruct& record, int goldPaid);
    virtual void onCreateReply(int code, int clanId);
    // The leader's edit of the own clan (3014).
    virtual void editClan(const ClanInfoStruct& record);
    virtual void onEditReply(int code);
    // A join of an open clan (3005, no message): the record becomes the own clan once accepted.
    virtual void joinClan(const ClanInfoStruct& record);
    // True when the accepted join made the record the own clan.
    virtual bool onJoinReply(int code);
    // A skill level bought with the player's uranium (3035): paid at once, given back on a
    // refusal (answers come in the order of the requests).
    virtual void upgradeSkill(int skill, int price);
    virtual void onSkillReply(int code, int skill);
    // The clan upgrade started by the page (3022), its clan uranium taken: a refusal asks for the
    // clan again, which puts back the server's record.
    virtual void startUpgrade(int price);
    virtual void onStartUpgradeReply(int code);
    // The upgrade finished at once (3024): the own clan rises a level, with its god, on success.
    virtual void quickFinish();
    virtual void onQuickFinishReply(int code);

    bool isCreating() const { return creating.has_value(); }
    bool isEditing() const { return editing.has_value(); }
    bool isJoining() const { return joining.has_value(); }
    size_t pendingSkills() const { return skillPrices.size(); }
    bool isQuickFinishing() const { return quickFinishing; }

protected:
    friend class ManagerInstance<ClanMgr>;
    ClanMgr() = default;
    std::optional<ClanInfoStruct> creating;
    int creationGold = 0;
    std::optional<ClanInfoStruct> editing;
    std::optional<ClanInfoStruct> joining;
    std::deque<int> skillPrices;
    std::deque<int> upgradePrices;
    bool quickFinishing = false;
};
