#include "Engine/GUI/WidgetPropertiesReader0300.h"

#include "Engine/Utility/LanguageManager.h"
#include "engine/Log.h"
#include "widgets/DictionaryHelper.h"
#include "widgets/LinearLayoutParameter.h"
#include "widgets/RelativeLayoutParameter.h"
#include "widgets/UIButton.h"
#include "widgets/UICheckBox.h"
#include "widgets/UIImageView.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIListView.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIPageView.h"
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

UIWidget* WidgetPropertiesReader0300::createWidget(JsonDictionary* dictionary, const char* fullPath,
                                                   const char* fileName) {
    return buildFromDocument(dictionary, fullPath, fileName, true);
}

// The widget set's own builder: plain widgets only (the game builds hosts instead).
UIWidget* WidgetPropertiesReader0300::widgetFromJsonDictionary(JsonDictionary* data) {
    std::string classname = text(data, "classname");
    JsonDictionary* options = dh()->getSubDictionary_json(data, "options");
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
    } else if (classname == "ListView") {
        widget = UIListView::create();
        setPropsForListViewFromJsonDictionary(widget, options);
    } else if (classname == "PageView") {
        widget = UIPageView::create();
        setPropsForPageViewFromJsonDictionary(widget, options);
    }
    dh()->releaseDictionary(options);
    if (!widget) return nullptr;
    int count = dh()->getArrayCount_json(data, "children");
    for (int i = 0; i < count; ++i) {
        JsonDictionary* child = dh()->getDictionaryFromArray_json(data, "children", i);
        if (UIWidget* w = child ? widgetFromJsonDictionary(child) : nullptr) widget->addChildWidget(w);
        dh()->releaseDictionary(child);
    }
    if (auto* layout = dynamic_cast<UILayout*>(widget)) layout->doLayout();
    return widget;
}

void WidgetPropertiesReader0300::setPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    if (has(options, "ignoreSize")) widget->ignoreContentAdaptWithSize(flag(options, "ignoreSize"));
    widget->setSizeType(static_cast<SizeType>(num(options, "sizeType")));
    widget->setPositionType(static_cast<PositionType>(num(options, "positionType")));
    widget->setSizePercent(engine::Vec2(fnum(options, "sizePercentX"), fnum(options, "sizePercentY")));
    widget->setPositionPercent(engine::Vec2(fnum(options, "positionPercentX"), fnum(options, "positionPercentY")));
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
    JsonDictionary* param = dh()->getSubDictionary_json(options, "layoutParameter");
    if (!param) return;
    LayoutParameter* parameter = nullptr;
    int type = num(param, "type");
    if (type == LAYOUT_PARAMETER_LINEAR) {
        LinearLayoutParameter* p = LinearLayoutParameter::create();
        p->setGravity(num(param, "gravity"));
        parameter = p;
    } else if (type == LAYOUT_PARAMETER_RELATIVE) {
        RelativeLayoutParameter* p = RelativeLayoutParameter::create();
        p->setRelativeName(text(param, "relativeName"));
        p->setRelativeToWidgetName(text(param, "relativeToName"));
        p->setAlign(num(param, "align"));
        parameter = p;
    }
    if (parameter) {
        parameter->setMargin(Margin(fnum(param, "marginLeft"), fnum(param, "marginTop"), fnum(param, "marginRight"),
                                    fnum(param, "marginDown")));
        widget->setLayoutParameter(parameter);
    }
    dh()->releaseDictionary(param);
}

void WidgetPropertiesReader0300::setColorPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    if (has(options, "opacity")) widget->setOpacity(byte(num(options, "opacity")));
    widget->setColor(engine::Color3B(byte(num(options, "colorR", 255)), byte(num(options, "colorG", 255)),
                                     byte(num(options, "colorB", 255))));
    float defaultAnchor = widget->isContainer() ? 0.f : 0.5f;
    widget->setAnchorPoint(engine::Vec2(fnum(options, "anchorPointX", defaultAnchor),
                                        fnum(options, "anchorPointY", defaultAnchor)));
    widget->setFlipX(flag(options, "flipX"));
    widget->setFlipY(flag(options, "flipY"));
}

void WidgetPropertiesReader0300::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* button = dynamic_cast<UIButton*>(widget);
    if (button) {
        bool scale9 = flag(options, "scale9Enable");
        button->setScale9Enabled(scale9);
        loadPictureRecord(options, "normalData", [&](const std::string& n, TextureResType t) { button->loadTextureNormal(n, t); });
        loadPictureRecord(options, "pressedData", [&](const std::string& n, TextureResType t) { button->loadTexturePressed(n, t); });
        loadPictureRecord(options, "disabledData", [&](const std::string& n, TextureResType t) { button->loadTextureDisabled(n, t); });
        if (scale9) {
            button->setCapInsets(capInsets(options));
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                button->setSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
        }
        button->setTitleText(text(options, "text"));
        if (has(options, "fontSize")) button->setTitleFontSize(fnum(options, "fontSize"));
        if (has(options, "fontName")) button->setTitleFontName(text(options, "fontName"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForCheckBoxFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* box = dynamic_cast<UICheckBox*>(widget)) {
        loadPictureRecord(options, "backGroundBoxData", [&](const std::string& n, TextureResType t) { box->loadTextureBackGround(n, t); });
        loadPictureRecord(options, "backGroundBoxSelectedData", [&](const std::string& n, TextureResType t) { box->loadTextureBackGroundSelected(n, t); });
        loadPictureRecord(options, "frontCrossData", [&](const std::string& n, TextureResType t) { box->loadTextureFrontCross(n, t); });
        loadPictureRecord(options, "backGroundBoxDisabledData", [&](const std::string& n, TextureResType t) { box->loadTextureBackGroundDisabled(n, t); });
        loadPictureRecord(options, "frontCrossDisabledData", [&](const std::string& n, TextureResType t) { box->loadTextureFrontCrossDisabled(n, t); });
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* image = dynamic_cast<UIImageView*>(widget)) {
        bool scale9 = has(options, "scale9Enable") && flag(options, "scale9Enable");
        image->setScale9Enabled(scale9);
        loadPictureRecord(options, "fileNameData", [&](const std::string& n, TextureResType t) { image->loadTexture(n, t); });
        if (scale9) {
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                image->setSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
            image->setCapInsets(capInsets(options));
        }
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForLabelFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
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

void WidgetPropertiesReader0300::setPropsForLabelAtlasFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* atlas = dynamic_cast<UILabelAtlas*>(widget);
    if (atlas && has(options, "stringValue") && has(options, "charMapFile") && has(options, "itemWidth") &&
        has(options, "itemHeight") && has(options, "startCharMap")) {
        JsonDictionary* record = dh()->getSubDictionary_json(options, "charMapFileData");
        int type = num(record, "resourceType");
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
        if (record && type == UI_TEX_TYPE_LOCAL && !path.empty()) {
            std::string file = filePath + path;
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
        loadPictureRecord(options, "textureData", [&](const std::string& n, TextureResType t) { bar->loadTexture(n, t); });
        bool scale9 = flag(options, "scale9Enable");
        bar->setScale9Enabled(scale9);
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
        if (has(options, "barFileName")) {
            loadPictureRecord(options, "barFileNameData", [&](const std::string& n, TextureResType t) { slider->loadBarTexture(n, t); });
            if (scale9) slider->setSize(engine::Size(length, slider->getContentSize().height));
        }
        loadPictureRecord(options, "ballNormalData", [&](const std::string& n, TextureResType t) { slider->loadSlidBallTextureNormal(n, t); });
        loadPictureRecord(options, "ballPressedData", [&](const std::string& n, TextureResType t) { slider->loadSlidBallTexturePressed(n, t); });
        loadPictureRecord(options, "ballDisabledData", [&](const std::string& n, TextureResType t) { slider->loadSlidBallTextureDisabled(n, t); });
        slider->setPercent(num(options, "percent"));
        loadPictureRecord(options, "progressBarData", [&](const std::string& n, TextureResType t) { slider->loadProgressBarTexture(n, t); });
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForTextFieldFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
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

void WidgetPropertiesReader0300::readLayoutProps(UIWidget* widget, JsonDictionary* options, bool readClipping) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* layout = dynamic_cast<UILayout*>(widget)) {
        if (readClipping) layout->setClippingEnabled(flag(options, "clipAble"));
        bool scale9 = flag(options, "backGroundScale9Enable");
        layout->setBackGroundImageScale9Enabled(scale9);
        engine::Color3B single(byte(num(options, "bgColorR")), byte(num(options, "bgColorG")), byte(num(options, "bgColorB")));
        engine::Color3B start(byte(num(options, "bgStartColorR")), byte(num(options, "bgStartColorG")),
                              byte(num(options, "bgStartColorB")));
        engine::Color3B end(byte(num(options, "bgEndColorR")), byte(num(options, "bgEndColorG")),
                            byte(num(options, "bgEndColorB")));
        engine::Vec2 vector(fnum(options, "vectorX"), fnum(options, "vectorY"));
        int opacity = num(options, "bgColorOpacity");
        int colorType = num(options, "colorType");
        layout->setBackGroundColorVector(vector);
        layout->setBackGroundColorType(static_cast<LayoutBackGroundColorType>(colorType));
        layout->setBackGroundColor(start, end);
        layout->setBackGroundColor(single);
        layout->setBackGroundColorOpacity(opacity);
        loadPictureRecord(options, "backGroundImageData", [&](const std::string& n, TextureResType t) { layout->setBackGroundImage(n, t); });
        if (scale9) layout->setBackGroundImageCapInsets(capInsets(options));
        layout->setLayoutType(static_cast<LayoutType>(num(options, "layoutType")));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    readLayoutProps(widget, options, dynamic_cast<UIScrollView*>(widget) == nullptr);
}

void WidgetPropertiesReader0300::setPropsForPageViewFromJsonDictionary(UIWidget*, JsonDictionary*) {}

void WidgetPropertiesReader0300::setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForLayoutFromJsonDictionary(widget, options);
    if (auto* view = dynamic_cast<UIScrollView*>(widget)) {
        view->setInnerContainerSize(engine::Size(fnum(options, "innerWidth"), fnum(options, "innerHeight")));
        view->setDirection(num(options, "direction"));
        view->setBounceEnabled(flag(options, "bounceEnable"));
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader0300::setPropsForListViewFromJsonDictionary(UIWidget*, JsonDictionary*) {}

} // namespace CustomExt
