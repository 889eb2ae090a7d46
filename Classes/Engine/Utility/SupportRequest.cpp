/*
 * Builds the signed link to the support request page and opens it in the in-game web view. The
 * player's text is Base64-encoded once for its own field, then the whole query is encoded again
 * and becomes the single "param" value.
 */
#include "Engine/Utility/SupportRequest.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/Base64.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"

namespace {
const char* const kProductId = "283";

std::string base64(const std::string& text) {
    return base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}
} // namespace

std::string supportRequestLink(int userId, const std::string& content) {
    const std::string user = std::to_string(userId);
    const std::string body = base64(content);
    const std::string salt = AppSettings::getInstance()->getString(AppSettings::kSupportSigningSalt);
    // The signature covers the encoded body, not the clear text, and joins its parts without
    // separators. Any change to user, product, body or "mobile" has to be made both here and in
    // the query.
    const std::string sig = engine::md5Hex(user + kProductId + body + "mobile" + salt);
    const std::string query = "User=" + user + "&Productid=" + kProductId + "&Content=" + body +
                              "&Source=mobile&Sig=" + sig;
    // Base64 holds '+', '/' and '=', which a query value must carry percent-encoded.
    return AppSettings::getInstance()->getString(AppSettings::kSupportRequestPage) +
           "?param=" + Utility::UrlEncode(base64(query));
}

void callNewSupport(int userId, const std::string& content) {
    const std::string link = supportRequestLink(userId, content);
    // The link carries the signature: log that it is there, not the link itself.
    engine::log("support link %zu characters", link.size());
    PlatformUtil::openWebview(link);
}
