#pragma once
// The spell factory: it brews spells one at a time the way the barracks train troops, from a
// single queue that the server learns about spell by spell, as long as the player holds fewer
// spells than the factory's capacity.
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/Data/DataSpell.h"
#include "Game/Data/DataSpellFactoryStruct.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TrainingBar.h"

#include <string>
#include <vector>

class SpellFactoryObject : public MapObject, public ObjectWithTrainDialog {
public:
    ~SpellFactoryObject() override;
    std::string typeName() const override { return "SpellFactoryObject"; }

    // ---- brewing
    virtual void loopTrain();
    // One more of that spell, told to the server at once (its price is the spell screen's).
    virtual void addSpell(const std::string& type);
    // Asks the server to cancel one of that spell.
    virtual void removeTroop(const std::string& type);
    // False when it did not go ahead (nothing queued, or a cancellation waits): nothing to pay.
    virtual bool quickTrain(engine::Ref* sender, unsigned event);
    virtual void quickTrain();
    // Whether the finish-now button would go ahead now.
    bool canQuickTrain() const { return !spellQueue.empty() && cancelRequests.empty(); }
    // The head spell is brewed.
    virtual void finishTroop(bool updateScreen);
    // The server's answer to the oldest cancellation.
    virtual void cancelRealTroop(bool confirmed);
    // The server's answers: a cancel, whose start time counts only when it was confirmed; the
    // head spell brewed, with the next one's start time.
    void onSpellCancelAnswer(bool confirmed, long long time) {
        cancelRealTroop(confirmed);
        if (confirmed) startTime = time;
    }
    void onSpellFinished(long long time) {
        finishTroop(true);
        startTime = time;
    }
    // A refused finish: it may be asked again.
    void finishRefused() { finishSpellSent = false; }

    // ---- ObjectWithTrainDialog (isCloseAble and getTips keep their defaults)
    engine::Node* getDialog() override;
    void showTrainDialog() override;

    // ---- MapObject
    void createSpell(engine::Ref* sender, unsigned event) override;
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
    void addAnimation() override {}
    void setVisible(bool visible) override;

    // ---- queries
    long long getStartTrainTime() const { return startTime; }
    long long getTrainTimeRemain() const;
    long long totalTrainTime() const;
    // Spells queued.
    int getQueueLength() const;
    int getTotalOfType(const std::string& type) const;
    // Spells the player holds.
    int getNumOfSpell() const;
    // Room for one more spell; isFull becomes the opposite.
    bool checkFreeSpace();
    // A spell's brewing time with the gift card's reduction: int(time x (100 - s) / 100).
    static long long brewingTimeOf(const DataSpell& spell);
    // The working effect drawn while the spell of that type brews.
    static WorkingEffect workingEffectOf(const std::string& type);

    DataSpellFactoryStruct factory;
    DataSpellFactoryStruct nextFactory;
    DataSpellFactoryStruct maxFactory;
    std::vector<DataSpell> spellQueue; // each with its count; the head's first one brews
    std::vector<std::string> cancelRequests;
    bool isFull = false;
    std::string shownTroopType;
    bool finishSpellSent = false;
    TrainingBar trainingBar; // with the status sign and the working effect

    static constexpr int kMaxOutstandingCancels = 2;

    // For the shared tick: something queued, the head's whole time, the screen's time redrawn.
    bool hasWork() const;
    long long headTime() const;
    void redrawScreenTime();

private:
    friend struct TrainingShared;
    void showTrainingBar(bool show);
    void refreshIcon();
    void refreshScreen(bool list);
};
