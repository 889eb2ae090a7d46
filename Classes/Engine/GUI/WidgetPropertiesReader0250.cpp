#include "Engine/GUI/WidgetPropertiesReader0250.h"

#include "engine/Log.h"
#include "widgets/DictionaryHelper.h"
#include "widgets/UIButton.h"
#include "widgets/UICheckBox.h"
#include "widgets/UIImageView.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISlider.h"
#include "widgets/UITextField.h"

namespace CustomExt {
namespace {
DictionaryHelper* dh() { return DictionaryHelper::shareHelper(); }
bool has(JsonDictionary* o, const char* key) { return dh()->checkObjectExist_json(o, key); }
int num(JsonDictionary* o, const char* key, int def = 0) { return dh()->getIntValue_json(o, key, def); }
float fnum(JsonDictionary* o, const char* key, float def = 0.f) { return dh()->getFloatValue_json(o, key, def); }
bool flag(JsonDictionary* o, const char* key) { return dh()->getBooleanValue_json(o, key); }
uint8_t byte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
engine::Rect capInsets(JsonDictionary* o) {
    return engine::Rect(fnum(o, "capInsetsX"), fnum(o, "capInsetsY"), fnum(o, "capInsetsWidth"),
                        fnum(o, "capInsetsHeight"));
}
} // namespace

UIWidget* WidgetPropertiesReader0250::createWidget(JsonDictionary* dictionary, const char* fullPath,
                                                   const char* fileName) {
    return buildFromDocument(dictionary, fullPath, fileName, false);
}

UIWidget* WidgetPropertiesReader0250::makePlainWidget(const std::string& classname, JsonDictionary* options) {
    UIWidget* widget = nullptr;
    if (classname == "Button" || classname == "TextButton") {
        widget = UIButton::create();
        setPropsForButtonFromJsonDictionary(widget, options);
    } else if (classname == "CheckBox") {
        widget = UICheckBox::create();
        setPropsForCheckBoxFromJsonDictionary(widget, options);
    } else if (classname == "Label" || classname == "TextArea") {
        widget = UILabel::create();
        setPropsForLabelFromJsonDictionary(widget, options);
    } else if (classname == "LabelAtlas") {
        widget = UILabelAtlas::create();
        setPropsForLabelAtlasFromJsonDictionary(widget, options);
    } else if (classname == "LoadingBar") {
        widget = UILoadingBar::create();
        setPropsForLoadingBarFromJsonDictionary(widget, options);
    } else if (classname == "ScrollView" || classname == "DragPanel") {
        widget = UIScrollView::create();
        setPropsForScrollViewFromJsonDictionary(widget, options);
    } else if (classname == "TextField") {
        widget = UITextField::create();
        setPropsForTextFieldFromJsonDictionary(widget, options);
    } else if (classname == "ImageView") {
        widget = UIImageView::create();
        setPropsForImageViewFromJsonDictionary(widget, options);
    } else if (classname == "Panel") {
        widget = UILayout::create();
        setPropsForLayoutFromJsonDictionary(widget, options);
    } else if (classname == "Slider") {
        widget = UISlider::create();
        setPropsForSliderFromJsonDictionary(widget, options);
    } else if (classname == "LabelBMFont") {
        widget = UILabelBMFont::create();
        setPropsForLabelBMFontFromJsonDictionary(widget, options);
    }
    return widget;
}

UIWidget* WidgetPropertiesReader0250::widgetFromJsonDictionary(JsonDictionary* data) {
    const char* classname = dh()->getStringValue_json(data, "classname");
    if (!classname) return nullptr;
    JsonDictionary* options = dh()->getSubDictionary_json(data, "options");
    UIWidget* widget = makePlainWidget(classname, options);
    dh()->releaseDictionary(options);
    if (!widget) return nullptr;
    int count = dh()->getArrayCount_json(data, "children");
    for (int i = 0; i < count; ++i) {
        JsonDictionary* child = dh()->getDictionaryFromArray_json(data, "children", i);
        if (UIWidget* w = child ? widgetFromJsonDictionary(child) : nullptr) widget->addChildWidget(w);
        dh()->releaseDictionary(child);
    }
    return widget;
}

void WidgetPropertiesReader0250::setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    if (has(options, "ignoreSize")) widget->ignoreContentAdaptWithSize(flag(options, "ignoreSize"));
    widget->setSize(engine::Size(fnum(options, "width"), fnum(options, "height")));
    widget->setTag(num(options, "tag"));
    widget->setActionTag(num(options, "actiontag"));
    widget->setTouchEnabled(flag(options, "touchAble"));
    const char* name = dh()->getStringValue_json(options, "name");
    widget->setName(name ? name : "default");
    widget->setPosition(engine::Vec2(fnum(options, "x"), fnum(options, "y")));
    if (has(options, "scaleX")) widget->setScaleX(fnum(options, "scaleX"));
    if (has(options, "scaleY")) widget->setScaleY(fnum(options, "scaleY"));
    if (has(options, "rotation")) widget->setRotation(fnum(options, "rotation"));
    if (has(options, "visible")) widget->setVisible(flag(options, "visible"));
    widget->setZOrder(num(options, "ZOrder"));
}

void WidgetPropertiesReader0250::setColorPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    if (has(options, "opacity")) widget->setOpacity(byte(num(options, "opacity")));
    widget->setColor(engine::Color3B(byte(num(options, "colorR", 255)), byte(num(options, "colorG", 255)),
                                     byte(num(options, "colorB", 255))));
    float defaultAnchor = widget->isContainer() ? 0.f : 0.5f;
    widget->setAnchorPoint(engine::Vec2(fnum(options, "anchorPointX", defaultAnchor),
                                        fnum(options, "anchorPointY", defaultAnchor)));
    widget->setFlipX(flag(options, "flipX"));
    widget->setFlipY(flag(options, "flipY"));
}

void WidgetPropertiesReader0250::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* button = dynamic_cast<UIButton*>(widget)) {
        bool scale9 = flag(options, "scale9Enable");
        button->setScale9Enabled(scale9);
        loadMergedPicture(options, "normal", [&](const std::string& n, TextureResType t) { button->loadTextureNormal(n, t); });
        loadMergedPicture(options, "pressed", [&](const std::string& n, TextureResType t) { button->loadTexturePressed(n, t); });
        loadMergedPicture(options, "disabled", [&](const std::string& n, TextureResType t) { button->loadTextureDisabled(n, t); });
        if (scale9) button->setCapInsets(capInsets(options));
        button->setTitleText(text(options, "text"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* box = dynamic_cast<UICheckBox*>(widget)) {
        bool merged = flag(options, "useMergedTexture");
        auto name = [&](const char* key) {
            std::string n = text(options, key);
            return merged || n.empty() ? n : filePath + n;
        };
        box->loadTextures(name("backGroundBox"), name("backGroundBoxSelected"), name("frontCross"),
                          name("backGroundBoxDisabled"), name("frontCrossDisabled"),
                          merged ? UI_TEX_TYPE_PLIST : UI_TEX_TYPE_LOCAL);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* image = dynamic_cast<UIImageView*>(widget)) {
        bool scale9 = has(options, "scale9Enable") && flag(options, "scale9Enable");
        image->setScale9Enabled(scale9);
        loadMergedPicture(options, "fileName", [&](const std::string& n, TextureResType t) { image->loadTexture(n, t); });
        if (scale9) {
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                image->setSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
            image->setCapInsets(capInsets(options));
        }
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForLabelFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* label = dynamic_cast<UILabel*>(widget)) {
        label->setTouchScaleChangeEnabled(flag(options, "touchScaleEnable"));
        label->setText(text(options, "text"));
        if (has(options, "fontSize")) label->setFontSize(num(options, "fontSize"));
        if (has(options, "fontName")) label->setFontName(text(options, "fontName"));
        if (has(options, "areaWidth") && has(options, "areaHeight"))
            label->setTextAreaSize(engine::Size(fnum(options, "areaWidth"), fnum(options, "areaHeight")));
        if (has(options, "hAlignment")) label->setTextHorizontalAlignment(num(options, "hAlignment"));
        if (has(options, "vAlignment")) label->setTextVerticalAlignment(num(options, "vAlignment"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* atlas = dynamic_cast<UILabelAtlas*>(widget);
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
        if (has(options, "barFileName")) {
            slider->loadBarTexture(name("barFileName"), type);
            if (scale9) slider->setSize(engine::Size(length, slider->getContentSize().height));
        }
        slider->loadSlidBallTextures(name("ballNormal"), name("ballPressed"), name("ballDisabled"), type);
        slider->loadProgressBarTexture(name("progressBarFileName"), type);
        slider->setPercent(num(options, "percent"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForTextFieldFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* field = dynamic_cast<UITextField*>(widget)) {
        if (has(options, "placeHolder")) field->setPlaceHolder(text(options, "placeHolder"));
        field->setText(text(options, "text"));
        if (has(options, "fontSize")) field->setFontSize(num(options, "fontSize"));
        if (has(options, "fontName")) field->setFontName(text(options, "fontName"));
        if (has(options, "touchSizeWidth") && has(options, "touchSizeHeight"))
            field->setTouchSize(engine::Size(fnum(options, "touchSizeWidth"), fnum(options, "touchSizeHeight")));
        bool maxLength = flag(options, "maxLengthEnable");
        field->setMaxLengthEnabled(maxLength);
        if (maxLength) field->setMaxLength(num(options, "maxLength"));
        bool password = flag(options, "passwordEnable");
        field->setPasswordEnabled(password);
        if (password) field->setPasswordStyleText(text(options, "passwordStyleText"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* layout = dynamic_cast<UILayout*>(widget)) {
        // Scroll views (list views among them) keep their own clipping.
        if (!dynamic_cast<UIScrollView*>(widget)) layout->setClippingEnabled(flag(options, "clipAble"));
        bool scale9 = flag(options, "backGroundScale9Enable");
        layout->setBackGroundImageScale9Enabled(scale9);
        engine::Color3B single(byte(num(options, "bgColorR")), byte(num(options, "bgColorG")), byte(num(options, "bgColorB")));
        engine::Color3B start(byte(num(options, "bgStartColorR")), byte(num(options, "bgStartColorG")),
                              byte(num(options, "bgStartColorB")));
        engine::Color3B end(byte(num(options, "bgEndColorR")), byte(num(options, "bgEndColorG")),
                            byte(num(options, "bgEndColorB")));
        layout->setBackGroundColorVector(engine::Vec2(fnum(options, "vectorX"), fnum(options, "vectorY")));
        layout->setBackGroundColorType(static_cast<LayoutBackGroundColorType>(num(options, "colorType")));
        layout->setBackGroundColor(start, end);
        layout->setBackGroundColor(single);
        layout->setBackGroundColorOpacity(num(options, "bgColorOpacity"));
        loadMergedPicture(options, "backGroundImage", [&](const std::string& n, TextureResType t) { layout->setBackGroundImage(n, t); });
        if (scale9) layout->setBackGroundImageCapInsets(capInsets(options));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0250::setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForLayoutFromJsonDictionary(widget, options);
    if (auto* view = dynamic_cast<UIScrollView*>(widget)) {
        view->setInnerContainerSize(engine::Size(fnum(options, "innerWidth"), fnum(options, "innerHeight")));
        view->setDirection(num(options, "direction"));
        view->setBounceEnabled(flag(options, "bounceEnable"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

} // namespace CustomExt
