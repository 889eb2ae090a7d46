#pragma once
// The Olympus event's manager: the state (Olympus) and its configuration, the event's requests
// and their answers. A request the server may refuse (a restart 7059, a gift 7060, spins bought
// 7058) changes the state at once and is kept until its answer: a refusal undoes it and asks for
// the state again. A spin (7061) waits at most kSpinReplySeconds; a refusal, a malformed answer or
// none in time gives the spin back. The screens are reached through OlympusView.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Events/Olympus.h"
#include "Game/Items/ItemCounters.h"
#include "engine/base/Ref.h"

#include <deque>
#include <vector>

class OlympusMgr : public engine::Ref, public ManagerInstance<OlympusMgr> {
public:
    // Seconds of game time a spin waits for its answer.
    static constexpr float kSpinReplySeconds = 10.f;
    static constexpr const char* kConfigFile = "json/Olympus.json";
    static constexpr const char* kGiftFile = "json/OlympusGift.json";

    ~OlympusMgr() override;

    Olympus* getOlympusObject() { return &olympus; }
    // The configuration for the town hall the player has now.
    virtual void loadConfig();
    void loadTutorialUrlConfig();
    const std::vector<OlympusPack>& getPacks() const { return packs; }

    // 7057.
    virtual void getInfo();
    // A 7057 reply with code 0 is in the state: the daily gift, or the map again after a battle.
    virtual void onGetEventOlympus();

    virtual void showOlympusGUI();
    virtual void hideOlympusGUI();
    virtual void updateStatus();
    virtual void updateCoin();
    virtual void luckyWin();
    virtual void win();

    // The G of the next attack, taken now and given back when the battle does not come.
    virtual bool payAttack(int price);
    // The quest's battle (9018) behind the closed clouds; the map comes back on a refusal.
    virtual void attack(int questIndex);
    void attack() { attack(olympus.selectedQuest); }
    // A restart paid with a reset ticket or with G (false when neither could pay).
    virtual bool restart(bool byTicket);
    // The restart itself: 7059, the state back at the foot, the map scrolled down.
    virtual void reset();
    // Gift i reached and not received: marked, its items credited, 7060. False otherwise.
    virtual bool receiveGift(int i);
    // n spins (1, 5 or 10) for G: 7058. False when not a shop offer or not paid.
    virtual bool buySpins(int n);
    // One or ten spins: 7061. False with too few spins or a spin under way.
    virtual bool spin(int n);
    bool isSpinPending() const { return spinPending > 0; }

    // The answers (codes after the reply was read).
    virtual void onResetAnswer(int code);
    virtual void onReceiveGiftAnswer(int code);
    virtual void onBuySpinsAnswer(int code);
    // The 7061 answer: code, then what its body held (byte count, then the pack indexes); a body
    // that broke off is `whole` false.
    virtual void onSpinAnswer(int code, bool whole, const std::vector<int>& body);
    // One-shot scheduler callback of the spin's wait.
    virtual void onSpinTimeOut(float dt);
    // The connection is gone: no answer comes to what waits.
    virtual void onConnectionLost();

    // The answer's packs (indexes checked against the configuration) applied to the state; what
    // they did together.
    OlympusPackEffect applyPacks(const std::vector<int>& indexes);
    size_t pendingRequests() const { return resets.size() + giftsSent.size() + spinsBought.size(); }

protected:
    friend class ManagerInstance<OlympusMgr>;
    OlympusMgr();
    void stopSpinWait();
    void failSpin(const char* why);

    struct ResetSent {
        Olympus before;
        int paidG = 0;
    };
    struct GiftSent {
        int index = 0;
        item_counters::Credited credited;
    };
    struct SpinsBought {
        int spins = 0;
        int paidG = 0;
    };

    Olympus olympus;
    std::vector<OlympusPack> packs;
    std::deque<ResetSent> resets;
    std::deque<GiftSent> giftsSent;
    std::deque<SpinsBought> spinsBought;
    int attackPaid = 0;
    int spinPending = 0;
};
