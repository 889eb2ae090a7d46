/*
 * Declares the reader for layouts whose pictures are plain texts. It overrides the widget classes
 * that the base leaves abstract, while image views, labels, text fields, layouts and scroll views
 * keep the base readers; loadPicture lets shared code ask for a picture without knowing the
 * format. The class readers are virtual, so a subclass can change one widget class without
 * touching how the tree is built.
 */
#pragma once
// Property readers of the older layout format (integer version below 250): pictures are texts
// with the flag "useMergedTexture" for sprite frames.
#include "Engine/GUI/WidgetPropertiesReader.h"

namespace CustomExt {

class WidgetPropertiesReader0250 : public WidgetPropertiesReader {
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

protected:
    // Uses key as it stands; the current format's version appends "Data" to it.
    void loadPicture(JsonDictionary* options, const char* key,
                     const std::function<void(const std::string&, TextureResType)>& load) override;
};

} // namespace CustomExt
