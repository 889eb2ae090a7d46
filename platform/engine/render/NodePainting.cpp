// The painting walk over the scene graph (Node::paintTree) and what every node shares of it.
#include "engine/draw/DrawPrimitives.h"
#include "engine/nodes/Node.h"
#include "engine/render/Painter.h"

namespace engine {

void Node::paint(Painter&) {}

void Node::paintTree(Painter& painter) {
    if (!visible_) return;
    painter.pushTransform(nodeToParentTransform(), vertexZ_);
    size_t i = 0;
    // By index, as visit does: a paint must not leave the loop on a stale iterator.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->paintTree(painter);
    paint(painter);
    if (drawn_ && drawn_->pass == DrawPrimitives::currentPass()) {
        for (const DrawnPrimitive& p : drawn_->primitives) {
            switch (p.kind) {
            case DrawnPrimitive::Kind::Point:
                for (const Vec2& at : p.points) painter.drawPoint(at, p.pointSize, p.color);
                break;
            case DrawnPrimitive::Kind::Line:
            case DrawnPrimitive::Kind::Poly:
                for (size_t k = 1; k < p.points.size(); ++k)
                    painter.drawLine(p.points[k - 1], p.points[k], p.lineWidth, p.color);
                if (p.closed && p.points.size() > 2)
                    painter.drawLine(p.points.back(), p.points.front(), p.lineWidth, p.color);
                break;
            }
        }
    }
    for (; i < children_.size(); ++i) children_[i]->paintTree(painter);
    painter.popTransform();
}

} // namespace engine
