#pragma once
// What the paid offers (first top-up, level investment, theme, crazy deal) share: their texts.
#include <string>

namespace offer_payments {

// The localised text of `key` with every `from` replaced by `to`.
std::string replaced(const std::string& key, const std::string& from, const std::string& to);

} // namespace offer_payments
