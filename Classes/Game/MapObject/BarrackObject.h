#pragma once
// The barracks: besides its construction and upgrade it trains troops, one at a time on the
// synchronised clock. Troops the player picks wait in pendingQueue until the server is told;
// realQueue holds what the server knows, its head in training. The server's replies set the start
// time, confirm cancellations and confirm each finished troop.
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/Data/DataBarrackStruct.h"
#include "Game/Data/TroopStruct.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TrainingBar.h"

#include <string>
#include <vector>

class TrainingScreenLink;

class BarrackObject : public MapObject, public ObjectWithTrainDialog {
public:
    ~BarrackObject() override;
    std::string typeName() const override { return "BarrackObject"; }

    // ---- training
    virtual void loopTrain();
    // One more of that troop picked in the training screen (its price is the screen's).
    virtual void addTroop(const std::string& type);
    // One fewer: a pending one at once with its full price back, a sent one through the server.
    virtual void removeTroop(const std::string& type);
    // The finish-now button: everything is announced, the server asked, all of it finished.
    // False when it did not go ahead (nothing sent, or a cancellation waits): nothing to pay.
    virtual bool quickTrain(engine::Ref* sender, unsigned event);
    virtual void quickTrain();
    // Whether the finish-now button would go ahead now.
    bool canQuickTrain() const { return !realQueue.empty() && cancelRequests.empty(); }
    // The head troop is done (the server's confirmation or the finish now).
    virtual void finishTroop(bool updateScreen);
    // The server's answer to the oldest cancellation.
    virtual void cancelRealTroop(bool confirmed);
    // The server's answers: the training's start time; a cancel, whose start time counts only
    // when it was confirmed.
    void onTrainingStarted(long long time);
    void onTrainingCancelAnswer(bool confirmed, long long time) {
        cancelRealTroop(confirmed);
        if (confirmed) startTime = time;
    }
    // The pending troops go to the server and join realQueue.
    void sendAllData();
    // The server's copy of this barracks, newer than ours.
    void updateData(const BarrackObject& other);

    // ---- ObjectWithTrainDialog
    engine::Node* getDialog() override;
    bool isCloseAble() override;
    void showTrainDialog() override;
    std::string getTips() override;

    // ---- MapObject
    void trainTroop(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void addToCity() override;
    void setPosition(int x, int y) override;
    using MapObject::setPosition;
    void loop() override;
    void destroy() override;
    void finishUpgrade(bool sendRequest) override;
    void doUpgrade() override;
    void doCancelUpgrade() override;
    void addInfo() override;
    void addInfoUpgrade() override;
    void addAnimation() override;
    void setVisible(bool visible) override;

    // ---- queries
    long long getStartTrainTime() const { return startTime; }
    // Seconds left of the head troop; 0 with nothing sent.
    long long getTrainTimeRemain() const;
    // Seconds left of everything queued.
    long long totalTrainTime() const;
    // Housing space of everything queued.
    int getQueueLength() const;
    int getTotalOfType(const std::string& type) const;
    bool isInRealQueue(const std::string& type) const;
    // The camps have room for the head troop; isFull becomes the opposite.
    bool checkFreeSpace();
    // A troop's training time with its time bonus: time x (100 - bonus) / 100, never below 0.
    static long long trainingTimeOf(const std::string& type);

    // The id of the barracks whose finish request is in flight (kNoFinishInFlight for none): one
    // at a time over all of them; only the answer to it, or a city reload, clears it.
    static int sentFinishTroop;
    static constexpr int kNoFinishInFlight = 0;
    // The answer to the finish request in flight: accepted finishes the troop of the barracks it
    // names; refused (or unreadable) holds the barracks that asked until the server's copy of it.
    static void onFinishAnswer(bool accepted, int answerId, long long time);
    // The city is reloaded: no request of the old one is awaited any more.
    static void forgetRequests();
    // The ids of the barracks whose cancellations await their answers, oldest first over all
    // barracks: a refused cancel's answer carries no id, so it belongs to the oldest.
    static std::vector<int> cancelOrder;
    // The barracks a cancel answer is for: the id it carries, else the oldest waiting one.
    static BarrackObject* cancelAnswerOwner(int id);

    DataBarrackStruct barrack;
    DataBarrackStruct nextBarrack;
    DataBarrackStruct maxBarrack;
    std::vector<TroopStruct> pendingQueue;
    std::vector<TroopStruct> realQueue;
    std::vector<std::string> cancelRequests;
    // The troop page bound to it (the page sets and clears this). There is one troop page, so
    // the view's troop-page calls reach this one.
    TrainingScreenLink* trainDialog = nullptr;
    bool isFull = false;
    // Its finish was refused: no new finish request until the server's copy arrives (updateData).
    bool waitingForCopy = false;
    std::string shownTroopType;
    TrainingBar trainingBar; // with the status sign and the working effect

    static constexpr int kAnnounceBefore = 2; // seconds before the only known troop is done
    static constexpr int kMaxOutstandingCancels = 2;

    // For the shared tick: something queued, the head's whole time, the screen's time redrawn.
    bool hasWork() const;
    long long headTime() const;
    void redrawScreenTime();

private:
    friend struct TrainingShared;
    void sendFirstTroop();
    void showTrainingBar(bool show);
    void refreshIcon();
    void refundTroop(const std::string& type);
    void refreshScreen();
};
