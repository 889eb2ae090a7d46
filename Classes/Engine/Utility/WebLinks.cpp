#include "Engine/Utility/WebLinks.h"

#include <cctype>

namespace web_links {

namespace {

// The link starts with the scheme, in any case, followed by "://" and at least one character.
bool hasScheme(const std::string& link, const char* scheme) {
    const std::string prefix = std::string(scheme) + "://";
    if (link.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(link[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool isOpenable(const std::string& link, bool allowHttp) {
    if (link.size() > kMaxLinkLength) return false;
    if (!hasScheme(link, "https") && !(allowHttp && hasScheme(link, "http"))) return false;
    for (char ch : link) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c == 127 || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`' || c == '\\')
            return false;
    }
    return true;
}

} // namespace web_links
