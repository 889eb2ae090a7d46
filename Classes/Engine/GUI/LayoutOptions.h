#pragma once
// Short typed reads of a layout node's options, with the defaults layouts rely on: a missing
// number reads as 0, a missing flag as false.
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
inline engine::Rect capInsets(JsonDictionary* o) {
    return engine::Rect(fnum(o, "capInsetsX"), fnum(o, "capInsetsY"), fnum(o, "capInsetsWidth"),
                        fnum(o, "capInsetsHeight"));
}

} // namespace layout_options
} // namespace CustomExt
