#include "Engine/GUI/ORVOWidgetReader0250.h"

#include "Engine/GUI/ORVOGUIButton.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GuiFactory.h"
#include "widgets/DictionaryHelper.h"

using namespace CustomExt;

UIWidget* ORVOWidgetReader0250::widgetFromJsonDictionary(JsonDictionary* data) {
    DictionaryHelper* dh = DictionaryHelper::shareHelper();
    const char* classname = dh->getStringValue_json(data, "classname");
    if (!classname) return nullptr;
    JsonDictionary* options = dh->getSubDictionary_json(data, "options");
    UIWidget* widget = nullptr;
    std::string name = classname;
    if (name == "Button" || name == "TextButton") {
        widget = ORVOGUIButton::create();
        setPropsForButtonFromJsonDictionary(widget, options);
    } else {
        widget = makePlainWidget(name, options);
    }
    dh->releaseDictionary(options);
    if (!widget) return nullptr;
    int count = dh->getArrayCount_json(data, "children");
    for (int i = 0; i < count; ++i) {
        JsonDictionary* child = dh->getDictionaryFromArray_json(data, "children", i);
        UIWidget* w = child ? widgetFromJsonDictionary(child) : nullptr;
        dh->releaseDictionary(child);
        if (w) widget->addChildWidget(w);
    }
    return widget;
}

void ORVOWidgetReader0250::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* object = dynamic_cast<ORVOGUIObject*>(widget);
    fr::Button* button = GuiFactory::createButtonWithFrameName("", text(options, "normal"));
    if (object && button) {
        object->setHostedNode(button);
        object->getRenderer()->addChild(button);
    }
}
