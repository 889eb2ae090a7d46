#pragma once
// The game's layout reader: ORVOwidgetFromJsonFile(path) reads a layout file into a widget tree.
#include "Engine/GUI/GUIReader.h"

class ORVOGUIReader : public CustomExt::GUIReader {
public:
    static ORVOGUIReader* getInstance();
    static void destroyInstance();

    // The root widget, autoreleased and not added anywhere; nullptr when the file cannot be read.
    CustomExt::UIWidget* ORVOwidgetFromJsonFile(const char* path);

private:
    ORVOGUIReader() = default;
};
