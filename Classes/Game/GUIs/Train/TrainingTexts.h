#pragma once
// Localised texts of the training, spell and research pages that carry numbers or names: each
// mark is replaced in turn, never used as a format, so a table's text cannot read a missing
// argument.
#include "Engine/Utility/LanguageManager.h"

#include <string>

namespace training_texts {

// `text` with its first `mark` ("%d" or "%s") replaced; a text without one stays as it is.
inline std::string fillFirst(std::string text, const char* mark, const std::string& value) {
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// The localised key with its first two "%d" replaced by a and b.
inline std::string twoNumbers(const std::string& key, int a, int b) {
    return fillFirst(fillFirst(localizedText(key), "%d", std::to_string(a)), "%d", std::to_string(b));
}

} // namespace training_texts
