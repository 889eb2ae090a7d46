/*
 * Moves a node through precomputed arc points, then hands it to an action sequence for the
 * straight flight to the target. flyFlowPanMove stores the target, the duration and the callback
 * before flyFlowPan computes the points; update then consumes them frame by frame, and flyToTarget
 * takes over once the list is empty. One flight at a time is held in the members, so starting
 * another replaces the points and the node of the one before.
 */
#include "Engine/GUI/framework/effects/NodeFlyFlowPanMove.h"

#include "Engine/GUI/framework/FrameworkUtils.h"
#include "engine/actions/Actions.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

NodeFlyFlowPanMove* NodeFlyFlowPanMove::create() {
    auto* n = new NodeFlyFlowPanMove();
    n->autorelease();
    return n;
}

// From here on update is asked for on every frame; it returns at once while there are no points.
NodeFlyFlowPanMove::NodeFlyFlowPanMove() { scheduleUpdate(); }

// The director unschedules a dead node itself.
NodeFlyFlowPanMove::~NodeFlyFlowPanMove() = default;

void NodeFlyFlowPanMove::flyFlowPanMove(engine::Node* node, const engine::Vec2& centre, float radius, int steps,
                                        const engine::Vec2& to, float scaleX, float scaleY, float startAngle,
                                        float sweep, float timeMs, bool clockwise, engine::Ref* cbTarget,
                                        engine::SEL_CallFuncN cb) {
    target = to;
    // The action takes seconds: 1500 ms becomes 1.5.
    finalTime = timeMs / 1000.f;
    callbackTarget = cbTarget;
    callback = cb;
    flyFlowPan(node, centre, radius, steps, scaleX, scaleY, startAngle, sweep, 0.f, clockwise);
}

void NodeFlyFlowPanMove::flyFlowPan(engine::Node* node, const engine::Vec2& centre, float radius, int steps,
                                    float scaleX, float scaleY, float startAngle, float sweep, float, bool clockwise) {
    flyingNode = node;
    points.clear();
    pointsMade = 0;
    timeBudgetMs = kArcTimeMs;
    const double sweepRad = sweep * kPi / 180.0;
    const double startRad = startAngle * kPi / 180.0;
    // Both ends of the arc are wanted, hence i <= steps: 4 steps over 90 degrees aim at 0, 22.5,
    // 45, 67.5 and 90. With steps at 0 or below the loop makes no point, which is reported as an
    // error further down.
    for (int i = 0; steps > 0 && i <= steps; ++i) {
        const double o = static_cast<double>(i) * sweep * kPi / (static_cast<double>(steps) * 180.0);
        if (o > sweepRad) break;
        // Clockwise counts the angle down from the start angle, with a full turn added; otherwise
        // it counts up.
        const double r = clockwise ? 2 * kPi - o + startRad : o + startRad;
        points.emplace_back(static_cast<float>(centre.x + radius * std::cos(r) * scaleX),
                            static_cast<float>(centre.y + radius * std::sin(r) * scaleY));
        ++pointsMade;
    }
    if (points.empty() || !node) {
        fr::logError("NodeFlyFlowPanMove::flyFlowPan", node ? "no arc point" : "no node");
        points.clear();
        flyingNode = nullptr;
        return;
    }
    // The first point becomes the current one at once and leaves the list, but still counts in
    // pointsMade. An arc of one point has nothing left for update, so the flight to the target
    // starts here.
    currentPoint = points.front();
    points.erase(points.begin());
    if (points.empty()) flyToTarget();
}

void NodeFlyFlowPanMove::update(float dt) {
    if (points.empty()) return;
    // With 5 points made, each has a share of 500 / 5 = 100 ms. At most one point is taken per
    // call, so a long frame does not skip any. pointsMade is above 0 whenever the list holds a
    // point.
    if (elapsedMs >= timeBudgetMs / static_cast<float>(pointsMade)) {
        currentPoint = points.front();
        points.erase(points.begin());
        elapsedMs = 0;
    }
    elapsedMs += dt * 1000.f;
    if (flyingNode) flyingNode->setPosition(currentPoint);
    if (points.empty()) flyToTarget();
}

void NodeFlyFlowPanMove::flyToTarget() {
    engine::RefPtr<engine::Node> node = flyingNode;
    // The member is emptied before the actions start, so a repeated call finds no node and does
    // nothing; the local reference keeps the node alive meanwhile.
    flyingNode = nullptr;
    if (!node) return;
    // Needed for an arc of one point, where update has not placed the node.
    node->setPosition(currentPoint);
    engine::Ref* cbTarget = callbackTarget.get();
    engine::SEL_CallFuncN cb = callback;
    callbackTarget = nullptr;
    std::vector<engine::FiniteTimeAction*> steps{
        engine::MoveTo::create(finalTime, target),
        engine::CallFuncN::create([](engine::Node* n) { n->setOpacity(0); }),
    };
    // The action keeps the callback's target alive until it runs.
    if (cbTarget && cb) steps.push_back(engine::CallFuncN::create(cbTarget, cb));
    node->runAction(engine::Sequence::create(steps));
}

void NodeFlyFlowPanMove::callBackFly(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}
