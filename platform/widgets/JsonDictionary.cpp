/*
 * Parses JSON text and reads typed values from it by key or by array index. doc_ shares ownership
 * of the whole document while node_ points at the part this dictionary stands for, so node_ must
 * lie inside the value doc_ holds. Lookups go through member and element, which give nullptr for a
 * wrong shape, and the getters turn that into a default, zero or nullptr. Numbers and flags are
 * first brought to a double by jsonToDouble.
 */
#include "widgets/JsonDictionary.h"

#include <cmath>
#include <limits>
#include <exception>
#include <memory>

namespace CustomExt {

// Gives 1 or 0 for a flag and refuses text, null, arrays and objects, so a quoted "12" leaves the
// caller with its default.
bool jsonToDouble(const Json::Value& v, double* out) {
    if (v.isBool()) {
        *out = v.asBool() ? 1.0 : 0.0;
        return true;
    }
    if (v.isNumeric()) {
        *out = v.asDouble();
        // Infinity and NaN are refused, though *out has already been overwritten by then.
        return std::isfinite(*out);
    }
    return false;
}

JsonDictionary::JsonDictionary() : doc_(std::make_shared<Json::Value>()), node_(doc_.get()) {}

JsonDictionary::JsonDictionary(const Json::Value& value)
    : doc_(std::make_shared<Json::Value>(value)), node_(doc_.get()) {}

JsonDictionary::JsonDictionary(std::shared_ptr<const Json::Value> doc, const Json::Value* node)
    : doc_(std::move(doc)), node_(node) {}

// Replaces the content even on failure: the old document is dropped for a null value, in which
// lookups find nothing. Sub-dictionaries made earlier share the old document and keep it alive.
bool JsonDictionary::initWithDescription(const std::string& text, std::string* error) {
    Json::CharReaderBuilder builder;
    // Deep nesting in a damaged file must not exhaust the stack of the parser or of the readers.
    builder["stackLimit"] = 200;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    auto root = std::make_shared<Json::Value>();
    std::string errs;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), root.get(), &errs);
    } catch (const std::exception& e) {
        // The parser throws when a document nests deeper than the stack limit.
        errs = e.what();
    }
    if (!parsed) {
        doc_ = std::make_shared<Json::Value>();
        node_ = doc_.get();
        if (error) *error = errs;
        return false;
    }
    doc_ = root;
    node_ = root.get();
    return true;
}

const Json::Value* JsonDictionary::member(const char* key) const {
    // jsoncpp's find asserts on a value that is neither an object nor null, so arrays and scalars
    // are turned away first.
    if (!key || !node_->isObject()) return nullptr;
    return node_->find(key, key + std::char_traits<char>::length(key));
}

const Json::Value* JsonDictionary::element(const char* key, int index) const {
    const Json::Value* arr = member(key);
    // The test for a negative index comes before the cast, because ArrayIndex is unsigned.
    if (!arr || !arr->isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= arr->size()) return nullptr;
    return &(*arr)[static_cast<Json::ArrayIndex>(index)];
}

bool JsonDictionary::isKeyValidate(const char* key) const {
    const Json::Value* v = member(key);
    return v && !v->isNull();
}

int JsonDictionary::getItemIntValue(const char* key, int defaultValue) const {
    const Json::Value* v = member(key);
    double d = 0;
    if (!v || !jsonToDouble(*v, &d)) return defaultValue;
    // Clamped because casting a double outside the range of int is undefined: 3e9 gives
    // 2147483647, while 2.9 is simply cut to 2.
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

float JsonDictionary::getItemFloatValue(const char* key, float defaultValue) const {
    const Json::Value* v = member(key);
    double d = 0;
    if (!v || !jsonToDouble(*v, &d)) return defaultValue;
    // Same clamping for float: 1e39 becomes the largest finite float, not infinity.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
    return static_cast<float>(d);
}

bool JsonDictionary::getItemBoolValue(const char* key, bool defaultValue) const {
    const Json::Value* v = member(key);
    double d = 0;
    if (!v || !jsonToDouble(*v, &d)) return defaultValue;
    // Any number but zero counts as true, so 0.5 is true.
    return d != 0.0;
}

const char* JsonDictionary::getItemStringValue(const char* key) const {
    const Json::Value* v = member(key);
    if (!v || !v->isString()) return nullptr;
    // The pointer leads into the document, so it holds only while some dictionary still shares
    // that document.
    return v->asCString();
}

JsonDictionary* JsonDictionary::getSubDictionary(const char* key) const {
    const Json::Value* v = member(key);
    if (!v || !v->isObject()) return nullptr;
    // The child holds doc_ too, so it may outlive this dictionary.
    return new JsonDictionary(doc_, v);
}

int JsonDictionary::getArrayItemCount(const char* key) const {
    const Json::Value* v = member(key);
    if (!v || !v->isArray()) return 0;
    return static_cast<int>(v->size());
}

JsonDictionary* JsonDictionary::getSubItemFromArray(const char* key, int index) const {
    const Json::Value* v = element(key, index);
    if (!v || !v->isObject()) return nullptr;
    return new JsonDictionary(doc_, v);
}

const char* JsonDictionary::getStringValueFromArray(const char* key, int index) const {
    const Json::Value* v = element(key, index);
    if (!v || !v->isString()) return nullptr;
    return v->asCString();
}

} // namespace CustomExt
