#pragma once
// The one check a link from outside (a mail, a payment answer) passes before the platform opens
// it: a web address and nothing that could end it early or smuggle a second one in.
#include <cstddef>
#include <string>

namespace web_links {

// Long enough for a payment provider's address with its tokens.
constexpr size_t kMaxLinkLength = 2048;

// "https://" (with `allowHttp` also "http://"), in any case, then an address: no whitespace,
// quote, angle bracket or control character, at most kMaxLinkLength bytes in all.
bool isOpenable(const std::string& link, bool allowHttp);

} // namespace web_links
