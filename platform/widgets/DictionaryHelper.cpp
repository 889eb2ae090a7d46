/*
 * Reads layout dictionaries through one lazily created helper and owns the sub-dictionaries it
 * hands out. The two dictionary getters pass their result through keep, which records it in
 * cache_; it then lives until releaseDictionary deletes it or until the purge deletes the helper
 * and whatever is left in the set. The scalar getters cache nothing and turn a null root into the
 * default, false, zero or nullptr.
 */
#include "widgets/DictionaryHelper.h"

#include "engine/base/InstanceRegistry.h"

namespace CustomExt {
namespace {
DictionaryHelper* sharedHelper = nullptr;
}

// Registers the purge along with each new helper, so one created after a purge is registered
// again.
DictionaryHelper* DictionaryHelper::shareHelper() {
    if (!sharedHelper) {
        sharedHelper = new DictionaryHelper();
        engine::InstanceRegistry::add("DictionaryCache", &DictionaryHelper::purgeDictionaryHelper);
    }
    return sharedHelper;
}

void DictionaryHelper::purgeDictionaryHelper() {
    delete sharedHelper;
    // Reset so that the next shareHelper call builds a fresh helper instead of returning the
    // deleted one.
    sharedHelper = nullptr;
}

DictionaryHelper::~DictionaryHelper() {
    for (JsonDictionary* d : cache_) delete d;
}

JsonDictionary* DictionaryHelper::keep(JsonDictionary* dict) {
    // A failed lookup stays out of the set, so cachedCount counts real dictionaries only.
    if (dict) cache_.insert(dict);
    return dict;
}

JsonDictionary* DictionaryHelper::getSubDictionary_json(const JsonDictionary* root, const char* key) {
    return root ? keep(root->getSubDictionary(key)) : nullptr;
}

JsonDictionary* DictionaryHelper::getDictionaryFromArray_json(const JsonDictionary* root, const char* key, int index) {
    return root ? keep(root->getSubItemFromArray(key, index)) : nullptr;
}

void DictionaryHelper::releaseDictionary(JsonDictionary* dict) {
    // The set is searched before anything is deleted, so null or a root dictionary the caller owns
    // is not found and is left alone.
    auto it = cache_.find(dict);
    if (it == cache_.end()) return;
    cache_.erase(it);
    delete dict;
}

bool DictionaryHelper::checkObjectExist_json(const JsonDictionary* root, const char* key) const {
    return root && root->isKeyValidate(key);
}

int DictionaryHelper::getIntValue_json(const JsonDictionary* root, const char* key, int def) const {
    return root ? root->getItemIntValue(key, def) : def;
}

float DictionaryHelper::getFloatValue_json(const JsonDictionary* root, const char* key, float def) const {
    return root ? root->getItemFloatValue(key, def) : def;
}

bool DictionaryHelper::getBooleanValue_json(const JsonDictionary* root, const char* key, bool def) const {
    return root ? root->getItemBoolValue(key, def) : def;
}

const char* DictionaryHelper::getStringValue_json(const JsonDictionary* root, const char* key) const {
    return root ? root->getItemStringValue(key) : nullptr;
}

int DictionaryHelper::getArrayCount_json(const JsonDictionary* root, const char* key) const {
    return root ? root->getArrayItemCount(key) : 0;
}

const char* DictionaryHelper::getStringValueFromArray_json(const JsonDictionary* root, const char* key,
                                                           int index) const {
    return root ? root->getStringValueFromArray(key, index) : nullptr;
}

} // namespace CustomExt
