/*
 * Turns a parsed JSON layout into a tree of widgets. buildFromDocument loads the sprite sheets,
 * stores the design size and hands the widget tree to widgetFromJsonDictionary; createPlainWidget,
 * readOptions and readChildren are the steps for making a node, filling it in and attaching its
 * children. The setProps methods go from general to specific, with colour last, and share the read
 * helpers below them. filePath is the shared state: buildFromDocument sets it, and the picture
 * loaders put it before local file names, so it has to be set before any widget is read.
 */
#include "Engine/GUI/WidgetPropertiesReader.h"

#include "Engine/GUI/GUIReader.h"
#include "Engine/GUI/LayoutOptions.h"
#include "Engine/GUI/SpriteSheetSource.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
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

#include <cstdio>
#include <map>

namespace CustomExt {

using namespace layout_options;

// Picks the property reader by the class name in the layout. A null widget or a name without an
// entry is passed over silently; ListView and PageView, which createPlainWidget can make, have no
// entry here.
void WidgetPropertiesReader::readOptions(const std::string& classname, UIWidget* widget, JsonDictionary* options) {
    using Read = void (WidgetPropertiesReader::*)(UIWidget*, JsonDictionary*);
    // Built once, on the first call. The entries are member pointers called on this, so where a
    // reader is virtual the subclass's override runs and the table needs no copy per subclass.
    static const std::map<std::string, Read> readers = {
        {"Button", &WidgetPropertiesReader::setPropsForButtonFromJsonDictionary},
        {"TextButton", &WidgetPropertiesReader::setPropsForButtonFromJsonDictionary},
        {"CheckBox", &WidgetPropertiesReader::setPropsForCheckBoxFromJsonDictionary},
        {"Label", &WidgetPropertiesReader::setPropsForLabelFromJsonDictionary},
        {"TextArea", &WidgetPropertiesReader::setPropsForLabelFromJsonDictionary},
        {"LabelAtlas", &WidgetPropertiesReader::setPropsForLabelAtlasFromJsonDictionary},
        {"LoadingBar", &WidgetPropertiesReader::setPropsForLoadingBarFromJsonDictionary},
        {"ScrollView", &WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary},
        {"DragPanel", &WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary},
        {"TextField", &WidgetPropertiesReader::setPropsForTextFieldFromJsonDictionary},
        {"ImageView", &WidgetPropertiesReader::setPropsForImageViewFromJsonDictionary},
        {"Panel", &WidgetPropertiesReader::setPropsForLayoutFromJsonDictionary},
        {"Slider", &WidgetPropertiesReader::setPropsForSliderFromJsonDictionary},
        {"LabelBMFont", &WidgetPropertiesReader::setPropsForLabelBMFontFromJsonDictionary},
    };
    auto it = readers.find(classname);
    if (widget && it != readers.end()) (this->*it->second)(widget, options);
}

void WidgetPropertiesReader::setColorPropsForWidgetFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    readColorProps(widget, options);
}

// The order is shared by the readers here: general widget properties, then the class's own, then
// colour. The colour step also writes the anchor point and the flips, so a value set for those
// earlier is replaced.
void WidgetPropertiesReader::setPropsForLabelFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    readLabelProps(widget, options);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForTextFieldFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    readTextFieldProps(widget, options);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

void WidgetPropertiesReader::setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* image = dynamic_cast<UIImageView*>(widget)) {
        // The mode is switched before the picture is loaded, and the same local value later
        // decides whether the size and the cap insets are read.
        bool scale9 = has(options, "scale9Enable") && flag(options, "scale9Enable");
        image->setScale9Enabled(scale9);
        loadPicture(options, "fileName", [&](const std::string& n, TextureResType t) { image->loadTexture(n, t); });
        if (scale9) {
            // Both keys are needed; with only one of them the image keeps the size it got from the
            // general properties. When both are there, they replace that size.
            if (has(options, "scale9Width") && has(options, "scale9Height"))
                image->setSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
            image->setCapInsets(capInsets(options));
        }
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

// Scroll views come through here too, from their own reader. For them clipAble is not read, so
// their clipping stays as the widget itself set it up.
void WidgetPropertiesReader::setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    readLayoutProps(widget, options, dynamic_cast<UIScrollView*>(widget) == nullptr);
}

void WidgetPropertiesReader::readLayoutProps(UIWidget* widget, JsonDictionary* options, bool readClipping) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    if (auto* layout = dynamic_cast<UILayout*>(widget)) {
        if (readClipping) layout->setClippingEnabled(flag(options, "clipAble"));
        readLayoutBackground(layout, options);
        loadPicture(options, "backGroundImage",
                    [&](const std::string& n, TextureResType t) { layout->setBackGroundImage(n, t); });
        // Relies on readLayoutBackground having already copied the scale-9 flag from the options;
        // asked before that call, the layout would answer with its earlier state and the insets
        // could be missed.
        if (layout->isBackGroundImageScale9Enabled()) layout->setBackGroundImageCapInsets(capInsets(options));
        readLayoutType(layout, options);
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

// The layout step already ends with the colour step, which therefore runs twice for a scroll view.
// It writes plain values from the same options, so the second pass sets them again and does not
// add to them.
void WidgetPropertiesReader::setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForLayoutFromJsonDictionary(widget, options);
    readScrollViewProps(widget, options);
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}

// Turns a missing string into an empty one, since building a std::string from a null pointer is
// undefined. Callers therefore cannot tell an absent key from an empty value and use has where
// that matters.
std::string WidgetPropertiesReader::text(JsonDictionary* options, const char* key) {
    const char* s = DictionaryHelper::shareHelper()->getStringValue_json(options, key);
    return s ? s : "";
}

UIWidget* WidgetPropertiesReader::buildFromDocument(JsonDictionary* dictionary, const char* fullPath,
                                                    const char* fileName, bool skipEventSheet) {
    DictionaryHelper* helper = dh();
    // Names are appended directly, with no separator added, so fullPath must end in one: "ui/" and
    // "a.plist" give "ui/a.plist". A null path leaves the names as they are in the layout.
    filePath = fullPath ? fullPath : "";
    int sheets = helper->getArrayCount_json(dictionary, "textures");
    for (int i = 0; i < sheets; ++i) {
        const char* entry = helper->getStringValueFromArray_json(dictionary, "textures", i);
        if (!entry) continue;
        // Only an entry equal to this whole string is left out, and only when the caller asks for
        // it; the other sheets still load.
        if (skipEventSheet && std::string(entry) == "event_tet.plist..") continue;
        // Kept for good and never reloaded: layout sheets outlive the sweep of unused textures.
        SpriteSheetSource::get().addSpriteFramesWithFile(filePath + entry, true, false);
    }
    float designWidth = helper->getFloatValue_json(dictionary, "designWidth");
    float designHeight = helper->getFloatValue_json(dictionary, "designHeight");
    // One missing or non-positive side is enough to discard both: a width of 960 with a height of
    // 0 stores the window size, not 960 by anything.
    if (designWidth <= 0 || designHeight <= 0) {
        std::printf("Read design size error!\n");
        GUIReader::shareReader()->storeFileDesignSize(fileName, engine::Director::getInstance()->getWinSize());
    } else {
        GUIReader::shareReader()->storeFileDesignSize(fileName, engine::Size(designWidth, designHeight));
    }
    // Read after the sheets are loaded, because widgets name their sheet pictures by frame and
    // those frames have to be in the cache by then.
    JsonDictionary* tree = helper->getSubDictionary_json(dictionary, "widgetTree");
    UIWidget* root = tree ? widgetFromJsonDictionary(tree) : nullptr;
    if (!tree) engine::log("layout file [%s] has no widget tree", fileName ? fileName : "");
    // Only a root whose content size is exactly zero by zero is stretched: with a design size of
    // 960x640 it becomes 960x640, while a root of 100x0 keeps its own size.
    if (root && root->getContentSize() == engine::Size()) root->setSize(engine::Size(designWidth, designHeight));
    // The animation block is not used by the game.
    JsonDictionary* animation = helper->getSubDictionary_json(dictionary, "animation");
    engine::log("file name == [%s]", fileName ? fileName : "");
    // The sub-dictionaries are handed out for the caller to release, so this waits until the whole
    // tree is built. A null root is still returned normally, with the sheets loaded and the design
    // size stored.
    helper->releaseDictionary(tree);
    helper->releaseDictionary(animation);
    return root;
}

// Reads a picture described by a record of its own, with a type and a path. Local files get the
// layout's directory in front, sheet frames keep their bare name. An empty local path loads
// nothing, whereas an empty frame name is still passed on; any other type is ignored.
void WidgetPropertiesReader::loadPictureRecord(JsonDictionary* options, const char* key,
                                               const std::function<void(const std::string&, TextureResType)>& load) {
    DictionaryHelper* helper = dh();
    JsonDictionary* record = helper->getSubDictionary_json(options, key);
    if (!record) return;
    int type = helper->getIntValue_json(record, "resourceType");
    std::string path = text(record, "path");
    // Type and path have been copied out by now, so the record can go before load runs, and there
    // is a single release for every branch.
    helper->releaseDictionary(record);
    if (type == UI_TEX_TYPE_LOCAL) {
        if (!path.empty()) load(filePath + path, UI_TEX_TYPE_LOCAL);
    } else if (type == UI_TEX_TYPE_PLIST) {
        load(path, UI_TEX_TYPE_PLIST);
    }
}

// Here the picture is a plain name, and one useMergedTexture flag in the options decides for every
// picture of the widget whether names are sheet frames or files. With the flag off, "a.png" under
// "ui/" loads "ui/a.png" and an empty name loads nothing; with it on, the name goes through even
// when empty.
void WidgetPropertiesReader::loadMergedPicture(JsonDictionary* options, const char* key,
                                               const std::function<void(const std::string&, TextureResType)>& load) {
    bool merged = DictionaryHelper::shareHelper()->getBooleanValue_json(options, "useMergedTexture");
    std::string name = text(options, key);
    if (merged)
        load(name, UI_TEX_TYPE_PLIST);
    else if (!name.empty())
        load(filePath + name, UI_TEX_TYPE_LOCAL);
}

UIWidget* WidgetPropertiesReader::createPlainWidget(const std::string& classname, bool currentFormat) {
    using Make = UIWidget* (*)();
    // Each lambda casts to UIWidget* so that all have the same return type; a captureless lambda
    // returning UIButton* would not convert to Make.
    static const std::map<std::string, Make> makers = {
        {"Button", [] { return static_cast<UIWidget*>(UIButton::create()); }},
        {"TextButton", [] { return static_cast<UIWidget*>(UIButton::create()); }},
        {"CheckBox", [] { return static_cast<UIWidget*>(UICheckBox::create()); }},
        {"Label", [] { return static_cast<UIWidget*>(UILabel::create()); }},
        {"TextArea", [] { return static_cast<UIWidget*>(UILabel::create()); }},
        {"LabelAtlas", [] { return static_cast<UIWidget*>(UILabelAtlas::create()); }},
        {"LoadingBar", [] { return static_cast<UIWidget*>(UILoadingBar::create()); }},
        {"ScrollView", [] { return static_cast<UIWidget*>(UIScrollView::create()); }},
        {"DragPanel", [] { return static_cast<UIWidget*>(UIScrollView::create()); }},
        {"TextField", [] { return static_cast<UIWidget*>(UITextField::create()); }},
        {"ImageView", [] { return static_cast<UIWidget*>(UIImageView::create()); }},
        {"Panel", [] { return static_cast<UIWidget*>(UILayout::create()); }},
        {"Slider", [] { return static_cast<UIWidget*>(UISlider::create()); }},
        {"LabelBMFont", [] { return static_cast<UIWidget*>(UILabelBMFont::create()); }},
        {"ListView", [] { return static_cast<UIWidget*>(UIListView::create()); }},
        {"PageView", [] { return static_cast<UIWidget*>(UIPageView::create()); }},
    };
    // These two classes exist only in the current format. Elsewhere they are treated like an
    // unknown name and give null, so callers must be ready for no widget.
    if (!currentFormat && (classname == "ListView" || classname == "PageView")) return nullptr;
    auto it = makers.find(classname);
    return it == makers.end() ? nullptr : it->second();
}

// Builds the children in file order and leaves the attaching to the caller, so a host can put them
// somewhere other than directly under itself. A child that yields no widget is skipped and the
// rest go on.
void WidgetPropertiesReader::readChildren(JsonDictionary* node, const std::function<void(UIWidget*)>& attach) {
    DictionaryHelper* helper = dh();
    int count = helper->getArrayCount_json(node, "children");
    for (int i = 0; i < count; ++i) {
        JsonDictionary* childData = helper->getDictionaryFromArray_json(node, "children", i);
        UIWidget* child = childData ? widgetFromJsonDictionary(childData) : nullptr;
        // Released before attaching and also when no widget came out, so no path through the loop
        // keeps the child's data.
        helper->releaseDictionary(childData);
        if (child) attach(child);
    }
}

// Properties guarded by has keep the widget's own value when the key is absent, which matters for
// scale and visibility. Size, position, tags, touch and z-order are written regardless. The size
// and position types, the percentages and the layout parameter are read only for the current
// format.
void WidgetPropertiesReader::readCommonProps(UIWidget* widget, JsonDictionary* options, bool currentFormat) {
    if (has(options, "ignoreSize")) widget->ignoreContentAdaptWithSize(flag(options, "ignoreSize"));
    if (currentFormat) {
        widget->setSizeType(static_cast<SizeType>(num(options, "sizeType")));
        widget->setPositionType(static_cast<PositionType>(num(options, "positionType")));
        widget->setSizePercent(engine::Vec2(fnum(options, "sizePercentX"), fnum(options, "sizePercentY")));
        widget->setPositionPercent(engine::Vec2(fnum(options, "positionPercentX"), fnum(options, "positionPercentY")));
    }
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
    if (!currentFormat) return;
    JsonDictionary* param = dh()->getSubDictionary_json(options, "layoutParameter");
    if (!param) return;
    // Stays null for a type that is neither linear nor relative; the widget then gets no parameter
    // and the margins are not read, but the dictionary is still released below.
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

// Absent colour channels default to 255, which leaves the picture untinted, and absent opacity
// keeps the current one.
void WidgetPropertiesReader::readColorProps(UIWidget* widget, JsonDictionary* options) {
    if (has(options, "opacity")) widget->setOpacity(byte(num(options, "opacity")));
    widget->setColor(engine::Color3B(byte(num(options, "colorR", 255)), byte(num(options, "colorG", 255)),
                                     byte(num(options, "colorB", 255))));
    // Without anchor keys a container is anchored at its lower left corner (0, 0) and any other
    // widget at its centre (0.5, 0.5). Each axis falls back separately: a label with only
    // anchorPointX 0 ends at (0, 0.5).
    float defaultAnchor = widget->isContainer() ? 0.f : 0.5f;
    widget->setAnchorPoint(
        engine::Vec2(fnum(options, "anchorPointX", defaultAnchor), fnum(options, "anchorPointY", defaultAnchor)));
    widget->setFlipX(flag(options, "flipX"));
    widget->setFlipY(flag(options, "flipY"));
}

// Does nothing for a widget that is not a UILabel. The text is always written, so a missing key
// clears it, while font, alignment and area keep the label's defaults; the area needs both of its
// sides.
void WidgetPropertiesReader::readLabelProps(UIWidget* widget, JsonDictionary* options) {
    auto* label = dynamic_cast<UILabel*>(widget);
    if (!label) return;
    label->setTouchScaleChangeEnabled(flag(options, "touchScaleEnable"));
    label->setText(text(options, "text"));
    if (has(options, "fontSize")) label->setFontSize(num(options, "fontSize"));
    if (has(options, "fontName")) label->setFontName(text(options, "fontName"));
    if (has(options, "areaWidth") && has(options, "areaHeight"))
        label->setTextAreaSize(engine::Size(fnum(options, "areaWidth"), fnum(options, "areaHeight")));
    if (has(options, "hAlignment")) label->setTextHorizontalAlignment(num(options, "hAlignment"));
    if (has(options, "vAlignment")) label->setTextVerticalAlignment(num(options, "vAlignment"));
}

void WidgetPropertiesReader::readTextFieldProps(UIWidget* widget, JsonDictionary* options) {
    auto* field = dynamic_cast<UITextField*>(widget);
    if (!field) return;
    if (has(options, "placeHolder")) field->setPlaceHolder(text(options, "placeHolder"));
    field->setText(text(options, "text"));
    if (has(options, "fontSize")) field->setFontSize(num(options, "fontSize"));
    if (has(options, "fontName")) field->setFontName(text(options, "fontName"));
    if (has(options, "touchSizeWidth") && has(options, "touchSizeHeight"))
        field->setTouchSize(engine::Size(fnum(options, "touchSizeWidth"), fnum(options, "touchSizeHeight")));
    // The limit is read only when its switch is on, so a maxLength left in the file with the
    // switch off has no effect. The password text below follows the same rule.
    bool maxLength = flag(options, "maxLengthEnable");
    field->setMaxLengthEnabled(maxLength);
    if (maxLength) field->setMaxLength(num(options, "maxLength"));
    bool password = flag(options, "passwordEnable");
    field->setPasswordEnabled(password);
    if (password) field->setPasswordStyleText(text(options, "passwordStyleText"));
}

void WidgetPropertiesReader::readLayoutBackground(UIWidget* widget, JsonDictionary* options) {
    auto* layout = dynamic_cast<UILayout*>(widget);
    if (!layout) return;
    // Set before the background picture is loaded; readLayoutProps asks the layout for this flag
    // afterwards to decide on the cap insets.
    layout->setBackGroundImageScale9Enabled(flag(options, "backGroundScale9Enable"));
    engine::Color3B single(byte(num(options, "bgColorR")), byte(num(options, "bgColorG")),
                           byte(num(options, "bgColorB")));
    engine::Color3B start(byte(num(options, "bgStartColorR")), byte(num(options, "bgStartColorG")),
                          byte(num(options, "bgStartColorB")));
    engine::Color3B end(byte(num(options, "bgEndColorR")), byte(num(options, "bgEndColorG")),
                        byte(num(options, "bgEndColorB")));
    layout->setBackGroundColorVector(engine::Vec2(fnum(options, "vectorX"), fnum(options, "vectorY")));
    // The gradient pair and the single colour are both handed over whatever the type is, so the
    // type alone tells the layout which to use. enumValue gets the first and last known types as
    // limits instead of the file's number being cast directly.
    layout->setBackGroundColorType(
        enumValue(options, "colorType", LAYOUT_COLOR_NONE, kLastLayoutColorType, LAYOUT_COLOR_NONE));
    layout->setBackGroundColor(start, end);
    layout->setBackGroundColor(single);
    layout->setBackGroundColorOpacity(num(options, "bgColorOpacity"));
}

// Runs after the layout step, so the view's general properties are in place before the inner size,
// direction and bounce. All three are written without checking for their keys.
void WidgetPropertiesReader::readScrollViewProps(UIWidget* widget, JsonDictionary* options) {
    auto* view = dynamic_cast<UIScrollView*>(widget);
    if (!view) return;
    view->setInnerContainerSize(engine::Size(fnum(options, "innerWidth"), fnum(options, "innerHeight")));
    view->setDirection(num(options, "direction"));
    view->setBounceEnabled(flag(options, "bounceEnable"));
}

} // namespace CustomExt
