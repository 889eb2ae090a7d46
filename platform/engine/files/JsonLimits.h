#pragma once
// Limits on the JSON files the configuration and user-defaults readers take. A damaged or hostile
// file must be refused while it is read or parsed, not after the parser has built it.
#include <rapidjson/document.h>

#include <cstddef>
#include <string>

namespace engine {
namespace json_limits {

// The largest real configuration file is well under 6 MiB.
constexpr size_t kMaxConfigurationBytes = 16u << 20;
// The user-defaults file holds small settings; larger values are kept beside it.
constexpr size_t kMaxUserDefaultBytes = 32u << 20;
// As deep as the layout reader goes; real files nest fewer than ten levels.
constexpr int kMaxDepth = 200;

enum class ParseOutcome { Parsed, TooDeep, NotJson };
// Parses text into doc in one pass that stops at the first array or object deeper than maxDepth,
// so neither the parse nor a later walk or free of the tree recurses without bound. On a failure
// doc is left null. The cheap way to read every file the game loads, trusted or not.
ParseOutcome parseWithin(rapidjson::Document& doc, const std::string& text, int maxDepth = kMaxDepth);

} // namespace json_limits
} // namespace engine
