#pragma once
// One JSON object or array of a layout file, over jsoncpp. Every getter checks the type of what it
// reads, so a file of the wrong shape yields defaults, never an exception.
#include <json/json.h>

#include <memory>
#include <string>

namespace CustomExt {

class JsonDictionary {
public:
    JsonDictionary();
    explicit JsonDictionary(const Json::Value& value);

    // Parses a whole document; false (and an empty dictionary) when the text is not JSON.
    bool initWithDescription(const std::string& text, std::string* error = nullptr);

    bool isKeyValidate(const char* key) const;
    int getItemIntValue(const char* key, int defaultValue) const;
    float getItemFloatValue(const char* key, float defaultValue) const;
    bool getItemBoolValue(const char* key, bool defaultValue) const;
    // nullptr when the key is missing or not a text.
    const char* getItemStringValue(const char* key) const;
    // A new dictionary the caller deletes; nullptr when the key holds no object.
    JsonDictionary* getSubDictionary(const char* key) const;
    int getArrayItemCount(const char* key) const;
    // Elements of an array member; nullptr / defaults when out of range or of the wrong type.
    JsonDictionary* getSubItemFromArray(const char* key, int index) const;
    const char* getStringValueFromArray(const char* key, int index) const;

    bool isObject() const { return node_->isObject(); }
    const Json::Value& value() const { return *node_; }

private:
    // A part of a document: shares the document, so sub-dictionaries cost no copy.
    JsonDictionary(std::shared_ptr<const Json::Value> doc, const Json::Value* node);
    const Json::Value* member(const char* key) const;
    const Json::Value* element(const char* key, int index) const;

    std::shared_ptr<const Json::Value> doc_;
    const Json::Value* node_;
};

// Numbers of a document as the layout editor writes them: integers, doubles or flags.
bool jsonToDouble(const Json::Value& v, double* out);

} // namespace CustomExt
