#include "Engine/GUI/ORVOGUIReader.h"

#include "Engine/GUI/ORVOWidgetReader0250.h"
#include "Engine/GUI/ORVOWidgetReader0300.h"
#include "Engine/GUI/UILabelBMFontRenderer.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "widgets/DictionaryHelper.h"

#include <cstdio>

namespace {
ORVOGUIReader* instance = nullptr;
// Bitmap-font label widgets made before the first layout is read draw through the game's label too.
const bool labelRendererInstalled = (UILabelBMFontRenderer::install(), true);
} // namespace

ORVOGUIReader* ORVOGUIReader::getInstance() {
    if (!instance) {
        instance = new ORVOGUIReader();
        UILabelBMFontRenderer::install();
    }
    return instance;
}

void ORVOGUIReader::destroyInstance() {
    if (instance) instance->release();
    instance = nullptr;
}

CustomExt::UIWidget* ORVOGUIReader::ORVOwidgetFromJsonFile(const char* path) {
    if (!path) return nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    filePath = fullPath.substr(0, fullPath.rfind('/') + 1);
    std::string content = fullPath.empty() ? std::string() : files->getStringFromFile(path);
    if (content.empty()) {
        std::printf("read json file[%s] error!\n", path);
        std::fflush(stdout);
        return nullptr;
    }
    CustomExt::JsonDictionary* doc = new CustomExt::JsonDictionary();
    std::string error;
    if (!doc->initWithDescription(content, &error) || !doc->isObject()) {
        // A damaged or truncated file builds nothing.
        engine::log("layout file [%s] is not a JSON object", path);
        delete doc;
        return nullptr;
    }
    const char* version = CustomExt::DictionaryHelper::shareHelper()->getStringValue_json(doc, "version");
    CustomExt::WidgetPropertiesReader* reader = nullptr;
    if (version && getVersionInteger(version) > 249) reader = new ORVOWidgetReader0300();
    else reader = new ORVOWidgetReader0250();
    CustomExt::UIWidget* root = reader->createWidget(doc, filePath.c_str(), path);
    reader->release();
    delete doc;
    return root;
}
