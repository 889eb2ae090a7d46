#include "Engine/GUI/WidgetPropertiesReader.h"

#include "Engine/GUI/GUIReader.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "widgets/DictionaryHelper.h"

#include <cstdio>

namespace CustomExt {

std::string WidgetPropertiesReader::text(JsonDictionary* options, const char* key) {
    const char* s = DictionaryHelper::shareHelper()->getStringValue_json(options, key);
    return s ? s : "";
}

UIWidget* WidgetPropertiesReader::buildFromDocument(JsonDictionary* dictionary, const char* fullPath,
                                                    const char* fileName, bool skipEventSheet) {
    DictionaryHelper* dh = DictionaryHelper::shareHelper();
    filePath = fullPath ? fullPath : "";
    int sheets = dh->getArrayCount_json(dictionary, "textures");
    for (int i = 0; i < sheets; ++i) {
        const char* entry = dh->getStringValueFromArray_json(dictionary, "textures", i);
        if (!entry) continue;
        if (skipEventSheet && std::string(entry) == "event_tet.plist..") continue;
        // Kept for good and never reloaded: layout sheets outlive the sweep of unused textures.
        CustomSpriteFrameCache::addSpriteFramesWithFile(filePath + entry, true, false);
    }
    float designWidth = dh->getFloatValue_json(dictionary, "designWidth");
    float designHeight = dh->getFloatValue_json(dictionary, "designHeight");
    if (designWidth <= 0 || designHeight <= 0) {
        std::printf("Read design size error!\n");
        GUIReader::shareReader()->storeFileDesignSize(fileName, engine::Director::getInstance()->getWinSize());
    } else {
        GUIReader::shareReader()->storeFileDesignSize(fileName, engine::Size(designWidth, designHeight));
    }
    JsonDictionary* tree = dh->getSubDictionary_json(dictionary, "widgetTree");
    UIWidget* root = tree ? widgetFromJsonDictionary(tree) : nullptr;
    if (!tree) engine::log("layout file [%s] has no widget tree", fileName ? fileName : "");
    if (root && root->getContentSize() == engine::Size())
        root->setSize(engine::Size(designWidth, designHeight));
    // The animation block is not used by the game.
    JsonDictionary* animation = dh->getSubDictionary_json(dictionary, "animation");
    engine::log("file name == [%s]", fileName ? fileName : "");
    dh->releaseDictionary(tree);
    dh->releaseDictionary(animation);
    return root;
}

void WidgetPropertiesReader::loadPictureRecord(JsonDictionary* options, const char* key,
                                               const std::function<void(const std::string&, TextureResType)>& load) {
    DictionaryHelper* dh = DictionaryHelper::shareHelper();
    JsonDictionary* record = dh->getSubDictionary_json(options, key);
    if (!record) return;
    int type = dh->getIntValue_json(record, "resourceType");
    std::string path = text(record, "path");
    dh->releaseDictionary(record);
    if (type == UI_TEX_TYPE_LOCAL) {
        if (!path.empty()) load(filePath + path, UI_TEX_TYPE_LOCAL);
    } else if (type == UI_TEX_TYPE_PLIST) {
        load(path, UI_TEX_TYPE_PLIST);
    }
}

void WidgetPropertiesReader::loadMergedPicture(JsonDictionary* options, const char* key,
                                               const std::function<void(const std::string&, TextureResType)>& load) {
    bool merged = DictionaryHelper::shareHelper()->getBooleanValue_json(options, "useMergedTexture");
    std::string name = text(options, key);
    if (merged) load(name, UI_TEX_TYPE_PLIST);
    else if (!name.empty()) load(filePath + name, UI_TEX_TYPE_LOCAL);
}

} // namespace CustomExt
