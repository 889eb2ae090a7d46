#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    ++walking_; // a release that frees a node comes back through forgetTarget: no sweep now
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element* e = elements_[i];
        bury(e);
        for (auto*& slot : e->actions) {
            Action* a = slot;
            slot = nullptr;
            if (a) a->release();
        }
    }
    for (auto* e : elements_) delete e;
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = live_.find(target);
    return it == live_.end() ? nullptr : it->second;
}

void ActionManager::bury(Element* e) {
    if (!e->dead) ++deadCount_;
    e->dead = true;
    auto it = live_.find(e->target);
    if (it != live_.end() && it->second == e) live_.erase(it);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        e = new Element();
        e->target = target;
        e->paused = paused;
        elements_.push_back(e);
        live_[target] = e;
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) {
        logAssert("action already running", __FUNCTION__, __LINE__);
        return;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    // Releasing an action can free nodes whose own actions are removed meanwhile; the list is
    // swept only once the walk is over.
    ++walking_;
    for (size_t i = 0; i < elements_.size(); ++i)
        if (!elements_[i]->dead) removeAllActionsFromTarget(elements_[i]->target);
    --walking_;
    if (!updating_ && walking_ == 0) sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Dead and emptied before any release, which may free the target and come back here.
    bury(e);
    ++walking_;
    for (auto*& slot : e->actions) {
        Action* a = slot;
        slot = nullptr;
        if (!a) continue;
        if (a == current_) {
            currentSalvaged_ = true; // released after its step returns
        } else {
            a->release();
        }
    }
    --walking_;
    if (!updating_ && walking_ == 0) sweep();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto* e : elements_) {
        if (e->dead) continue;
        for (auto*& a : e->actions) {
            if (a == action) {
                a = nullptr;
                touch(e);
                if (action == current_)
                    currentSalvaged_ = true;
                else
                    action->release();
                if (!updating_ && walking_ == 0) sweep();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto* a : e->actions) {
        if (a && a->getTag() == tag) {
            removeAction(a);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    unsigned n = 0;
    for (auto* a : e->actions)
        if (a) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::forgetTarget(void* target) {
    // Outside a walk or an update nothing waits to be swept, so a target with no actions (most
    // objects that die) costs one look-up.
    Element* e = find(static_cast<const Node*>(target));
    if (!e) return;
    ++walking_;
    removeAllActionsFromTarget(e->target);
    --walking_;
    if (!updating_ && walking_ == 0) sweep();
}

void ActionManager::touch(Element* e) {
    if (e->touched) return;
    e->touched = true;
    touched_.push_back(e);
}

void ActionManager::sweep() {
    for (auto* e : touched_) {
        e->touched = false;
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->actions.empty() && !e->dead) bury(e);
    }
    touched_.clear();
    // Dead elements wait in the list (every walk skips them) until they are half of it.
    if (deadCount_ * 2 > elements_.size()) sweepAll();
}

void ActionManager::sweepAll() {
    for (auto* e : elements_) {
        e->touched = false;
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->actions.empty() && !e->dead) bury(e);
    }
    touched_.clear();
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](Element* e) {
                                       if (!e->dead) return false;
                                       delete e;
                                       return true;
                                   }),
                    elements_.end());
    deadCount_ = 0;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions started during this pass first step in the next frame.
    size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        Element* e = elements_[i];
        if (e->dead || e->paused) continue;
        size_t n = e->actions.size();
        for (size_t j = 0; j < n && !e->dead; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            current_ = a;
            currentSalvaged_ = false;
            a->step(dt);
            if (currentSalvaged_) {
                a->release(); // removed while stepping
            } else if (a->isDone()) {
                a->stop();
                // stop() can run callbacks that remove it
                for (auto*& slot : e->actions)
                    if (slot == a) {
                        slot = nullptr;
                        a->release();
                        break;
                    }
            }
            current_ = nullptr;
        }
    }
    updating_ = false;
    sweepAll();
}

} // namespace engine
