/*
 * Keeps widget trees as direct children of an engine layer and searches them depth first, a parent
 * before its children, so the first match in child order wins. The lookups and clear go through
 * getWidgets, which picks out the children that are widgets; other nodes on the layer are neither
 * searched nor cleared.
 */
#include "widgets/UILayer.h"

namespace CustomExt {
namespace {
UIWidget* findByTag(UIWidget* root, int tag) {
    if (root->getTag() == tag) return root;
    for (UIWidget* w : root->getChildWidgets())
        if (UIWidget* found = findByTag(w, tag)) return found;
    return nullptr;
}
} // namespace

UILayer* UILayer::create() {
    auto* l = new UILayer();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool UILayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UILayer::addWidget(UIWidget* widget) {
    // A widget that already has a parent is left where it is; it must be removed there before it
    // can be added here.
    if (!widget || widget->getParent()) return;
    addChild(widget, widget->getZOrder());
}

void UILayer::removeWidget(UIWidget* widget) {
    if (widget && widget->getParent() == this) removeChild(widget, true);
}

std::vector<UIWidget*> UILayer::getWidgets() const {
    std::vector<UIWidget*> out;
    for (engine::Node* c : children_)
        if (auto* w = dynamic_cast<UIWidget*>(c)) out.push_back(w);
    return out;
}

UIWidget* UILayer::getWidgetByName(const std::string& name) const {
    for (UIWidget* w : getWidgets()) {
        if (w->getName() == name) return w;
        if (UIWidget* found = w->getChildByName(name)) return found;
    }
    return nullptr;
}

UIWidget* UILayer::getWidgetByTag(int tag) const {
    for (UIWidget* w : getWidgets())
        if (UIWidget* found = findByTag(w, tag)) return found;
    return nullptr;
}

void UILayer::clear() {
    // getWidgets returns a separate vector, so removing children doesn't disturb this loop.
    for (UIWidget* w : getWidgets()) removeChild(w, true);
}

} // namespace CustomExt
