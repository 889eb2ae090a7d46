#pragma once
// The game's reader of the current layout format: buttons, image views and scroll views become
// hosts of game nodes, nested hosts pass their nodes to the parent's node, and bitmap-font labels
// named with the prefix "L" take their text from the localisation table.
#include "Engine/GUI/WidgetPropertiesReader0300.h"

class ORVOWidgetReader0300 : public CustomExt::WidgetPropertiesReader0300 {
public:
    CustomExt::UIWidget* widgetFromJsonDictionary(CustomExt::JsonDictionary* dictionary) override;
    void setPropsForButtonFromJsonDictionary(CustomExt::UIWidget* widget, CustomExt::JsonDictionary* options) override;
    void setPropsForImageViewFromJsonDictionary(CustomExt::UIWidget* widget,
                                                CustomExt::JsonDictionary* options) override;
    void setPropsForLayoutFromJsonDictionary(CustomExt::UIWidget* widget, CustomExt::JsonDictionary* options) override;
    void setPropsForScrollViewFromJsonDictionary(CustomExt::UIWidget* widget,
                                                 CustomExt::JsonDictionary* options) override;

private:
    void attachChild(CustomExt::UIWidget* parent, CustomExt::UIWidget* child);
};
