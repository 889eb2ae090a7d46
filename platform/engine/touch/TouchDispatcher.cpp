/*
 * Delivers each batch of touches first to targeted delegates, one touch at a time, then hands the
 * touches nobody swallowed to the standard delegates together. A targeted delegate claims a touch
 * by returning true from began, and gets the later phases only of touches it claimed. While a
 * dispatch runs, locked_ makes adds and removals queue up in pending_, and removed handlers are
 * marked dead so they are skipped at once. applyPending then carries out the queue in order.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

namespace engine {

TouchDispatcher::~TouchDispatcher() {
    // Unlocked so that removeAllDelegates frees the handlers now instead of queueing their
    // removal.
    locked_ = false;
    pending_.clear();
    removeAllDelegates();
}

// Takes a reference on a delegate that is an engine object; the matching release is made wherever
// its handler is deleted. With priorities 0, 5, 5 in the list, a new 5 lands at index 1, ahead of
// both older ones.
void TouchDispatcher::insert(Handler h) {
    auto* handler = new Handler(std::move(h));
    handler->order = ++order_;
    if (handler->ref) handler->ref->retain();
    auto& list = handler->targeted ? targeted_ : standard_;
    // Ascending priority; a newcomer goes ahead of everyone of equal priority.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Handler* o) { return o->priority >= handler->priority; });
    list.insert(it, handler);
}

void TouchDispatcher::erase(TouchDelegate* delegate) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->delegate == delegate) {
                Handler* h = *it;
                // Taken off the list before the release, which may destroy the delegate: a
                // removeDelegate call from its destructor then finds no entry.
                list->erase(it);
                if (h->ref) h->ref->release();
                delete h;
                return;
            }
        }
    }
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    Handler h;
    h.delegate = delegate;
    // Null for a delegate that is not a Ref. Such a delegate is not retained, so its owner must
    // keep it alive while it is registered.
    h.ref = dynamic_cast<Ref*>(delegate);
    h.priority = priority;
    h.swallows = swallowsTouches;
    h.targeted = true;
    // The check for duplicates is left to applyPending here, since removals queued earlier have
    // yet to be carried out.
    if (locked_) {
        pending_.push_back({true, std::move(h)});
        return;
    }
    // A delegate has one registration across both lists; adding it again changes neither its
    // priority nor its swallowing.
    if (isRegistered(delegate)) return;
    insert(std::move(h));
}

// Follows the same queueing and duplicate rules as addTargetedDelegate, but the handler goes to
// the standard list.
void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler h;
    h.delegate = delegate;
    h.ref = dynamic_cast<Ref*>(delegate);
    h.priority = priority;
    h.targeted = false;
    if (locked_) {
        pending_.push_back({true, std::move(h)});
        return;
    }
    if (isRegistered(delegate)) return;
    insert(std::move(h));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (locked_) {
        // Not asked again in the dispatch under way; erased once it ends.
        for (auto* list : {&targeted_, &standard_})
            for (auto* h : *list)
                if (h->delegate == delegate) h->dead = true;
        // This handler only carries the pointer to look for; it holds no reference.
        Handler h;
        h.delegate = delegate;
        pending_.push_back({false, std::move(h)});
        return;
    }
    erase(delegate);
}

void TouchDispatcher::removeAllDelegates() {
    // The lists must keep their entries here, because the running dispatch holds raw pointers to
    // the handlers.
    if (locked_) {
        for (auto* list : {&targeted_, &standard_})
            for (auto* h : *list) {
                h->dead = true;
                Handler r;
                r.delegate = h->delegate;
                pending_.push_back({false, std::move(r)});
            }
        return;
    }
    for (auto* list : {&targeted_, &standard_}) {
        for (auto* h : *list) {
            if (h->ref) h->ref->release();
            delete h;
        }
        list->clear();
    }
}

// Registers the delegate anew, so it goes ahead of others that already have the new priority. Its
// claims are dropped, so touches it had claimed no longer reach it.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->delegate == delegate && !(*it)->dead) {
                Handler copy = **it;
                copy.priority = priority;
                copy.claimed.clear();
                // Without this reference, the release in erase could destroy the delegate before
                // insert retains it.
                if (copy.ref) copy.ref->retain(); // insert takes its own
                erase(delegate);
                insert(copy);
                if (copy.ref) copy.ref->release();
                return;
            }
        }
    }
}

// Dead entries count as gone, so a delegate removed during a dispatch reads as unregistered right
// away.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (auto* list : {&targeted_, &standard_})
        for (auto* h : *list)
            if (h->delegate == delegate && !h->dead) return true;
    return false;
}

// 0 is also a valid priority; isRegistered tells the two cases apart.
int TouchDispatcher::priorityOf(const TouchDelegate* delegate) const {
    for (auto* list : {&targeted_, &standard_})
        for (auto* h : *list)
            if (h->delegate == delegate && !h->dead) return h->priority;
    return 0;
}

std::vector<TouchDelegate*> TouchDispatcher::targetedOrder() const {
    std::vector<TouchDelegate*> out;
    for (auto* h : targeted_)
        if (!h->dead) out.push_back(h->delegate);
    return out;
}

void TouchDispatcher::applyPending() {
    std::vector<PendingOp> ops;
    ops.swap(pending_);
    for (auto& op : ops) {
        if (op.add) {
            // If a live delegate is added and then removed in one dispatch, its entry is already
            // dead here: the add replaces it with a new one, and the removal queued after it
            // erases that, leaving the delegate unregistered.
            if (!isRegistered(op.handler.delegate)) {
                erase(op.handler.delegate); // a dead entry of the same delegate
                insert(std::move(op.handler));
            }
        } else {
            // Erase the dead entry only; a later add in the same batch may bring it back.
            for (auto* list : {&targeted_, &standard_}) {
                for (auto it = list->begin(); it != list->end(); ++it) {
                    if ((*it)->delegate == op.handler.delegate) {
                        Handler* h = *it;
                        list->erase(it);
                        if (h->ref) h->ref->release();
                        delete h;
                        break;
                    }
                }
            }
        }
    }
}

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, Phase phase) {
    if (!dispatchEvents_ || touches.empty()) return;
    locked_ = true;
    Event event;
    std::vector<Touch*> remaining = touches;
    // Keeps the touches alive until the end, even if a callback drops the last other reference.
    for (Touch* t : touches) t->retain();

    // Handlers removed during dispatch stay allocated until applyPending, so raw pointers hold.
    std::vector<Handler*> order = targeted_;
    for (Touch* touch : touches) {
        for (Handler* h : order) {
            if (h->dead) continue;
            bool claimed = false;
            if (phase == Phase::Began) {
                if (h->ref) h->ref->retain();
                claimed = h->delegate->ccTouchBegan(touch, &event);
                // A delegate that removed itself inside began gets no claim, though its true still
                // counts for swallowing below.
                if (claimed && !h->dead) h->claimed.insert(touch);
                if (h->ref) h->ref->release();
            } else if (h->claimed.count(touch)) {
                claimed = true;
                if (h->ref) h->ref->retain();
                switch (phase) {
                case Phase::Moved: h->delegate->ccTouchMoved(touch, &event); break;
                case Phase::Ended:
                    // Dropped before the callback, as the touch is over. Claims are compared by
                    // address, so a stale one could match a later touch.
                    h->claimed.erase(touch);
                    h->delegate->ccTouchEnded(touch, &event);
                    break;
                case Phase::Cancelled:
                    h->claimed.erase(touch);
                    h->delegate->ccTouchCancelled(touch, &event);
                    break;
                default: break;
                }
                if (h->ref) h->ref->release();
            }
            // Say A with priority 0 swallows and B has priority 1. When A claims a touch, B is not
            // asked and the standard delegates do not see it, in this phase or later ones. Without
            // swallowing, B is asked too and may claim the same touch.
            if (claimed && h->swallows) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
    }

    // Standard delegates are not called at all when every touch was swallowed.
    if (!remaining.empty()) {
        std::vector<Handler*> std_order = standard_;
        for (Handler* h : std_order) {
            if (h->dead) continue;
            if (h->ref) h->ref->retain();
            switch (phase) {
            case Phase::Began: h->delegate->ccTouchesBegan(remaining, &event); break;
            case Phase::Moved: h->delegate->ccTouchesMoved(remaining, &event); break;
            case Phase::Ended: h->delegate->ccTouchesEnded(remaining, &event); break;
            case Phase::Cancelled: h->delegate->ccTouchesCancelled(remaining, &event); break;
            }
            if (h->ref) h->ref->release();
        }
    }
    for (Touch* t : touches) t->release();
    // Unlocked first, so that a removal made by a destructor during applyPending acts at once
    // instead of waiting for the next dispatch.
    locked_ = false;
    applyPending();
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& t) { dispatch(t, Phase::Began); }
void TouchDispatcher::touchesMoved(const std::vector<Touch*>& t) { dispatch(t, Phase::Moved); }
void TouchDispatcher::touchesEnded(const std::vector<Touch*>& t) { dispatch(t, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& t) { dispatch(t, Phase::Cancelled); }

} // namespace engine
