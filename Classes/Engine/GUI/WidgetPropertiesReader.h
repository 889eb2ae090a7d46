#pragma once
// A property reader for one layout file: builds its widget tree and reads each node's options.
#include "engine/Ref.h"
#include "widgets/JsonDictionary.h"
#include "widgets/UIWidget.h"

#include <functional>
#include <string>

namespace CustomExt {

class WidgetPropertiesReader : public engine::Ref {
public:
    virtual UIWidget* createWidget(JsonDictionary* dictionary, const char* fullPath, const char* fileName) = 0;
    virtual UIWidget* widgetFromJsonDictionary(JsonDictionary* dictionary) = 0;

    const std::string& getFilePath() const { return filePath; }

protected:
    // Sheets, design size, root widget, root size (the steps both formats share).
    UIWidget* buildFromDocument(JsonDictionary* dictionary, const char* fullPath, const char* fileName,
                                bool skipEventSheet);
    // A picture record of the current format: 0 a file beside the layout, 1 a sprite frame.
    // Calls load with the picture's name and type; nothing for an empty file path or another type.
    void loadPictureRecord(JsonDictionary* options, const char* key,
                           const std::function<void(const std::string&, TextureResType)>& load);
    // A picture of the older format: the text of key, a frame name when "useMergedTexture" is set.
    void loadMergedPicture(JsonDictionary* options, const char* key,
                           const std::function<void(const std::string&, TextureResType)>& load);
    // Options' text, or "" when missing.
    static std::string text(JsonDictionary* options, const char* key);

    std::string filePath;
};

} // namespace CustomExt
