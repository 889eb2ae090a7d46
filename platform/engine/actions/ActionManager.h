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
    };
    Element* find(const Node* target) const;
    // Marks it dead and takes it out of live_.
    void bury(Element* e);
    void sweep();

    std::vector<Element*> elements_;
    // Each target's element that is not dead (there is at most one): a look-up per call instead of a
    // walk over every element, as every node's death asks.
    std::unordered_map<const Node*, Element*> live_;
    Action* current_ = nullptr;
    bool currentSalvaged_ = false;
    bool updating_ = false;
    int walking_ = 0; // nested walks of elements_ under way: sweeping waits for them
};

} // namespace engine
