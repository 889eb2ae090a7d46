#pragma once
// Property readers of the current layout format (integer version 250 and above): pictures are
// records of a resource type and a path.
#include "Engine/GUI/WidgetPropertiesReader.h"

namespace CustomExt {

class WidgetPropertiesReader0300 : public WidgetPropertiesReader {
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
    virtual void setPropsForPageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForListViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);

protected:
    // The reader of the class name's options (through the operations above, so that overrides
    // apply); nothing for a name of no class or no widget.
    void readOptions(const std::string& classname, UIWidget* widget, JsonDictionary* options);
    // The layout reader with the clipping flag read or left alone.
    void readLayoutProps(UIWidget* widget, JsonDictionary* options, bool readClipping);
};

} // namespace CustomExt
