#pragma once
// Property readers of the current layout format (integer version 250 and above): pictures are
// records of a resource type and a path.
#include "Engine/GUI/WidgetPropertiesReader.h"

namespace CustomExt {

class WidgetPropertiesReader0300 : public WidgetPropertiesReader {
public:
    UIWidget* createWidget(JsonDictionary* dictionary, const char* fullPath, const char* fileName) override;
    UIWidget* widgetFromJsonDictionary(JsonDictionary* dictionary) override;

    void setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForLabelBMFontFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForLoadingBarFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForSliderFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    virtual void setPropsForPageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForListViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);

protected:
    // The shared classes' readers plus the list and page views of this format.
    void readOptions(const std::string& classname, UIWidget* widget, JsonDictionary* options);
    // The layout reader with the clipping flag read or left alone.
    void readLayoutProps(UIWidget* widget, JsonDictionary* options, bool readClipping);
};

} // namespace CustomExt
