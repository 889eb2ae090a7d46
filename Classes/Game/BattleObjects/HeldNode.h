#pragma once
// A display node an object holds a reference to, taken off its parent and let go.

namespace held_node {

template <class T> void drop(T*& node) {
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

} // namespace held_node
