#pragma once
// The widget set's layout reader: version numbers, the folder of the file being read and the
// design size of every layout file read (kept by the shared reader).
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "widgets/UIWidget.h"

#include <map>
#include <string>

namespace CustomExt {

class WidgetPropertiesReader;

class GUIReader : public engine::Ref, public ManagerInstance<GUIReader> {
public:
    // The largest packaged layout is about 300 KB; a larger file or text is refused (logged)
    // before it is read or parsed.
    static constexpr size_t kMaxLayoutBytes = 4u << 20;

    static GUIReader* shareReader();
    static void purgeGUIReader();

    // a.b.c.d -> a*1000 + b*100 + c*10 + d; texts shorter than 7 characters give 0.
    int getVersionInteger(const char* text);
    void storeFileDesignSize(const char* fileName, const engine::Size& size);
    engine::Size getFileDesignSize(const char* fileName) const;
    const std::string& getFilePath() const { return filePath; }

    // The widget set's whole-file entry with its plain property readers.
    UIWidget* widgetFromJsonFile(const char* fileName);

protected:
    friend class ManagerInstance<GUIReader>;
    GUIReader();
    ~GUIReader() override;

    // Reads a whole layout file with the property reader its version chooses (made by current
    // for version 250 and above, else by older); nullptr, with a line, when it cannot be read.
    UIWidget* readLayoutFile(const char* path, WidgetPropertiesReader* (*current)(),
                             WidgetPropertiesReader* (*older)());
    // The same for a layout file's text already read: path names it (its folder is where its
    // pictures are looked up); no file is read.
    UIWidget* readLayoutText(const std::string& content, const char* path, WidgetPropertiesReader* (*current)(),
                             WidgetPropertiesReader* (*older)());

    std::string filePath;

private:
    // Parses the text once its folder is set.
    UIWidget* readLayout(const std::string& content, const char* path, WidgetPropertiesReader* (*current)(),
                         WidgetPropertiesReader* (*older)());

protected:
    // File name -> "{width,height}"; absent only once the reader is torn down.
    std::map<std::string, std::string>* fileDesignSizes = nullptr;
};

} // namespace CustomExt
