/*
 * Builds a widget tree from the older format. widgetFromJsonDictionary picks the widget by class
 * name, applies its options, then adds its children; the button override creates the fr::Button
 * and places it in the host.
 */
#include "Engine/GUI/ORVOWidgetReader0250.h"

#include "Engine/GUI/ORVOGUIButton.h"
#include "Engine/GUI/framework/control/Button.h"
#include "widgets/DictionaryHelper.h"

using namespace CustomExt;

UIWidget* ORVOWidgetReader0250::widgetFromJsonDictionary(JsonDictionary* data) {
    std::string classname = text(data, "classname");
    JsonDictionary* options = DictionaryHelper::shareHelper()->getSubDictionary_json(data, "options");
    UIWidget* widget = classname == "Button" || classname == "TextButton" ? ORVOGUIButton::create()
                                                                          : createPlainWidget(classname, false);
    readOptions(classname, widget, options);
    // Options are finished with before the children are read, and are released even when no widget
    // was made.
    DictionaryHelper::shareHelper()->releaseDictionary(options);
    if (widget) readChildren(data, [widget](UIWidget* child) { widget->addChildWidget(child); });
    return widget;
}

void ORVOWidgetReader0250::setPropsForButtonFromJsonDictionary(UIWidget* widget, JsonDictionary* options) {
    setPropsForWidgetFromJsonDictionary(widget, options);
    auto* object = dynamic_cast<ORVOGUIObject*>(widget);
    fr::Button* button = fr::Button::createWithFrameName("", text(options, "normal"));
    // Without a button the widget stays as a host with nothing hosted, though its common
    // properties are already set.
    if (object && button) {
        object->setHostedNode(button);
        object->getRenderer()->addChild(button);
    }
}
