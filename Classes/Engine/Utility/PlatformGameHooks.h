#pragma once
// Where the platform bridge hands the Java side's answers to game managers that are not built
// yet. Each hook stands for exactly one operation of its manager, named after it; when that
// manager lands, PlatformUtil calls it directly and the hook goes away. An unset hook logs
// that the answer had no receiver and drops it. Tests set hooks to watch the hand-over.
#include <functional>
#include <string>

class PlatformGameHooks {
public:
    // TokenMgr::responseAccessToken(token, error)
    static std::function<void(const std::string&, int)> tokenResponseAccessToken;
    // TokenMgr's accountName
    static std::function<void(const std::string&)> tokenSetAccountName;
    // TokenMgr's referrer
    static std::function<void(const std::string&)> tokenSetReferrer;
    // PontixUtility::getTokenPontixNative()
    static std::function<void()> pontixGetTokenPontixNative;
    // PontixUtility::onGetFriend(json)
    static std::function<void(const std::string&)> pontixOnGetFriend;
    // PontixUtility::onGetProfile(json)
    static std::function<void(const std::string&)> pontixOnGetProfile;
    // FacebookUtility::onGetFriend(json), onGetFriendComplete(), onGetFriendFail(),
    // sendInviteSuccess(), sendInviteFail()
    static std::function<void(const std::string&)> facebookOnGetFriend;
    static std::function<void()> facebookOnGetFriendComplete;
    static std::function<void()> facebookOnGetFriendFail;
    static std::function<void()> facebookSendInviteSuccess;
    static std::function<void()> facebookSendInviteFail;
    // FriendFacebookData's received flag, cleared before the friends are asked for
    static std::function<void()> facebookClearFriendDataReceived;
    // CityMgr::validateGoogleIap(purchaseData, signature)
    static std::function<void(const std::string&, const std::string&)> cityValidateGoogleIap;
    // CityMgr::responseIAPReceipt(receipt, type)
    static std::function<void(const std::string&, int)> cityResponseIAPReceipt;
    // WaitingGUI show / hide
    static std::function<void()> showWaitingGui;
    static std::function<void()> hideWaitingGui;
    // The launch configuration's NEED_LOG (false until it is read)
    static std::function<bool()> needLog;

    // Every hook back to unset.
    static void clear();
};
