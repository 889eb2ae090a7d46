/*
 * Makes or finds a panel's buttons and hangs notice badges on them. In a part built from a layout,
 * loadLayout comes first: it sets layoutRoot, which widget, wireButton and getButtonNode search.
 * Buttons from makeButton become named children of `buttons` instead, and getButtonNode falls back
 * to those. showNotify and hideNotify turn a name into a node through getButtonNode, then work by
 * tag on that node's children.
 */
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include "Game/GUIs/Items/ItemFlight.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

fr::Button* CityGuiButtonPart::makeButton(const std::string& picture, float side, const std::string& name,
                                          engine::SEL_ControlHandler handler) {
    engine::Sprite* shown = engine::Sprite::create(picture);
    // An empty sprite has no size of its own, so it is given a square of `side` points: with side
    // 60 the button still has a 60 by 60 area.
    if (!shown) {
        shown = engine::Sprite::create();
        shown->setContentSize(engine::Size(side, side));
    }
    fr::Button* button = fr::Button::create(shown);
    if (!button) {
        engine::log("%s: the button %s cannot be made", typeName().c_str(), name.c_str());
        return nullptr;
    }
    button->setName(name);
    button->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    buttons->addChild(button);
    return button;
}

// ---- the notice badge ---------------------------------------------------------------------------

NotifyIcon* CityGuiButtonPart::getNotifyIcon(const engine::Node* button, int tag) {
    return button ? dynamic_cast<NotifyIcon*>(button->getChildByTag(tag)) : nullptr;
}

NotifyIcon* CityGuiButtonPart::addNotifyIcon(engine::Node* button, const engine::Vec2& at, int tag) {
    if (!button) return nullptr;
    // A second request leaves the badge where it stands: `at` counts for a new one and is ignored
    // here. This keeps one badge per tag, so a single removal is enough.
    if (engine::Node* old = button->getChildByTag(tag)) return dynamic_cast<NotifyIcon*>(old);
    NotifyIcon* icon = NotifyIcon::create();
    if (!icon) return nullptr;
    icon->setText("!");
    icon->setScale(kNotifyScale);
    icon->setPosition(at);
    button->addChild(icon, 0, tag);
    return icon;
}

// Looked up first: hiding an absent badge is common (every refresh hides what it does not show)
// and must stay quiet.
void CityGuiButtonPart::removeNotifyIcon(engine::Node* button, int tag) {
    if (engine::Node* icon = button ? button->getChildByTag(tag) : nullptr) button->removeChild(icon, true);
}

// The layout is asked first, so a hosting layout widget wins over a child of the same name. A host
// without a hosted node answers with its renderer. The fallback looks at direct children of
// `buttons`, not deeper.
engine::Node* CityGuiButtonPart::getButtonNode(const std::string& name) const {
    if (auto* host = dynamic_cast<ORVOGUIObject*>(widget(name)))
        return host->hostedNode ? host->hostedNode : host->getRenderer();
    for (engine::Node* child : buttons->getChildren())
        if (child->getName() == name) return child;
    return nullptr;
}

void CityGuiButtonPart::showNotify(const std::string& name) {
    engine::Node* button = getButtonNode(name);
    if (!button) {
        engine::log("%s: no button %s for a notice", typeName().c_str(), name.c_str());
        return;
    }
    const float h = button->getContentSize().height;
    // A button 80 high gets its badge at (75, 75), whatever its width.
    addNotifyIcon(button, engine::Vec2(h - kNotifyInset, h - kNotifyInset));
}

void CityGuiButtonPart::hideNotify(const std::string& name) { removeNotifyIcon(getButtonNode(name)); }

engine::Sprite* CityGuiButtonPart::makeItemPicture(const DataInventoryItem& item) const {
    return item_flight::picture(item);
}

// ---- a part built from its layout file -------------------------------------------------------

CustomExt::UIWidget* CityGuiButtonPart::loadLayout(const char* file) {
    // A second call returns the first layout even if `file` differs. layoutRoot is set after a
    // successful read, so a failed one can be tried again.
    if (layoutRoot) return layoutRoot;
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) {
        engine::log("%s: %s cannot be read", typeName().c_str(), file);
        return nullptr;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    buttons->addChild(layer);
    layoutRoot = root;
    // The part is as big as its panel: the corners it is placed in are reckoned from this size (a
    // layer starts out as big as the window, which put the right and top-centre parts off their
    // corners).
    CustomExt::UIWidget* panel = layout_widgets::find(root, "panel");
    // The size is kept unscaled and the scale comes on top: a panel 300 wide at a minimum scale of
    // 0.5 covers 150 points of its parent.
    setContentSize((panel ? panel : root)->getSize());
    setScale(ScreenUtils::getInstance()->getMinScale());
    return root;
}

CustomExt::UIWidget* CityGuiButtonPart::widget(const std::string& name) const {
    return layoutRoot ? layout_widgets::find(layoutRoot, name) : nullptr;
}

fr::Button* CityGuiButtonPart::wireButton(const std::string& name, int tag, engine::SEL_ControlHandler handler) {
    // The search starts at layoutRoot, so loadLayout has to succeed before this is called.
    fr::Button* button = layout_widgets::buttonOrPlainBox(layoutRoot, name, typeName().c_str());
    if (!button) return nullptr;
    // The host's console and the tests find the button by the widget's name too.
    button->setName(name);
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}
