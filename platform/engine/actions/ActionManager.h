#pragma once
// Runs every node's actions once per frame, in the order they were started.
#include "engine/base/Ref.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

    // Called when any engine object dies, so no action outlives its target.
    void forgetTarget(void* target);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
        bool dead = false;
        bool touched = false; // in touched_
    };
    Element* find(const Node* target) const;
    // Marks it dead and takes it out of live_.
    void bury(Element* e);
    // Notes an element whose action list holds an emptied slot, for the next sweep.
    void touch(Element* e);
    // Outside a walk: settles the touched elements only, and drops the dead ones from elements_
    // once they are half of it, so a removal costs its own target's actions, not every target's.
    void sweep();
    void sweepAll();

    std::vector<Element*> elements_;
    // Each target's element that is not dead (there is at most one): a look-up per call instead of a
    // walk over every element, as every node's death asks.
    std::unordered_map<const Node*, Element*> live_;
    std::vector<Element*> touched_;
    size_t deadCount_ = 0; // dead elements still in elements_
    Action* current_ = nullptr;
    bool currentSalvaged_ = false;
    bool updating_ = false;
    int walking_ = 0; // nested walks of elements_ under way: sweeping waits for them
};

} // namespace engine
