#pragma once
// The game's reader of the older layout format: buttons become button hosts made from a sprite
// frame; everything else is the widget set's own.
#include "Engine/GUI/WidgetPropertiesReader0250.h"

class ORVOWidgetReader0250 : public CustomExt::WidgetPropertiesReader0250 {
public:
    CustomExt::UIWidget* widgetFromJsonDictionary(CustomExt::JsonDictionary* dictionary) override;
    void setPropsForButtonFromJsonDictionary(CustomExt::UIWidget* widget, CustomExt::JsonDictionary* options) override;
};
