/*
 * Builds widgets from the nodes of a current-format layout and fills in their options.
 * widgetFromJsonDictionary makes the plain widget, readOptions sends its options to the reader for
 * the class name, and the children are attached before a layout arranges them. Pictures come as
 * records with a resource type and a path, so each picture of a widget chooses for itself between
 * a file and a sprite frame. Class readers apply the common options first and the colours last,
 * even when the widget is not of the expected class.
 */
#include "Engine/GUI/WidgetPropertiesReader0300.h"

#include "Engine/GUI/LayoutOptions.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/Log.h"
#include "widgets/UIButton.h"
#include "widgets/UICheckBox.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILayout.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UISlider.h"
#include "widgets/UITextField.h"

namespace CustomExt {

using namespace layout_options;

// The true makes the shared builder skip the event sheet, which the older format's reader does
// not.
UIWidget* WidgetPropertiesReader0300::createWidget(JsonDictionary* dictionary, const char* fullPath,
                                                   const char* fileName) {
    return buildFromDocument(dictionary, fullPath, fileName, true);
}

// Handles the two class names only this format has and leaves the rest to the base. The base
// method is not virtual, so this one hides it: a call made through the base type does not come
// here. ListView and PageView go to virtual methods with empty bodies in this class, so a subclass
// decides what is read for them.
void WidgetPropertiesReader0300::readOptions(const std::string& classname, UIWidget* widget, JsonDictionary* options) {
    if (!widget) return;
    if (classname == "ListView")
        setPropsForListViewFromJsonDictionary(widget, options);
    else if (classname == "PageView")
        setPropsForPageViewFromJsonDictionary(widget, options);
    else
        WidgetPropertiesReader::readOptions(classname, widget, options);
}

// The widget set's own builder: plain widgets only (the game builds hosts instead).
UIWidget* WidgetPropertiesReader0300::widgetFromJsonDictionary(JsonDictionary* data) {
    std::string classname = text(data, "classname");
    JsonDictionary* options = dh()->getSubDictionary_json(data, "options");
    UIWidget* widget = createPlainWidget(classname, true);
    readOptions(classname, widget, options);
    // Releasing before the null check frees the options on both paths, with or without a widget.
    dh()->releaseDictionary(options);
    if (!widget) return nullptr;
    readChildren(data, [widget](UIWidget* child) { widget->addChildWidget(child); });
    // The layout runs after the children are attached, because an earlier pass would not have them
    // to place. Widgets that are not layouts skip it.
    if (auto* layout = dynamic_cast<UILayout*>(widget)) layout->doLayout();
    return widget;
}

void WidgetPropertiesReader0300::setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    readCommonProps(widget, options, true);
}

void WidgetPropertiesReader0300::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* button = dynamic_cast<UIButton*>(widget);
    if (button) {
        bool scale9 = flag(options, "scale9Enable");
        button->setScale9Enabled(scale9);
        // An absent state is not cleared: for a record with an empty file path the load is not
        // called, and the button keeps the picture it had for that state. The lambda refers to the
        // local button, so it is valid only during this call.
        loadPictureRecord(options, "normalData",
                          [&](const std::string& n, TextureResType t) { button->loadTextureNormal(n, t); });
        loadPictureRecord(options, "pressedData",
                          [&](const std::string& n, TextureResType t) { button->loadTexturePressed(n, t); });
        loadPictureRecord(options, "disabledData",
                          [&](const std::string& n, TextureResType t) { button->loadTextureDisabled(n, t); });
        // The size is applied only when scale-nine is on and both scale9Width and scale9Height are
        // present; with just one of them the button keeps the size it has from the common options
        // and its pictures.
        if (scale9) {
            button->setCapInsets(capInsets(options));
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                button->setSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
        }
        button->setTitleText(text(options, "text"));
        // Font size and name are set only when given, so the button's own defaults survive. The
        // title above is set regardless, and a missing text makes it empty.
        if (has(options, "fontSize")) button->setTitleFontSize(fnum(options, "fontSize"));
        if (has(options, "fontName")) button->setTitleFontName(text(options, "fontName"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* box = dynamic_cast<UICheckBox*>(widget)) {
        // Five separate loads, each with its own type, let a box take its background from a file
        // and its cross from a sprite frame. The older format has one type for all five.
        loadPictureRecord(options, "backGroundBoxData",
                          [&](const std::string& n, TextureResType t) { box->loadTextureBackGround(n, t); });
        loadPictureRecord(options, "backGroundBoxSelectedData",
                          [&](const std::string& n, TextureResType t) { box->loadTextureBackGroundSelected(n, t); });
        loadPictureRecord(options, "frontCrossData",
                          [&](const std::string& n, TextureResType t) { box->loadTextureFrontCross(n, t); });
        loadPictureRecord(options, "backGroundBoxDisabledData",
                          [&](const std::string& n, TextureResType t) { box->loadTextureBackGroundDisabled(n, t); });
        loadPictureRecord(options, "frontCrossDisabledData",
                          [&](const std::string& n, TextureResType t) { box->loadTextureFrontCrossDisabled(n, t); });
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* atlas = dynamic_cast<UILabelAtlas*>(widget);
    // The five keys must be present before anything is applied. charMapFile serves only as a
    // presence test here; the path itself comes from the charMapFileData record.
    if (atlas && has(options, "stringValue") && has(options, "charMapFile") && has(options, "itemWidth") &&
        has(options, "itemHeight") && has(options, "startCharMap")) {
        JsonDictionary* record = dh()->getSubDictionary_json(options, "charMapFileData");
        int type = num(record, "resourceType");
        // The record is tested together with the type, so a missing record sets nothing whatever
        // number was read for it. A sprite frame is refused with a log line, since the atlas is
        // set up from a file under filePath.
        if (record && type == UI_TEX_TYPE_LOCAL) {
            atlas->setProperty(text(options, "stringValue"), filePath + text(record, "path"), num(options, "itemWidth"),
                               num(options, "itemHeight"), text(options, "startCharMap"));
        } else if (record && type == UI_TEX_TYPE_PLIST) {
            engine::log("Wrong res type of LabelAtlas!");
        }
        dh()->releaseDictionary(record);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForLabelBMFontFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* label = dynamic_cast<UILabelBMFont*>(widget)) {
        JsonDictionary* record = dh()->getSubDictionary_json(options, "fileNameData");
        int type = num(record, "resourceType");
        std::string path = text(record, "path");
        // The font changes only for a local file with a path; in the other cases the label keeps
        // the font it had. The text further down is set either way.
        if (record && type == UI_TEX_TYPE_LOCAL && !path.empty()) {
            std::string file = filePath + path;
            // The language prefix goes in front of the file name, not of the whole path. With
            // "ui/" and "fonts/main.fnt" and a prefix "xx_", the last slash is at 8, the insertion
            // at 9, and the result is "ui/fonts/xx_main.fnt". Without a slash the prefix goes to
            // the very start. The prefixed font file has to exist for each language that has a
            // prefix.
            size_t slash = file.rfind('/');
            size_t at = slash == std::string::npos ? 0 : slash + 1;
            file.insert(at, LanguageManager::getInstance()->getPrefixLanguage());
            label->setFntFile(file);
        } else if (record && type == UI_TEX_TYPE_PLIST) {
            engine::log("Wrong res type of LabelAtlas!");
        }
        dh()->releaseDictionary(record);
        label->setText(text(options, "text"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForLoadingBarFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* bar = dynamic_cast<UILoadingBar*>(widget)) {
        loadPictureRecord(options, "textureData",
                          [&](const std::string& n, TextureResType t) { bar->loadTexture(n, t); });
        bool scale9 = flag(options, "scale9Enable");
        bar->setScale9Enabled(scale9);
        // Insets and the explicit size belong to scale-nine bars; a plain bar does not take its
        // size from width and height in this block.
        if (scale9) {
            bar->setCapInsets(capInsets(options));
            bar->setSize(engine::Size(fnum(options, "width"), fnum(options, "height")));
        }
        bar->setDirection(num(options, "direction"));
        bar->setPercent(num(options, "percent"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForSliderFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* slider = dynamic_cast<UISlider*>(widget)) {
        bool scale9 = flag(options, "barTextureScale9Enable");
        slider->setScale9Enabled(scale9);
        float length = fnum(options, "length");
        // The plain barFileName key decides whether the bar is read at all, although the picture
        // comes from the barFileNameData record. The ball and progress pictures do not depend on
        // it.
        if (has(options, "barFileName")) {
            loadPictureRecord(options, "barFileNameData",
                              [&](const std::string& n, TextureResType t) { slider->loadBarTexture(n, t); });
            // Only the length comes from the options. The height is the slider's content height
            // after the bar was loaded, so moving this above the load could stretch the bar to an
            // outdated height.
            if (scale9) slider->setSize(engine::Size(length, slider->getContentSize().height));
        }
        loadPictureRecord(options, "ballNormalData",
                          [&](const std::string& n, TextureResType t) { slider->loadSlidBallTextureNormal(n, t); });
        loadPictureRecord(options, "ballPressedData",
                          [&](const std::string& n, TextureResType t) { slider->loadSlidBallTexturePressed(n, t); });
        loadPictureRecord(options, "ballDisabledData",
                          [&](const std::string& n, TextureResType t) { slider->loadSlidBallTextureDisabled(n, t); });
        slider->setPercent(num(options, "percent"));
        loadPictureRecord(options, "progressBarData",
                          [&](const std::string& n, TextureResType t) { slider->loadProgressBarTexture(n, t); });
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::loadPicture(JsonDictionary* options, const char* key,
                                             const std::function<void(const std::string&, TextureResType)>& load) {
    // Shared code passes the older format's key, and "texture" becomes "textureData" here. The
    // joined string is a temporary that lives until the call returns, so loadPictureRecord may use
    // the pointer during the call but must not keep it.
    loadPictureRecord(options, (std::string(key) + "Data").c_str(), load);
}

void WidgetPropertiesReader0300::readLayoutType(UILayout* layout, JsonDictionary* options) {
    // Children are placed absolutely unless the options name another layout type; the first and
    // last types are passed along as the limits of the range.
    layout->setLayoutType(enumValue(options, "layoutType", LAYOUT_ABSOLUTE, kLastLayoutType, LAYOUT_ABSOLUTE));
}

void WidgetPropertiesReader0300::setPropsForPageViewFromJsonDictionary(UIWidget*, JsonDictionary*) {}

void WidgetPropertiesReader0300::setPropsForListViewFromJsonDictionary(UIWidget*, JsonDictionary*) {}

} // namespace CustomExt
