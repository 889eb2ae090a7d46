#pragma once
// The game's layout reader: ORVOwidgetFromJsonFile(path) reads a layout file into a widget tree.
#include "Engine/GUI/GUIReader.h"

class ORVOGUIReader : public CustomExt::GUIReader, public ManagerInstance<ORVOGUIReader> {
public:
    // Its own instance, apart from the widget set's shared reader.
    using ManagerInstance<ORVOGUIReader>::getInstance;
    using ManagerInstance<ORVOGUIReader>::getCurInstance;
    using ManagerInstance<ORVOGUIReader>::destroyInstance;

    // The root widget, autoreleased and not added anywhere; nullptr when the file cannot be read.
    CustomExt::UIWidget* ORVOwidgetFromJsonFile(const char* path);
    // The same from the file's text already read; path names the file (see readLayoutText).
    CustomExt::UIWidget* ORVOwidgetFromJsonText(const std::string& content, const char* path);

private:
    friend class ManagerInstance<ORVOGUIReader>;
    using ManagerInstance<ORVOGUIReader>::instanceEnding;
    ORVOGUIReader() = default;
    void instanceMade();
};
