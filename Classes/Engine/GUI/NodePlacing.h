#pragma once
// Putting a node under a parent at a depth, from wherever it stands now (kept alive on the way).
#include "engine/nodes/Node.h"

namespace fr {

inline void putUnder(engine::Node* parent, engine::Node* node, int zOrder) {
    if (!node || !parent) return;
    if (node->getParent() == parent) {
        parent->reorderChild(node, zOrder);
        return;
    }
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, zOrder);
    node->release();
}

} // namespace fr
