#pragma once
// Where the platform bridge hands the Java side's answers to the game. Each operation stands for
// exactly one operation of a game manager, named after it, and says whether the game took the
// answer. The base class takes none: the bridge then logs that the answer had no receiver and
// drops it. Tests register their own receiver to watch the hand-over.
#include "Engine/Utility/GameProvider.h"

#include <string>

class PlatformReceiver : public GameProvider<PlatformReceiver> {
public:
    virtual ~PlatformReceiver() = default;

    // TokenMgr::responseAccessToken(token, error)
    virtual bool tokenResponseAccessToken(const std::string&, int) { return false; }
    // TokenMgr's accountName
    virtual bool tokenSetAccountName(const std::string&) { return false; }
    // TokenMgr's referrer
    virtual bool tokenSetReferrer(const std::string&) { return false; }
    // PontixUtility::getTokenPontixNative()
    virtual bool pontixGetTokenPontixNative() { return false; }
    // PontixUtility::onGetFriend(json)
    virtual bool pontixOnGetFriend(const std::string&) { return false; }
    // PontixUtility::onGetProfile(json)
    virtual bool pontixOnGetProfile(const std::string&) { return false; }
    // FacebookUtility::onGetFriend(json), onGetFriendComplete(), onGetFriendFail(),
    // sendInviteSuccess(), sendInviteFail()
    virtual bool facebookOnGetFriend(const std::string&) { return false; }
    virtual bool facebookOnGetFriendComplete() { return false; }
    virtual bool facebookOnGetFriendFail() { return false; }
    virtual bool facebookSendInviteSuccess() { return false; }
    virtual bool facebookSendInviteFail() { return false; }
    // FriendFacebookData's received flag, cleared before the friends are asked for
    virtual bool facebookClearFriendDataReceived() { return false; }
    // CityMgr::validateGoogleIap(purchaseData, signature)
    virtual bool cityValidateGoogleIap(const std::string&, const std::string&) { return false; }
    // CityMgr::responseIAPReceipt(receipt, type)
    virtual bool cityResponseIAPReceipt(const std::string&, int) { return false; }
    // WaitingGUI show / hide
    virtual bool showWaitingGui() { return false; }
    virtual bool hideWaitingGui() { return false; }
};
