#pragma once
// A layout widget that carries one game node (a button, a picture or the game's scroll view) in
// its render node; screens find the widget by name and use hostedNode directly.
#include "widgets/UILayout.h"

class ORVOGUIObject : public CustomExt::UILayout {
public:
    static ORVOGUIObject* create();
    ~ORVOGUIObject() override;

    // Keeps a reference; adds nothing anywhere (the reader places the node).
    void setHostedNode(engine::Node* node);
    // The hosted node or nothing. Set through setHostedNode.
    engine::Node* hostedNode = nullptr;

    void setVisible(bool visible) override;
    // Looks in the hosted scroll view's widget layer first.
    CustomExt::UIWidget* getChildByName(const std::string& name) override;

    std::string typeName() const override { return "ORVOGUIObject"; }
};
