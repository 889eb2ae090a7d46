#include "Engine/GUI/ORVOWidgetReader0300.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "widgets/DictionaryHelper.h"
#include "widgets/UICheckBox.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIListView.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIPageView.h"
#include "widgets/UISlider.h"
#include "widgets/UITextField.h"

using namespace CustomExt;

namespace {
DictionaryHelper* dh() { return DictionaryHelper::shareHelper(); }
bool has(JsonDictionary* o, const char* key) { return dh()->checkObjectExist_json(o, key); }
int num(JsonDictionary* o, const char* key, int def = 0) { return dh()->getIntValue_json(o, key, def); }
float fnum(JsonDictionary* o, const char* key, float def = 0.f) { return dh()->getFloatValue_json(o, key, def); }
bool flag(JsonDictionary* o, const char* key) { return dh()->getBooleanValue_json(o, key); }
engine::Rect capInsets(JsonDictionary* o) {
    return engine::Rect(fnum(o, "capInsetsX"), fnum(o, "capInsetsY"), fnum(o, "capInsetsWidth"),
                        fnum(o, "capInsetsHeight"));
}

// A scale-nine picture from a sprite frame or a file; nullptr when it cannot be had.
engine::Node* scale9Picture(const std::string& name, bool isFrame, const engine::Rect& insets) {
    return isFrame ? engine::Scale9Sprite::createWithSpriteFrameName(name, insets)
                   : engine::Scale9Sprite::create(insets, name);
}

struct PictureRecord {
    int type = -1;
    std::string path;
};

PictureRecord readRecord(JsonDictionary* options, const char* key) {
    PictureRecord r;
    JsonDictionary* record = dh()->getSubDictionary_json(options, key);
    if (!record) return r;
    r.type = num(record, "resourceType");
    const char* path = dh()->getStringValue_json(record, "path");
    r.path = path ? path : "";
    dh()->releaseDictionary(record);
    return r;
}

// The host's node: added to its render node and kept by the host.
void host(ORVOGUIObject* object, engine::Node* node, int z = 0) {
    if (!object || !node) return;
    object->setHostedNode(node);
    object->getRenderer()->addChild(node, z);
}

ORVOGUIScollView* hostedScrollView(UIWidget* w) {
    auto* h = dynamic_cast<ORVOGUIObject*>(w);
    return h ? dynamic_cast<ORVOGUIScollView*>(h->hostedNode) : nullptr;
}
} // namespace

UIWidget* ORVOWidgetReader0300::widgetFromJsonDictionary(JsonDictionary* data) {
    const char* classnameText = dh()->getStringValue_json(data, "classname");
    if (!classnameText) return nullptr;
    std::string classname = classnameText;
    JsonDictionary* options = dh()->getSubDictionary_json(data, "options");
    UIWidget* widget = nullptr;
    if (classname == "Button" || classname == "TextButton") {
        widget = ORVOGUIObject::create();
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
        widget = ORVOGUIObject::create();
        setPropsForScrollViewFromJsonDictionary(widget, options);
    } else if (classname == "TextField") {
        widget = UITextField::create();
        setPropsForTextFieldFromJsonDictionary(widget, options);
    } else if (classname == "ImageView") {
        widget = ORVOGUIObject::create();
        setPropsForImageViewFromJsonDictionary(widget, options);
    } else if (classname == "Panel") {
        widget = UILayout::create();
        setPropsForLayoutFromJsonDictionary(widget, options);
    } else if (classname == "Slider") {
        widget = UISlider::create();
        setPropsForSliderFromJsonDictionary(widget, options);
    } else if (classname == "LabelBMFont") {
        auto* label = UILabelBMFont::create();
        widget = label;
        setPropsForLabelBMFontFromJsonDictionary(widget, options);
        std::string name = text(options, "name");
        if (Utility::getObjectType(name) == "L") {
            std::string localised = localizedText(name, "");
            if (localised != name) label->setText(localised);
        }
    } else if (classname == "ListView") {
        widget = UIListView::create();
        setPropsForListViewFromJsonDictionary(widget, options);
    } else if (classname == "PageView") {
        widget = UIPageView::create();
        setPropsForPageViewFromJsonDictionary(widget, options);
    }
    dh()->releaseDictionary(options);
    if (!widget) return nullptr;

    if (ORVOGUIScollView* view = hostedScrollView(widget)) view->setHostWidget(static_cast<ORVOGUIObject*>(widget));
    int count = dh()->getArrayCount_json(data, "children");
    for (int i = 0; i < count; ++i) {
        JsonDictionary* childData = dh()->getDictionaryFromArray_json(data, "children", i);
        UIWidget* child = childData ? widgetFromJsonDictionary(childData) : nullptr;
        dh()->releaseDictionary(childData);
        if (child) attachChild(widget, child);
    }
    if (auto* layout = dynamic_cast<UILayout*>(widget)) layout->doLayout();
    return widget;
}

void ORVOWidgetReader0300::attachChild(UIWidget* parent, UIWidget* child) {
    auto* parentHost = dynamic_cast<ORVOGUIObject*>(parent);
    auto* childHost = dynamic_cast<ORVOGUIObject*>(child);
    engine::Node* parentNode = parentHost ? parentHost->hostedNode : nullptr;
    auto* parentView = dynamic_cast<ORVOGUIScollView*>(parentNode);
    engine::Node* node = childHost ? childHost->hostedNode : nullptr;
    if (!parentNode || !node) {
        if (parentView) parentView->addChildWidget(child);
        else if (!child->getParent()) parent->addChildWidget(child);
        return;
    }
    if (parentView) parentView->addChildWidget(child);
    else parent->addChildWidget(child);
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    node->setScaleX(child->getScaleX());
    node->setScaleY(child->getScaleY());
    node->setRotation(child->getRotation());
    if (parentView) {
        node->setPosition(child->getPosition());
        node->setZOrder(child->getZOrder());
        parentView->addChildORVO(node);
        parentView->addChildWidget(child);
        return;
    }
    node->setPosition(child->getPosition() + parentNode->getAnchorPointInPoints());
    if (auto* button = dynamic_cast<fr::Button*>(parentNode))
        button->addChildToBg(node, child->getZOrder());
    else
        parentNode->addChild(node, child->getZOrder());
}

void ORVOWidgetReader0300::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* object = dynamic_cast<ORVOGUIObject*>(widget);
    PictureRecord normal = readRecord(options, "normalData");
    bool scale9 = flag(options, "scale9Enable");
    engine::Node* background = nullptr;
    if (scale9) {
        engine::Rect insets = capInsets(options);
        bool sized = has(options, "scale9Width") && has(options, "scale9Height");
        engine::Size size(fnum(options, "scale9Width"), fnum(options, "scale9Height"));
        if (normal.type == UI_TEX_TYPE_PLIST) background = scale9Picture(normal.path, true, insets);
        else if (normal.type == UI_TEX_TYPE_LOCAL) background = scale9Picture(filePath + normal.path, false, insets);
        if (background && sized) background->setContentSize(size);
    } else if (normal.type == UI_TEX_TYPE_PLIST) {
        background = engine::Sprite::createWithSpriteFrameName(normal.path);
    } else if (normal.type == UI_TEX_TYPE_LOCAL) {
        background = engine::Sprite::create(filePath + normal.path);
    }
    if (background) {
        if (fr::Button* button = fr::Button::create(background)) {
            button->setTouchPriority(0);
            host(object, button, 0);
        }
    }
    widget->setFlipX(flag(options, "flipX"));
    widget->setFlipY(flag(options, "flipY"));
}

void ORVOWidgetReader0300::setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* object = dynamic_cast<ORVOGUIObject*>(widget);
    PictureRecord picture = readRecord(options, "fileNameData");
    engine::Node* node = nullptr;
    if (has(options, "scale9Enable") && flag(options, "scale9Enable")) {
        engine::Rect insets = capInsets(options);
        if (picture.type == UI_TEX_TYPE_PLIST) node = scale9Picture(picture.path, true, insets);
        else if (picture.type == UI_TEX_TYPE_LOCAL) node = scale9Picture(filePath + picture.path, false, insets);
        if (node && has(options, "scale9Width") && has(options, "scale9Height"))
            node->setContentSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
    } else {
        if (picture.type == UI_TEX_TYPE_PLIST) node = CScaleSprite::createWithSpriteFrameName(picture.path);
        else if (picture.type == UI_TEX_TYPE_LOCAL) node = CScaleSprite::create(filePath + picture.path);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            sprite->setFlipX(flag(options, "flipX"));
            sprite->setFlipY(flag(options, "flipY"));
        }
    }
    if (!node) return;
    host(object, node);
    node->setAnchorPoint(engine::Vec2(fnum(options, "anchorPointX"), fnum(options, "anchorPointY")));
}

void ORVOWidgetReader0300::setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    bool keepOwnClipping = dynamic_cast<ORVOGUIObject*>(widget) || dynamic_cast<UIListView*>(widget);
    readLayoutProps(widget, options, !keepOwnClipping);
}

void ORVOWidgetReader0300::setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForLayoutFromJsonDictionary(widget, options);
    auto* object = dynamic_cast<ORVOGUIObject*>(widget);
    ORVOGUIScollView* view = ORVOGUIScollView::create();
    if (object && view) {
        host(object, view);
        view->setSize(object->getContentSize());
        view->setInnerContainerSize(engine::Size(fnum(options, "innerWidth"), fnum(options, "innerHeight")));
        switch (num(options, "direction")) {
        case 0: view->setDirection(engine::ScrollView::Direction::NONE); break;
        case 1: view->setDirection(engine::ScrollView::Direction::VERTICAL); break;
        case 2: view->setDirection(engine::ScrollView::Direction::HORIZONTAL); break;
        case 3: view->setDirection(engine::ScrollView::Direction::BOTH); break;
        default: break;
        }
        view->setBounceEnabled(flag(options, "bounceEnable"));
        view->setTouchEnabled(object->isTouchEnabled());
    }
    setColorPropsForWidgetFromJsonDictionary(widget, options);
}
