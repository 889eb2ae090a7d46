#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float d) {
    // Zero would divide by zero; an instant interval finishes on its first step.
    duration_ = d <= 0.f ? 0.f : d;
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    double t = duration_ <= 0.f ? 1.0 : std::min(1.0, std::max(0.0, elapsed_ / duration_));
    update(static_cast<float>(t));
}

} // namespace engine
