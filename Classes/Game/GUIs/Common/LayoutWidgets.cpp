#include "Game/GUIs/Common/LayoutWidgets.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "engine/base/Log.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIWidget.h"

namespace layout_widgets {

CustomExt::UIWidget* find(CustomExt::UIWidget* scope, const std::string& name) {
    if (!scope) return nullptr;
    if (scope->getName() == name) return scope;
    return scope->getChildByName(name);
}

void setLabel(CustomExt::UIWidget* scope, const std::string& name, const std::string& text) {
    CustomExt::UIWidget* widget = find(scope, name);
    if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(widget))
        bitmap->setText(text);
    else if (auto* label = dynamic_cast<CustomExt::UILabel*>(widget))
        label->setText(text);
}

std::string labelText(CustomExt::UIWidget* scope, const std::string& name) {
    CustomExt::UIWidget* widget = find(scope, name);
    if (auto* bitmap = dynamic_cast<CustomExt::UILabelBMFont*>(widget)) return bitmap->getStringValue();
    auto* label = dynamic_cast<CustomExt::UILabel*>(widget);
    return label ? label->getStringValue() : std::string();
}

void setShown(CustomExt::UIWidget* scope, const std::string& name, bool shown) {
    if (CustomExt::UIWidget* widget = find(scope, name)) widget->setVisible(shown);
}

bool isShown(CustomExt::UIWidget* scope, const std::string& name, const engine::Node* top) {
    const engine::Node* node = find(scope, name);
    if (!node) return false;
    if (!top) return node->isVisible();
    for (; node && node != top; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

fr::Button* hostedButton(CustomExt::UIWidget* scope, const std::string& name) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(scope, name));
    return host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
}

fr::Button* buttonOrPlainBox(CustomExt::UIWidget* scope, const std::string& name, const char* who) {
    auto* host = dynamic_cast<ORVOGUIObject*>(find(scope, name));
    if (!host) {
        engine::log("%s: no button %s", who, name.c_str());
        return nullptr;
    }
    if (auto* button = dynamic_cast<fr::Button*>(host->hostedNode)) return button;
    engine::log("%s: button %s has no picture, a plain box instead", who, name.c_str());
    fr::Button* box = BattleScreenParts::plainButton();
    if (!box) return nullptr;
    host->setHostedNode(box);
    host->getRenderer()->addChild(box);
    return box;
}

} // namespace layout_widgets
