/*
 * Gives storage to the static hooks, which start out empty, and one operation that empties them
 * all again. The state is shared by the whole process, so a callable set here stays until it is
 * replaced or cleared. Calling an empty std::function throws, so a hook has to be tested before it
 * is called.
 */
#include "Engine/Utility/PlatformGameHooks.h"

#include "engine/InstanceRegistry.h"

std::function<void(const std::string&, int)> PlatformGameHooks::tokenResponseAccessToken;
std::function<void(const std::string&)> PlatformGameHooks::tokenSetAccountName;
std::function<void(const std::string&)> PlatformGameHooks::tokenSetReferrer;
std::function<void()> PlatformGameHooks::pontixGetTokenPontixNative;
std::function<void(const std::string&)> PlatformGameHooks::pontixOnGetFriend;
std::function<void(const std::string&)> PlatformGameHooks::pontixOnGetProfile;
std::function<void(const std::string&)> PlatformGameHooks::facebookOnGetFriend;
std::function<void()> PlatformGameHooks::facebookOnGetFriendComplete;
std::function<void()> PlatformGameHooks::facebookOnGetFriendFail;
std::function<void()> PlatformGameHooks::facebookSendInviteSuccess;
std::function<void()> PlatformGameHooks::facebookSendInviteFail;
std::function<void()> PlatformGameHooks::facebookClearFriendDataReceived;
std::function<void(const std::string&, const std::string&)> PlatformGameHooks::cityValidateGoogleIap;
std::function<void(const std::string&, int)> PlatformGameHooks::cityResponseIAPReceipt;
std::function<void()> PlatformGameHooks::showWaitingGui;
std::function<void()> PlatformGameHooks::hideWaitingGui;
std::function<bool()> PlatformGameHooks::needLog;
// Defined after the hooks because objects of one source file are constructed from top to bottom.
static const engine::ResetStep resetHooks("PlatformGameHooks", [] { PlatformGameHooks::clear(); });

// Assigning nullptr also destroys the stored callable along with whatever it captured. The list is
// kept by hand: a new hook needs its line here, or it would survive a reset.
void PlatformGameHooks::clear() {
    tokenResponseAccessToken = nullptr;
    tokenSetAccountName = nullptr;
    tokenSetReferrer = nullptr;
    pontixGetTokenPontixNative = nullptr;
    pontixOnGetFriend = nullptr;
    pontixOnGetProfile = nullptr;
    facebookOnGetFriend = nullptr;
    facebookOnGetFriendComplete = nullptr;
    facebookOnGetFriendFail = nullptr;
    facebookSendInviteSuccess = nullptr;
    facebookSendInviteFail = nullptr;
    facebookClearFriendDataReceived = nullptr;
    cityValidateGoogleIap = nullptr;
    cityResponseIAPReceipt = nullptr;
    showWaitingGui = nullptr;
    hideWaitingGui = nullptr;
    needLog = nullptr;
}
