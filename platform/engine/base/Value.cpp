#include "engine/base/Value.h"

#include <cstdlib>

namespace engine {

bool Value::asBool() const {
    switch (type_) {
    case Type::BOOLEAN: return b_;
    case Type::INTEGER: return i_ != 0;
    case Type::DOUBLE: return d_ != 0;
    case Type::STRING: return s_ == "true" || s_ == "1" || s_ == "YES";
    default: return false;
    }
}

int Value::asInt() const {
    switch (type_) {
    case Type::BOOLEAN: return b_ ? 1 : 0;
    case Type::INTEGER: return i_;
    case Type::DOUBLE: return static_cast<int>(d_);
    case Type::STRING: return static_cast<int>(std::strtol(s_.c_str(), nullptr, 10));
    default: return 0;
    }
}

double Value::asDouble() const {
    switch (type_) {
    case Type::BOOLEAN: return b_ ? 1 : 0;
    case Type::INTEGER: return i_;
    case Type::DOUBLE: return d_;
    case Type::STRING: return std::strtod(s_.c_str(), nullptr);
    default: return 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BOOLEAN: return b_ ? "true" : "false";
    case Type::INTEGER: return std::to_string(i_);
    case Type::DOUBLE: {
        std::string s = std::to_string(d_);
        return s;
    }
    case Type::STRING: return s_;
    default: return std::string();
    }
}

namespace {
ValueVector& emptyVector() {
    static ValueVector v;
    v.clear();
    return v;
}
ValueMap& emptyMap() {
    static ValueMap m;
    m.clear();
    return m;
}
} // namespace

const ValueVector& Value::asValueVector() const { return type_ == Type::VECTOR ? *v_ : emptyVector(); }
const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? *m_ : emptyMap(); }
ValueVector& Value::asValueVector() { return type_ == Type::VECTOR ? *v_ : emptyVector(); }
ValueMap& Value::asValueMap() { return type_ == Type::MAP ? *m_ : emptyMap(); }

} // namespace engine
