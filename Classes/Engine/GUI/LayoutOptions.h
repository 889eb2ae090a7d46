#pragma once
// Short typed reads of a layout node's options, with the defaults layouts rely on: a missing
// number reads as 0, a missing flag as false.
#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "widgets/DictionaryHelper.h"

#include <cstdint>

namespace CustomExt {
namespace layout_options {

inline DictionaryHelper* dh() { return DictionaryHelper::shareHelper(); }
inline bool has(JsonDictionary* o, const char* key) { return dh()->checkObjectExist_json(o, key); }
inline int num(JsonDictionary* o, const char* key, int def = 0) { return dh()->getIntValue_json(o, key, def); }
inline float fnum(JsonDictionary* o, const char* key, float def = 0.f) { return dh()->getFloatValue_json(o, key, def); }
inline bool flag(JsonDictionary* o, const char* key) { return dh()->getBooleanValue_json(o, key); }
// A colour component or opacity, kept within 0..255.
inline uint8_t byte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
// An enum stored as an integer: a value outside first..last is not a value of the enum at all,
// so it takes the default, with one line naming the key and the value.
template <class E> E enumValue(JsonDictionary* o, const char* key, E first, E last, E def) {
    int v = num(o, key, static_cast<int>(def));
    if (v >= static_cast<int>(first) && v <= static_cast<int>(last)) return static_cast<E>(v);
    engine::log("layout: %s %d is out of range %d..%d, using %d", key, v, static_cast<int>(first),
                static_cast<int>(last), static_cast<int>(def));
    return def;
}
inline engine::Rect capInsets(JsonDictionary* o) {
    return engine::Rect(fnum(o, "capInsetsX"), fnum(o, "capInsetsY"), fnum(o, "capInsetsWidth"),
                        fnum(o, "capInsetsHeight"));
}

} // namespace layout_options
} // namespace CustomExt
