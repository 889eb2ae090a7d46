#pragma once
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Data/DataSpell.h"

#include <vector>

class SpellFactoryObject : public MapObject, public ObjectWithTrainDialog {
public:
    std::string typeName() const override { return "SpellFactoryObject"; }
    void loadConfigData() override;
    virtual void cancelRealTroop(bool accepted) { lastCancelAccepted = accepted; }
    virtual void finishTroop(bool accepted) { lastFinishAccepted = accepted; }
    // The server's answer to a cancelled spell: the start time moves only when accepted.
    void onSpellCancelAnswer(bool accepted, long long time) {
        cancelRealTroop(accepted);
        if (accepted) startTime = time;
    }
    // The first spell is brewed: the next one's start time.
    void onSpellFinished(long long time) {
        finishTroop(true);
        startTime = time;
    }
    bool lastCancelAccepted = false;
    bool lastFinishAccepted = false;

    std::vector<DataSpell> spellQueue; // level-1 spell records with their counts
};
