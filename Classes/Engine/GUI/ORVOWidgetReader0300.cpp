/*
 * Builds a widget tree from the current format, with buttons, pictures and scroll views as game
 * nodes carried by ORVOGUIObject hosts. widgetFromJsonDictionary creates a widget and applies its
 * options, during which the setProps overrides make the hosted node; only then does attachChild
 * add the children, since it needs to know what the parent hosts. When parent and child both host
 * a node, the child's node is moved directly under the parent's node, so the widget tree and the
 * node tree part ways there.
 */
#include "Engine/GUI/ORVOWidgetReader0300.h"

#include "Engine/GUI/LayoutOptions.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIListView.h"

using namespace CustomExt;
using namespace CustomExt::layout_options;

namespace {
// A scale-nine picture from a sprite frame or a file; nullptr when it cannot be had.
engine::Node* scale9Picture(const std::string& name, TextureResType type, const engine::Rect& insets) {
    // The two factories take the name and the insets in opposite order.
    return type == UI_TEX_TYPE_PLIST ? engine::Scale9Sprite::createWithSpriteFrameName(name, insets)
                                     : engine::Scale9Sprite::create(insets, name);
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
    std::string classname = text(data, "classname");
    JsonDictionary* options = dh()->getSubDictionary_json(data, "options");
    // These classes become hosts; other names go to createPlainWidget, which may give no widget.
    bool isHost = classname == "Button" || classname == "TextButton" || classname == "ScrollView" ||
                  classname == "DragPanel" || classname == "ImageView";
    UIWidget* widget = isHost ? ORVOGUIObject::create() : createPlainWidget(classname, true);
    readOptions(classname, widget, options);
    if (auto* label = dynamic_cast<UILabelBMFont*>(widget)) {
        std::string name = text(options, "name");
        if (Utility::getObjectType(name) == "L") {
            // A result equal to the name itself counts as no translation, and the label keeps the
            // text from its options.
            std::string localised = localizedText(name, "");
            if (localised != name) label->setText(localised);
        }
    }
    dh()->releaseDictionary(options);
    if (!widget) return nullptr;

    // Possible only after readOptions, which is where the view is created. The view needs its host
    // for name lookups that its own widget layer cannot answer. The static_cast holds because
    // hostedScrollView returns a view only for an ORVOGUIObject.
    if (ORVOGUIScollView* view = hostedScrollView(widget)) view->setHostWidget(static_cast<ORVOGUIObject*>(widget));
    readChildren(data, [this, widget](UIWidget* child) { attachChild(widget, child); });
    // Laid out last, when the children are in place.
    if (auto* layout = dynamic_cast<UILayout*>(widget)) layout->doLayout();
    return widget;
}

void ORVOWidgetReader0300::attachChild(UIWidget* parent, UIWidget* child) {
    auto* parentHost = dynamic_cast<ORVOGUIObject*>(parent);
    auto* childHost = dynamic_cast<ORVOGUIObject*>(child);
    engine::Node* parentNode = parentHost ? parentHost->hostedNode : nullptr;
    auto* parentView = dynamic_cast<ORVOGUIScollView*>(parentNode);
    engine::Node* node = childHost ? childHost->hostedNode : nullptr;
    // With a hosted node missing on either side there is nothing to re-parent, so the child goes
    // in as a widget, carrying along any node it hosts.
    if (!parentNode || !node) {
        if (parentView)
            parentView->addChildWidget(child);
        else if (!child->getParent())
            parent->addChildWidget(child);
        return;
    }
    if (parentView)
        parentView->addChildWidget(child);
    else
        parent->addChildWidget(child);
    engine::RefPtr<engine::Node> keep(node);
    // Out of the child's render node, the node no longer follows the child widget's transform, so
    // scale, rotation, position and depth are copied over by hand.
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
    // The child's position counts from the parent's anchor point, a node's position from its
    // parent's corner. For a 200x100 parent node anchored at its middle the shift is (100, 50), so
    // a child at (10, -20) lands at (110, 30).
    node->setPosition(child->getPosition() + parentNode->getAnchorPointInPoints());
    // Under a button the node joins the background rather than the button itself.
    if (auto* button = dynamic_cast<fr::Button*>(parentNode))
        button->addChildToBg(node, child->getZOrder());
    else
        parentNode->addChild(node, child->getZOrder());
}

void ORVOWidgetReader0300::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    bool scale9 = flag(options, "scale9Enable");
    // Stays null when the record yields no picture; no button is then made and the host remains
    // empty.
    engine::Node* background = nullptr;
    loadPictureRecord(options, "normalData", [&](const std::string& name, TextureResType type) {
        if (scale9)
            background = scale9Picture(name, type, capInsets(options));
        else if (type == UI_TEX_TYPE_PLIST)
            background = engine::Sprite::createWithSpriteFrameName(name);
        else
            background = engine::Sprite::create(name);
    });
    // Both sizes must be present, or the picture keeps its own size. The resize comes before the
    // button is created, so the button is built over the final background.
    if (background && scale9 && has(options, "scale9Width") && has(options, "scale9Height"))
        background->setContentSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
    if (fr::Button* button = background ? fr::Button::create(background) : nullptr) {
        // A starting value: a scroll view that takes this button in changes its priority to 1.
        button->setTouchPriority(0);
        host(dynamic_cast<ORVOGUIObject*>(widget), button, 0);
    }
    widget->setFlipX(flag(options, "flipX"));
    widget->setFlipY(flag(options, "flipY"));
}

void ORVOWidgetReader0300::setPropsForImageViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    bool scale9 = has(options, "scale9Enable") && flag(options, "scale9Enable");
    engine::Node* node = nullptr;
    loadPictureRecord(options, "fileNameData", [&](const std::string& name, TextureResType type) {
        if (scale9) {
            node = scale9Picture(name, type, capInsets(options));
            if (node && has(options, "scale9Width") && has(options, "scale9Height"))
                node->setContentSize(engine::Size(fnum(options, "scale9Width"), fnum(options, "scale9Height")));
            // Flips are read only for the plain sprite below, not for a scale-nine picture.
            return;
        }
        engine::Sprite* sprite = type == UI_TEX_TYPE_PLIST ? CScaleSprite::createWithSpriteFrameName(name)
                                                           : CScaleSprite::create(name);
        if (sprite) {
            sprite->setFlipX(flag(options, "flipX"));
            sprite->setFlipY(flag(options, "flipY"));
        }
        node = sprite;
    });
    // The widget then hosts nothing, and attachChild treats it like a plain widget.
    if (!node) return;
    host(dynamic_cast<ORVOGUIObject*>(widget), node);
    // Missing keys read as 0, so without them the picture is anchored at its lower left corner.
    node->setAnchorPoint(engine::Vec2(fnum(options, "anchorPointX"), fnum(options, "anchorPointY")));
}

void ORVOWidgetReader0300::setPropsForLayoutFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    bool keepOwnClipping = dynamic_cast<ORVOGUIObject*>(widget) || dynamic_cast<UIListView*>(widget);
    readLayoutProps(widget, options, !keepOwnClipping);
}

void ORVOWidgetReader0300::setPropsForScrollViewFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    // Has to run first: the view below takes its size and its touch flag from the host widget.
    setPropsForLayoutFromJsonDictionary(widget, options);
    auto* object = dynamic_cast<ORVOGUIObject*>(widget);
    ORVOGUIScollView* view = ORVOGUIScollView::create();
    if (object && view) {
        host(object, view);
        // The view size is set before the inner size, which is raised to at least the view: an
        // innerHeight of 250 in a view 400 high becomes 400.
        view->setSize(object->getContentSize());
        view->setInnerContainerSize(engine::Size(fnum(options, "innerWidth"), fnum(options, "innerHeight")));
        // A missing direction reads as 0 and gives NONE; a number outside 0..3 leaves the
        // direction the view was created with.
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
