#pragma once
// Property readers of the older layout format (integer version below 250): pictures are texts
// with the flag "useMergedTexture" for sprite frames.
#include "Engine/GUI/WidgetPropertiesReader.h"

namespace CustomExt {

class WidgetPropertiesReader0250 : public WidgetPropertiesReader {
public:
    UIWidget* createWidget(JsonDictionary* dictionary, const char* fullPath, const char* fileName) override;
    UIWidget* widgetFromJsonDictionary(JsonDictionary* dictionary) override;

    virtual void setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setColorPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLabelFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLabelBMFontFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLoadingBarFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForSliderFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForTextFieldFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);

protected:
    // A widget of the widget set for a class name of this format with its reader, or nullptr.
    UIWidget* makePlainWidget(const std::string& classname, JsonDictionary* options);
};

} // namespace CustomExt
