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
    void setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForLabelBMFontFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForLoadingBarFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    void setPropsForSliderFromJsonDictionary(UIWidget* widget, JsonDictionary* options) override;
    virtual void setPropsForPageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForListViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);

protected:
    // The shared classes' readers plus the list and page views of this format.
    void readOptions(const std::string& classname, UIWidget* widget, JsonDictionary* options);
    void loadPicture(JsonDictionary* options, const char* key,
                     const std::function<void(const std::string&, TextureResType)>& load) override;
    void readLayoutType(UILayout* layout, JsonDictionary* options) override;
};

} // namespace CustomExt
