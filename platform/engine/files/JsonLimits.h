#pragma once
// Limits on the JSON files the configuration and user-defaults readers take. A damaged or hostile
// file must be refused before it is read or parsed, not after the parser has built it.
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

// True when no array or object in text nests deeper than maxDepth (strings are skipped, so a
// bracket inside one does not count). Cheap enough to run before every parse.
bool nestsWithin(const std::string& text, int maxDepth = kMaxDepth);

} // namespace json_limits
} // namespace engine
