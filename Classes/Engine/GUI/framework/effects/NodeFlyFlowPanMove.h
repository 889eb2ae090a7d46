#pragma once
// Flies a node along an arc of points (500 ms for the whole arc, an equal share per point) and
// then to a target, where it turns transparent and the completion callback gets it.
#include "engine/nodes/Node.h"

#include <vector>

class NodeFlyFlowPanMove : public engine::Node {
public:
    static constexpr float kArcTimeMs = 500.f;

    // Handed to the deferred release at once: add it to the scene in the same frame.
    static NodeFlyFlowPanMove* create();
    NodeFlyFlowPanMove();
    ~NodeFlyFlowPanMove() override;

    void flyFlowPanMove(engine::Node* node, const engine::Vec2& centre, float radius, int steps,
                        const engine::Vec2& target, float scaleX, float scaleY, float startAngle, float sweep,
                        float timeMs, bool clockwise, engine::Ref* callbackTarget, engine::SEL_CallFuncN callback);
    // Angles in degrees; `extra` is not read.
    void flyFlowPan(engine::Node* node, const engine::Vec2& centre, float radius, int steps, float scaleX, float scaleY,
                    float startAngle, float sweep, float extra, bool clockwise);
    void update(float dt) override;
    // Removes the node from its parent.
    void callBackFly(engine::Node* node);

    const std::vector<engine::Vec2>& getPoints() const { return points; }
    const engine::Vec2& getCurrentPoint() const { return currentPoint; }
    int getPointsMade() const { return pointsMade; }
    engine::Node* getFlyingNode() const { return flyingNode.get(); }

    std::string typeName() const override { return "NodeFlyFlowPanMove"; }

protected:
    void flyToTarget();

    // Held while flying, so a node whose parent goes first is never a freed one.
    engine::RefPtr<engine::Node> flyingNode;
    std::vector<engine::Vec2> points;
    float timeBudgetMs = kArcTimeMs;
    float elapsedMs = 0;
    int pointsMade = 0;
    engine::Vec2 currentPoint;
    engine::Vec2 target;
    float finalTime = 0;
    engine::RefPtr<engine::Ref> callbackTarget;
    engine::SEL_CallFuncN callback = nullptr;
};
