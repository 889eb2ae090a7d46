/*
 * Fills a placeholder in a localised text; `replaceAll` works on a local copy, and the caller gets
 * the result.
 */
#include "Game/GUIs/Payment/OfferPayments.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"

namespace offer_payments {

std::string replaced(const std::string& key, const std::string& from, const std::string& to) {
    std::string text = localizedText(key);
    CStringUtils::replaceAll(text, from, to);
    return text;
}

} // namespace offer_payments
