#pragma once
// The widget set's typed access to layout documents. Sub-dictionaries it hands out stay in its
// cache until the reader releases them or the cache is purged at exit.
#include "widgets/JsonDictionary.h"

#include <set>
#include <string>

namespace CustomExt {

class DictionaryHelper {
public:
    static DictionaryHelper* shareHelper();
    static void purgeDictionaryHelper();

    JsonDictionary* getSubDictionary_json(const JsonDictionary* root, const char* key);
    JsonDictionary* getDictionaryFromArray_json(const JsonDictionary* root, const char* key, int index);
    // Deletes a dictionary handed out by this helper (any other pointer is left alone).
    void releaseDictionary(JsonDictionary* dict);
    size_t cachedCount() const { return cache_.size(); }

    bool checkObjectExist_json(const JsonDictionary* root, const char* key) const;
    int getIntValue_json(const JsonDictionary* root, const char* key, int def = 0) const;
    float getFloatValue_json(const JsonDictionary* root, const char* key, float def = 0.f) const;
    bool getBooleanValue_json(const JsonDictionary* root, const char* key, bool def = false) const;
    // nullptr when missing.
    const char* getStringValue_json(const JsonDictionary* root, const char* key) const;
    int getArrayCount_json(const JsonDictionary* root, const char* key) const;
    const char* getStringValueFromArray_json(const JsonDictionary* root, const char* key, int index) const;

private:
    DictionaryHelper() = default;
    ~DictionaryHelper();
    JsonDictionary* keep(JsonDictionary* dict);

    std::set<JsonDictionary*> cache_;
};

} // namespace CustomExt
