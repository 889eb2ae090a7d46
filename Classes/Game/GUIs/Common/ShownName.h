#pragma once
// Names from the server (players, clans) are as long as their owners made them; a label on a
// row or a panel has room for only so many characters.
#include <cstddef>
#include <string>

namespace shown_name {

// Characters (code points) of a name a label shows; a longer name is cut and ends in "…".
constexpr std::size_t kMaxNameCodePoints = 16;

// The name cut to `limit` code points (the last of them the ellipsis), never inside a UTF-8
// sequence; a name that fits, or is not valid UTF-8 past the cut, is cut at whole bytes of
// whole characters only.
std::string shortened(const std::string& name, std::size_t limit = kMaxNameCodePoints);

} // namespace shown_name
