#pragma once
// A search for an opponent (request 9001) from the city's attack screen, the battle's next
// button or the single-player map, until its answer. The gold a search costs is taken before the
// clouds close; a refused search or one left unanswered for kReplySeconds gives it back, opens
// the clouds and takes the player home with a message (the own city's visit brings the server's
// figures of the player again). The server answers 9001 in the order it was asked on the one
// connection: while answers of timed-out searches are due, the next answer is the oldest of
// them, whether or not a new search waits, and it is left.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <functional>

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

    // Takes the search's price from the player's gold and keeps it to give back on a failure.
    virtual void pay(int cost);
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
    // The game-server connection is gone: the wait ends (the disconnect dialog takes over) and no
    // answer of an earlier search comes any more.
    virtual void onConnectionLost();

    bool isWaiting() const { return waiting; }
    int getGoldPaid() const { return goldPaid; }
    // Searches that ran out of time and whose answer has not come since.
    int getLateAnswers() const { return lateAnswers; }
    // The game state when the search under way (or the last one) was sent.
    int getSentFromState() const { return sentFromState; }

    // ---- battles asked for by a request of their own ----
    // A held island (9017), a maze battle (9016), an Olympus quest (9018) and a friendly attack
    // (9036) are asked for by a request whose reply carries only a code; the battle itself comes
    // as a 9001 answer. Until then the asking screen stays behind the clouds. A refusal, or no
    // battle within kReplySeconds, ends the wait: `back` takes the player where he came from (it
    // restores the game state and reopens that screen, giving back what was paid), then the
    // clouds open; a time-out also tells the player.
    using Back = std::function<void()>;
    // Starts the wait; the caller sends the request itself.
    virtual void awaitBattle(int command, Back back);
    // The request's own reply: 0 keeps the wait for the battle, any other code ends it. True when
    // a refusal ended a wait here.
    virtual bool onBattleRequestAnswer(int command, int errorCode);
    // One-shot scheduler callback of the requested battle's wait.
    virtual void onBattleTimeOut(float dt);
    bool isAwaitingBattle() const { return awaitedCommand != 0; }
    int getAwaitedCommand() const { return awaitedCommand; }
    // Battles of given-up requests the server may still send; each is left when it comes.
    int getLateRequestedBattles() const { return lateRequested; }

protected:
    friend class ManagerInstance<MatchSearch>;
    MatchSearch() = default;
    void stopWait();
    // Gives the gold back, leaves a battle the next button left, goes home and tells why.
    void giveUp(const char* messageKey);
    void stopBattleWait();
    // Ends a requested battle's wait: back to the asking screen, the clouds open.
    void goBack(const char* messageKey);

    int awaitedCommand = 0;
    Back awaitedBack;
    int lateRequested = 0;

    bool waiting = false;
    int goldPaid = 0;
    int lateAnswers = 0;
    int sentFromState = 0;
};
