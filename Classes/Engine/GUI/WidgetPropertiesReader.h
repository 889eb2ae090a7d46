#pragma once
// A property reader for one layout file: builds its widget tree and reads each node's options.
#include "engine/base/Ref.h"
#include "widgets/JsonDictionary.h"
#include "widgets/UIWidget.h"

#include <functional>
#include <string>

namespace CustomExt {

class UILayout;

class WidgetPropertiesReader : public engine::Ref {
public:
    virtual UIWidget* createWidget(JsonDictionary* dictionary, const char* fullPath, const char* fileName) = 0;
    virtual UIWidget* widgetFromJsonDictionary(JsonDictionary* dictionary) = 0;

    // The option readers of the widget classes both formats know. Each reads the common options
    // first and the colour options last (through these operations, so that overrides apply).
    virtual void setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setColorPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLabelFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setPropsForLabelBMFontFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setPropsForLoadingBarFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setPropsForSliderFromJsonDictionary(UIWidget* widget, JsonDictionary* options) = 0;
    virtual void setPropsForTextFieldFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    // Scroll views (list views among them) keep their own clipping.
    virtual void setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options);
    virtual void setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options);

    const std::string& getFilePath() const { return filePath; }

protected:
    // The reader of the class name's options among the classes both formats know (through the
    // operations above, so that overrides apply); nothing for another name or no widget.
    void readOptions(const std::string& classname, UIWidget* widget, JsonDictionary* options);

    // Sheets, design size, root widget, root size (the steps both formats share).
    UIWidget* buildFromDocument(JsonDictionary* dictionary, const char* fullPath, const char* fileName,
                                bool skipEventSheet);
    // A picture both formats name alike, in this reader's format: the text of key in the older
    // one (loadMergedPicture), the record key + "Data" in the current one (loadPictureRecord).
    virtual void loadPicture(JsonDictionary* options, const char* key,
                             const std::function<void(const std::string&, TextureResType)>& load) = 0;
    // A picture record of the current format: 0 a file beside the layout, 1 a sprite frame.
    // Calls load with the picture's name and type; nothing for an empty file path or another type.
    void loadPictureRecord(JsonDictionary* options, const char* key,
                           const std::function<void(const std::string&, TextureResType)>& load);
    // A picture of the older format: the text of key, a frame name when "useMergedTexture" is set.
    void loadMergedPicture(JsonDictionary* options, const char* key,
                           const std::function<void(const std::string&, TextureResType)>& load);
    // Options' text, or "" when missing.
    static std::string text(JsonDictionary* options, const char* key);

    // The widget set's own widget for a class name (list and page views only in the current
    // format); nullptr for a name neither format knows.
    static UIWidget* createPlainWidget(const std::string& classname, bool currentFormat);
    // Builds each element of "children" in order; a child that yields no widget is skipped.
    void readChildren(JsonDictionary* node, const std::function<void(UIWidget* child)>& attach);

    // What both formats read alike. The older format has no size or position types, no
    // percentages and no layout parameter.
    static void readCommonProps(UIWidget* widget, JsonDictionary* options, bool currentFormat);
    static void readColorProps(UIWidget* widget, JsonDictionary* options);
    static void readLabelProps(UIWidget* widget, JsonDictionary* options);
    static void readTextFieldProps(UIWidget* widget, JsonDictionary* options);
    // Scale-nine flag, background colours and cap insets of a layout (not its picture).
    static void readLayoutBackground(UIWidget* widget, JsonDictionary* options);
    // Inner size, direction (cut to an integer) and bounce of the widget set's scroll view.
    static void readScrollViewProps(UIWidget* widget, JsonDictionary* options);
    // The layout reader with the clipping flag read or left alone.
    void readLayoutProps(UIWidget* widget, JsonDictionary* options, bool readClipping);
    // How a layout places its children: only the current format says; the older one leaves them
    // where they are.
    virtual void readLayoutType(UILayout*, JsonDictionary*) {}

    std::string filePath;
};

} // namespace CustomExt
