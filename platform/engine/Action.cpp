#include "engine/Action.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float d) {
    // Zero would divide by zero; an instant interval finishes on its first step.
    duration_ = d <= 0.f ? 0.f : d;
    elapsed_ = 0.f;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = duration_ <= 0.f ? 1.f : std::min(1.f, std::max(0.f, elapsed_ / duration_));
    update(t);
}

} // namespace engine
