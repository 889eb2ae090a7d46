#pragma once
// The widget layer: an engine layer that holds widget trees and finds widgets by name.
#include "engine/nodes/Layer.h"
#include "widgets/UIWidget.h"

namespace CustomExt {

class UILayer : public engine::Layer {
public:
    static UILayer* create();
    bool init() override;
    void addWidget(UIWidget* widget);
    void removeWidget(UIWidget* widget);
    // Every widget tree of the layer, depth first in child order.
    UIWidget* getWidgetByName(const std::string& name) const;
    UIWidget* getWidgetByTag(int tag) const;
    std::vector<UIWidget*> getWidgets() const;
    void clear();
    std::string typeName() const override { return "UILayer"; }
};

} // namespace CustomExt
