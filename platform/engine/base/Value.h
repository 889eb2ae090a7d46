#pragma once
// A loosely typed value as property lists hold them: nothing, a flag, a whole or real number,
// a text, a list or a dictionary keyed by text.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value() = default;
    explicit Value(bool b) : type_(Type::BOOLEAN), b_(b) {}
    explicit Value(int i) : type_(Type::INTEGER), i_(i) {}
    explicit Value(double d) : type_(Type::DOUBLE), d_(d) {}
    explicit Value(const std::string& s) : type_(Type::STRING), s_(s) {}
    explicit Value(const char* s) : type_(Type::STRING), s_(s) {}
    explicit Value(const ValueVector& v) : type_(Type::VECTOR), v_(std::make_shared<ValueVector>(v)) {}
    explicit Value(const ValueMap& m) : type_(Type::MAP), m_(std::make_shared<ValueMap>(m)) {}

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    // Conversions as property-list readers expect: texts of numbers read as numbers, and so on.
    bool asBool() const;
    int asInt() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;
    // Empty when the value is of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

private:
    Type type_ = Type::NONE;
    bool b_ = false;
    int i_ = 0;
    double d_ = 0;
    std::string s_;
    std::shared_ptr<ValueVector> v_;
    std::shared_ptr<ValueMap> m_;
};

} // namespace engine
