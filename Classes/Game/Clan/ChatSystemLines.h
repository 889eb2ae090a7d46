#pragma once
// The clan chat's system lines (sender 0): a payload "kind@name@name@name" becomes the localised
// text of its kind with the names put in; a payload of no known kind is a ready text.
#include "engine/base/Types.h"

#include <functional>
#include <string>
#include <vector>

// The localised text of a system payload; a ready text comes back unchanged.
std::string getClanSystemMessage(const std::string& payload);
// The colour (an index of Utility::getColor) the line is drawn in.
int getColorIndexMessage(const std::string& payload);
engine::Color3B getColorMessage(const std::string& payload);

namespace chat_lines {
// Puts each placeholder's value in, in one pass over the template: a value that holds a
// placeholder's name is not rewritten. Placeholders are tried longest first.
// A localised text by its key.
using TextLookUp = std::function<std::string(const std::string&)>;
// getClanSystemMessage with the texts taken from `text`.
std::string systemMessage(const std::string& payload, const TextLookUp& text);
std::string fillPlaceholders(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values);
} // namespace chat_lines
