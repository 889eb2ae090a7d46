#pragma once
// The spell page of the training window: the spell factory's queue, the spells brewed and the
// times left. One per process.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

class SpellFactoryObject;

class CreateSpellGUI : public ManagerInstance<CreateSpellGUI> {
public:
    virtual ~CreateSpellGUI() = default;

    virtual void setBuilding(SpellFactoryObject* factory);
    SpellFactoryObject* getBuilding() const { return factory; }
    // The factory shown is going away.
    void forget(const SpellFactoryObject* gone) {
        if (factory == gone) factory = nullptr;
    }
    // Redraws of the queue, the list of spells held, the time left and the finish-now price.
    virtual void updateTraining() { ++refreshed.training; }
    virtual void updateListItem() { ++refreshed.listItem; }
    virtual void updateTime() { ++refreshed.time; }
    virtual void updateQuickFinish() { ++refreshed.quickFinish; }
    // The finish-now button: the factory's remaining time is paid in G, then finished. Nothing is
    // paid when the factory would not go ahead or the G are short. True when it went ahead.
    virtual bool quickTrain();
    // The page the training window embeds; made on first use.
    engine::Node* getPanel();

    struct Refreshes {
        int training = 0;
        int listItem = 0;
        int time = 0;
        int quickFinish = 0;
    };
    const Refreshes& getRefreshes() const { return refreshed; }

protected:
    friend class ManagerInstance<CreateSpellGUI>;
    CreateSpellGUI() = default;
    SpellFactoryObject* factory = nullptr;
    Refreshes refreshed;
    engine::RefPtr<engine::Node> panel;
};
