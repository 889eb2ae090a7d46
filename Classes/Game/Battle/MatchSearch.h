#pragma once
// A search for an opponent (request 9001) from the city's attack screen, the battle's next
// button or the single-player map, until its answer. The gold a search costs is taken before the
// clouds close; a refused search or one left unanswered for kReplySeconds gives it back (an
// unanswered one also asks the server for the player again), opens the clouds and takes the
// player home with a message. An answer that comes after its time-out is left.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

struct BattleDescription;

class MatchSearch : public engine::Ref, public ManagerInstance<MatchSearch> {
public:
    // Seconds of game time a search waits for its answer.
    static constexpr float kReplySeconds = 20.f;

    ~MatchSearch() override;

    // The gold the player has just paid for the search under way (0 for a single-player point).
    virtual void paid(int gold);
    // Sends 9001 (the single-player point or 0, the island) and starts the wait.
    virtual void send(int mapPoint, int island);
    // The answer to 9001: with code 0 the battle opens (battle is the description); any other
    // code is a refusal.
    virtual void onAnswer(int errorCode, const BattleDescription* battle);
    // One-shot scheduler callback of the wait.
    virtual void onTimeOut(float dt);

    bool isWaiting() const { return waiting; }
    int getGoldPaid() const { return goldPaid; }

protected:
    friend class ManagerInstance<MatchSearch>;
    MatchSearch() = default;
    bool waiting = false;
    int goldPaid = 0;
};
