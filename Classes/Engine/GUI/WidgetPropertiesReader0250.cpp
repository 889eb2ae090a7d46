/*
 * Builds widgets from the nodes of an older-format layout and fills in their options.
 * widgetFromJsonDictionary makes the plain widget, passes its options to the shared readOptions,
 * which picks a reader by class name, and then attaches the children. Each class reader runs the
 * common options, then its own part behind a cast, then the colours. Pictures are plain texts, and
 * one useMergedTexture flag decides for the whole widget whether they name sprite frames or files
 * under filePath.
 */
#include "Engine/GUI/WidgetPropertiesReader0250.h"

#include "Engine/GUI/LayoutOptions.h"
#include "engine/base/Log.h"
#include "widgets/UIButton.h"
#include "widgets/UICheckBox.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UISlider.h"
#include "widgets/UITextField.h"

namespace CustomExt {

using namespace layout_options;

// The false tells the shared builder not to skip the event sheet; the current format's reader
// passes true.
UIWidget* WidgetPropertiesReader0250::createWidget(JsonDictionary* dictionary, const char* fullPath,
                                                   const char* fileName) {
    return buildFromDocument(dictionary, fullPath, fileName, false);
}

UIWidget* WidgetPropertiesReader0250::widgetFromJsonDictionary(JsonDictionary* data) {
    std::string classname = text(data, "classname");
    JsonDictionary* options = dh()->getSubDictionary_json(data, "options");
    UIWidget* widget = createPlainWidget(classname, false);
    readOptions(classname, widget, options);
    // The options are released once read, before the children are built, and also when no widget
    // came out, so nothing may hold on to them past this point.
    dh()->releaseDictionary(options);
    if (widget) readChildren(data, [widget](UIWidget* child) { widget->addChildWidget(child); });
    return widget;
}

void WidgetPropertiesReader0250::setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    readCommonProps(widget, options, false);
}

// A widget that is not a UIButton still gets its common and colour options; the cast skips just
// the button part. The other class readers below work the same way.
void WidgetPropertiesReader0250::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* button = dynamic_cast<UIButton*>(widget)) {
        bool scale9 = flag(options, "scale9Enable");
        button->setScale9Enabled(scale9);
        loadMergedPicture(options, "normal",
                          [&](const std::string& n, TextureResType t) { button->loadTextureNormal(n, t); });
        loadMergedPicture(options, "pressed",
                          [&](const std::string& n, TextureResType t) { button->loadTexturePressed(n, t); });
        loadMergedPicture(options, "disabled",
                          [&](const std::string& n, TextureResType t) { button->loadTextureDisabled(n, t); });
        // Cap insets are read only for a scale-nine button, so they have no effect while
        // scale9Enable is off.
        if (scale9) button->setCapInsets(capInsets(options));
        button->setTitleText(text(options, "text"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* box = dynamic_cast<UICheckBox*>(widget)) {
        bool merged = flag(options, "useMergedTexture");
        // The condition groups as (merged or empty) before the choice. With filePath "ui/" the
        // text "box.png" becomes "ui/box.png" as a local file and stays "box.png" when merged; an
        // empty name stays empty instead of turning into the bare folder.
        auto name = [&](const char* key) {
            std::string n = text(options, key);
            return merged || n.empty() ? n : filePath + n;
        };
        // The five pictures go in with one call and share one type, so a check box of this format
        // cannot mix files and sprite frames.
        box->loadTextures(name("backGroundBox"), name("backGroundBoxSelected"), name("frontCross"),
                          name("backGroundBoxDisabled"), name("frontCrossDisabled"),
                          merged ? UI_TEX_TYPE_PLIST : UI_TEX_TYPE_LOCAL);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* atlas = dynamic_cast<UILabelAtlas*>(widget);
    // setProperty takes its five values together, so one missing key or an empty file name means
    // that none is applied. The atlas is a file under filePath; useMergedTexture is not consulted
    // here.
    if (atlas && has(options, "stringValue") && has(options, "charMapFile") && has(options, "itemWidth") &&
        has(options, "itemHeight") && has(options, "startCharMap") && !text(options, "charMapFile").empty()) {
        atlas->setProperty(text(options, "stringValue"), filePath + text(options, "charMapFile"),
                           num(options, "itemWidth"), num(options, "itemHeight"), text(options, "startCharMap"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForLabelBMFontFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* label = dynamic_cast<UILabelBMFont*>(widget)) {
        label->setFntFile(filePath + text(options, "fileName"));
        label->setText(text(options, "text"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForLoadingBarFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* bar = dynamic_cast<UILoadingBar*>(widget)) {
        loadMergedPicture(options, "texture", [&](const std::string& n, TextureResType t) { bar->loadTexture(n, t); });
        bar->setDirection(num(options, "direction"));
        bar->setPercent(num(options, "percent"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForSliderFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* slider = dynamic_cast<UISlider*>(widget)) {
        bool scale9 = flag(options, "barTextureScale9Enable");
        slider->setScale9Enabled(scale9);
        float length = fnum(options, "length");
        bool merged = flag(options, "useMergedTexture");
        TextureResType type = merged ? UI_TEX_TYPE_PLIST : UI_TEX_TYPE_LOCAL;
        auto name = [&](const char* key) {
            std::string n = text(options, key);
            return merged || n.empty() ? n : filePath + n;
        };
        // Without barFileName the bar picture and the scale-nine size are both left alone, while
        // the ball and progress pictures are passed on in either case, empty names included.
        if (has(options, "barFileName")) {
            slider->loadBarTexture(name("barFileName"), type);
            // The bar is loaded first because the height is the slider's content height at this
            // moment: a length of 200 and a content height of 14 give 200 x 14.
            if (scale9) slider->setSize(engine::Size(length, slider->getContentSize().height));
        }
        slider->loadSlidBallTextures(name("ballNormal"), name("ballPressed"), name("ballDisabled"), type);
        slider->loadProgressBarTexture(name("progressBarFileName"), type);
        slider->setPercent(num(options, "percent"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::loadPicture(JsonDictionary* options, const char* key,
                                             const std::function<void(const std::string&, TextureResType)>& load) {
    loadMergedPicture(options, key, load);
}

} // namespace CustomExt
