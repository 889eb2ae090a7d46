/*
 * Matches the server's answers to the store purchases sent for checking and decides whether a
 * purchase is to be consumed. The caller asks maySend, sends the check and then calls sent;
 * onAnswer pairs each answer with the oldest check in flight, so sent must be called in sending
 * order. Two bounded memories stop a repeated check and a repeated consumption. Starting a payment
 * is separate and uses none of this state.
 */
#include "Game/Payment/StorePurchases.h"

#include "Engine/Utility/PlatformUtil.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <iterator>

void StorePurchases::Remembered::add(const std::string& s) {
    // A repeated entry keeps its old place, so set and order always hold the same entries.
    if (!set.insert(s).second) return;
    order.push_back(s);
    if (order.size() > kMostRemembered) {
        // Erased from the set before the pop, which destroys the string being looked up. The 257th
        // entry pushes out the first.
        set.erase(order.front());
        order.pop_front();
    }
}

namespace {
// The store's product id in a purchase's data (a JSON object), or "".
std::string productOf(const std::string& purchaseData) {
    rapidjson::Document doc;
    doc.Parse(purchaseData.c_str(), purchaseData.size());
    // The object check has to come before FindMember, which is only valid on a JSON object.
    if (doc.HasParseError() || !doc.IsObject()) return "";
    auto m = doc.FindMember("productId");
    return m != doc.MemberEnd() && m->value.IsString() ? m->value.GetString() : "";
}
} // namespace

bool StorePurchases::maySend(const std::string& purchaseData) const {
    if (std::find(inFlight.begin(), inFlight.end(), purchaseData) != inFlight.end()) {
        engine::log("store purchase already being checked: not sent again");
        return false;
    }
    if (checked.contains(purchaseData)) {
        engine::log("store purchase already checked: not sent again");
        return false;
    }
    return true;
}

void StorePurchases::sent(const std::string& purchaseData) { inFlight.push_back(purchaseData); }

bool StorePurchases::onAnswer(int code, const std::string& first) {
    if (inFlight.empty()) {
        engine::log("store purchase check answered with %d, none in flight: nothing consumed", code);
        return false;
    }
    // A copy, since the pop below destroys the queue's own string.
    const std::string data = inFlight.front();
    inFlight.pop_front();
    if (!accepted(code)) return false; // still owned: reported again after the next log-in
    checked.add(data);
    // checked goes by the purchase data, consumed by the name the server gives, so two differing
    // reports of one purchase still lead to one consumption.
    if (consumed.contains(first)) {
        engine::log("store purchase consumed already: not consumed again");
        return false;
    }
    consumed.add(first);
    lastConsumed = productOf(data);
    return true;
}

namespace {
constexpr int kWalletChannels[] = {13, 15};
constexpr int kMoneyPerG = 100;
} // namespace

void buyStoreProduct(const std::string& productId, int g) {
    const bool wallet = std::find(std::begin(kWalletChannels), std::end(kWalletChannels), SOURCE_CLIENT) !=
                        std::end(kWalletChannels);
    if (wallet) {
        const UserInfoStruct& me = GameDataMgr::getInstance()->myInfo;
        // The wallet is given money, not G: 50 G are sent as 5000.
        PlatformUtil::sendWalletPontixPayment(g * kMoneyPerG, me.userId, productId, me.sourceText);
    } else {
        PlatformUtil::purchaseAnItem(productId);
    }
    engine::log("BuyCoinByUSDItem::doBuyG %s", productId.c_str());
}
