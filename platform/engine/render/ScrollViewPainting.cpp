// A scroll view shows its content only through its window when it clips.
#include "engine/nodes/ScrollView.h"
#include "engine/render/Painter.h"

namespace engine {

void ScrollView::paintTree(Painter& painter) {
    if (!visible_ || !clippingToBounds_) {
        Node::paintTree(painter);
        return;
    }
    // The window in this view's own space.
    painter.pushClip(nodeToParentTransform(), Rect(0, 0, viewSize_.width, viewSize_.height));
    Node::paintTree(painter);
    painter.popClip();
}

} // namespace engine
