/*
 * Holds one reference to the hosted node until it is replaced or the host dies, and extends
 * visibility and name lookup to it.
 */
#include "Engine/GUI/ORVOGUIObject.h"

#include "Engine/GUI/ORVOGUIScollView.h"

ORVOGUIObject* ORVOGUIObject::create() {
    auto* w = new ORVOGUIObject();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

ORVOGUIObject::~ORVOGUIObject() {
    if (hostedNode) hostedNode->release();
}

void ORVOGUIObject::setHostedNode(engine::Node* node) {
    // Retaining before releasing keeps the node alive when the same one is set again.
    if (node) node->retain();
    if (hostedNode) hostedNode->release();
    hostedNode = node;
}

void ORVOGUIObject::setVisible(bool visible) {
    CustomExt::UILayout::setVisible(visible);
    // The reader may have moved the node out of this widget's render node, so hiding the widget
    // alone might not hide it.
    if (hostedNode) hostedNode->setVisible(visible);
}

CustomExt::UIWidget* ORVOGUIObject::getChildByName(const std::string& name) {
    if (auto* view = dynamic_cast<ORVOGUIScollView*>(hostedNode)) {
        if (CustomExt::UIWidget* found = view->getWidgetLayer()->getWidgetByName(name)) return found;
    }
    return CustomExt::UILayout::getChildByName(name);
}
