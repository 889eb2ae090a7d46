// A scroll view shows its content only through its window when it clips.
#include "engine/nodes/ScrollView.h"
#include "engine/render/Painter.h"

namespace engine {

void ScrollView::paintTree(Painter& painter) {
    if (!visible_ || !clippingToBounds_) {
        Node::paintTree(painter);
        return;
    }
    // The window in this view's own space; the box stays in target pixels once pushed.
    painter.pushTransform(nodeToParentTransform(), vertexZ_);
    painter.pushClip(Rect(0, 0, viewSize_.width, viewSize_.height));
    painter.popTransform();
    Node::paintTree(painter);
    painter.popClip();
}

} // namespace engine
