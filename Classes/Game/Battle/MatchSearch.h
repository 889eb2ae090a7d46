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
    // The message box of a search that failed: its title, and its text when the server refused
    // and when it did not answer.
    static constexpr const char* kMessageTitle = "thongbao";
    static constexpr const char* kRefusedMessage = "FIND_MATCH_FAILED";
    static constexpr const char* kTimedOutMessage = "FIND_MATCH_TIMEOUT";

    ~MatchSearch() override;

    // The gold the player has just paid for the search under way (0 for a single-player point).
    virtual void paid(int gold);
    // Sends 9001 (the single-player point or 0, the island) and starts the wait.
    virtual void send(int mapPoint, int island);
    // The answer to 9001: with code 0 the battle opens (battle is the description); any other
    // code is a refusal. True when a refusal has been dealt with here (the player is home with
    // this owner's message), so that no other message covers it.
    virtual bool onAnswer(int errorCode, const BattleDescription* battle);
    // One-shot scheduler callback of the wait.
    virtual void onTimeOut(float dt);
    // The game-server connection is gone: the wait ends (the disconnect dialog takes over).
    virtual void onConnectionLost();

    bool isWaiting() const { return waiting; }
    int getGoldPaid() const { return goldPaid; }
    // Searches that ran out of time and whose answer has not come since.
    int getLateAnswers() const { return lateAnswers; }

protected:
    friend class ManagerInstance<MatchSearch>;
    MatchSearch() = default;
    void stopWait();
    // Gives the gold back, leaves a battle the next button left, goes home and tells why.
    void giveUp(const char* messageKey);

    bool waiting = false;
    int goldPaid = 0;
    int lateAnswers = 0;
};
