#include "Engine/Utility/PlatformUtil.h"

#include "Engine/Utility/CheckShared.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/PlatformReceiver.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

using engine::JniHelper;

const char* const PlatformUtil::ACTIVITY_CLASS = "com/talvik/brakmoor/Brakmoor";
const char* const PlatformUtil::PLATFORM_CLASS = "com/platform/AndroidPlatform";
const char* const PlatformUtil::REFERRER_CLASS = "com/talvik/brakmoor/LumoPlayReferrer";

std::string PlatformUtil::resPath;
std::string PlatformUtil::resPath2;
bool PlatformUtil::initDir = false;
bool PlatformUtil::initDir2 = false;
bool PlatformUtil::enableORVOTrackingSource = true;
static const engine::ResetStep resetPlatformUtil("PlatformUtil", [] { PlatformUtil::resetProcessState(); });

namespace {

#define JSTR "Ljava/lang/String;"

const char* const A = PlatformUtil::ACTIVITY_CLASS;
const char* const P = PlatformUtil::PLATFORM_CLASS;
const char* const R = PlatformUtil::REFERRER_CLASS;

bool needLog() { return GameFacts::get().needLog(); }

void noReceiver(const char* what) { engine::log("PlatformUtil: no receiver yet for %s", what); }

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A resource folder joins the engine's search paths. Archives (.obb) need an archive reader in
// the engine's file utilities, which this engine does not have yet: they are reported.
void addResourcePath(const std::string& path, bool front) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        files->addSearchPath(path, front);
    } else if (!files->addSearchArchive(path, front)) {
        engine::log("PlatformUtil: resource %s not added: not a zip archive", path.c_str());
    }
}

} // namespace

// ---- social log-in, SMS, links ----

void PlatformUtil::getAccessToken(int socialType) {
    JniHelper::callStaticVoidMethod(P, "getAccessToken", "(I)V", socialType);
}

void PlatformUtil::sendSms(const std::string& number, const std::string& text) {
    JniHelper::callStaticVoidMethod(P, "sendSMS", "(" JSTR ")V", number + ":" + text);
}

void PlatformUtil::call(const std::string& text) { JniHelper::callStaticVoidMethod(P, "call", "(" JSTR ")V", text); }

void PlatformUtil::makeToast(const std::string& text) {
    JniHelper::callStaticVoidMethod(P, "makeToast", "(" JSTR ")V", text);
}

void PlatformUtil::openWebview(const std::string& url) {
    if (contains(url, "market") || contains(url, "facebook") || contains(url, "fb")) {
        JniHelper::callStaticVoidMethod(A, "openURL", "(" JSTR ")V", url);
    } else {
        JniHelper::callStaticVoidMethod(P, "openLink", "(" JSTR ")V", url);
    }
}

void PlatformUtil::hideWebview() {}

int PlatformUtil::getNetworkConnection() { return JniHelper::callStaticIntMethod(P, "getNetworkConnection", "()I"); }

void PlatformUtil::openURL(const std::string& url) {
    JniHelper::callStaticVoidMethod(A, "openURL", "(" JSTR ")V", url);
}

void PlatformUtil::openFB(const std::string& page, const std::string& id) {
    JniHelper::callStaticVoidMethod(A, "openFB", "(" JSTR JSTR ")V", page, id);
}

// ---- billing ----

void PlatformUtil::showRequestBilling(const std::string& a, const std::string& b, const std::string& c,
                                      const std::string& d) {
    JniHelper::callStaticVoidMethod(P, "showDirectBillingGui", "(" JSTR JSTR JSTR JSTR ")V", a, b, c, d);
}

void PlatformUtil::setPaymentLiveStatus(bool live) {
    if (!live) JniHelper::callStaticVoidMethod(A, "turnOnPmDev", "()V");
}

void PlatformUtil::initIapHelper(const std::string& publicKey) {
    JniHelper::callStaticVoidMethod(P, "initIapHelper", "(" JSTR ")V", publicKey);
}

void PlatformUtil::purchaseAnItem(const std::string& productId) {
    JniHelper::callStaticVoidMethod(P, "purchaseAnItem", "(" JSTR ")V", productId);
}

void PlatformUtil::consumePurchase(const std::string& a, const std::string& b) {
    JniHelper::callStaticVoidMethod(P, "consumePurchase", "(" JSTR JSTR ")V", a, b);
}

void PlatformUtil::purchase(const std::string&) {}

// A Java side without the method (the store finishes on its own there) makes no call.
void PlatformUtil::finishTransaction(const std::string& id) {
    JniHelper::callStaticVoidMethod(P, "finishTransaction", "(" JSTR ")V", id);
}

void PlatformUtil::restoreCompletedTransactions() {}

void PlatformUtil::setTransactionObserver() {}

void PlatformUtil::responseIAPReceipt(const std::string& receipt, int n) {
    if (!PlatformReceiver::get().cityResponseIAPReceipt(receipt, n)) noReceiver("the purchase receipt");
}

// ---- the application ----

void PlatformUtil::resetApp() { JniHelper::callStaticVoidMethod(A, "doReset", "()V"); }

void PlatformUtil::quitGame() { engine::Director::getInstance()->end(); }

void PlatformUtil::checkDownloadResource() { JniHelper::callStaticVoidMethod(A, "checkResource", "()V"); }

void PlatformUtil::checkDownloadResourceNative() {
    JniHelper::callStaticVoidMethod(A, "checkDownloadResourceNative", "()V");
}

void PlatformUtil::addResource(const std::string& path) { addResourcePath(path, false); }

void PlatformUtil::addResourceToFirst(const std::string& path) { addResourcePath(path, true); }

void PlatformUtil::deleteResource() {}

void PlatformUtil::showWaitingGui() { PlatformReceiver::get().showWaitingGui(); }

void PlatformUtil::hideWaitingGui() { PlatformReceiver::get().hideWaitingGui(); }

bool PlatformUtil::checkIpadDevice() { return false; }

// ---- device facts ----

std::string PlatformUtil::getOSver() { return JniHelper::callStaticStringMethod(A, "getOSVersion", "()" JSTR); }

std::string PlatformUtil::getDeviceModel() { return JniHelper::callStaticStringMethod(A, "getDeviceModel", "()" JSTR); }

std::string PlatformUtil::getInstallSource() {
    return JniHelper::callStaticStringMethod(A, "getInstallSource", "()" JSTR);
}

std::string PlatformUtil::getDeviceID() { return JniHelper::callStaticStringMethod(A, "getIMEI", "()" JSTR); }

std::string PlatformUtil::getMemoryInfo() {
    return JniHelper::callStaticStringMethod(A, "getAvailableMemory", "()" JSTR);
}

std::string PlatformUtil::getTotalMemory() { return JniHelper::callStaticStringMethod(A, "getTotalMemory", "()" JSTR); }

std::string PlatformUtil::getGPUInfo() { return JniHelper::callStaticStringMethod(A, "getGPUInfo", "()" JSTR); }

std::string PlatformUtil::getCPUInfo() { return JniHelper::callStaticStringMethod(A, "getCpuInfo", "()" JSTR); }

std::string PlatformUtil::getOpenGLInfo() { return JniHelper::callStaticStringMethod(A, "getOpenGLInfo", "()" JSTR); }

std::string PlatformUtil::getMACAddress() { return JniHelper::callStaticStringMethod(A, "getMACAddress", "()" JSTR); }

std::string PlatformUtil::getPacketName() { return JniHelper::callStaticStringMethod(A, "getPackName", "()" JSTR); }

std::string PlatformUtil::getSimOperator() { return JniHelper::callStaticStringMethod(P, "getSimOperator", "()" JSTR); }

int PlatformUtil::getCarrier() {
    // A missing method gives an empty text, which maps to -1 like an unknown carrier.
    std::string name = lower(JniHelper::callStaticStringMethod(P, "getCarrier", "()" JSTR));
    if (contains(name, "viettel")) return 0;
    if (contains(name, "mobi")) return 1;
    if (contains(name, "vina")) return 2;
    return -1;
}

// ---- storage folders ----

std::string PlatformUtil::getExternalStorageDirectory() {
    if (resPath.empty()) resPath = JniHelper::callStaticStringMethod(A, "getExternalStorageDirectory", "()" JSTR);
    return resPath;
}

std::string PlatformUtil::getExternalStorageDirectory2() {
    if (resPath2.empty()) resPath2 = JniHelper::callStaticStringMethod(A, "getExternalStorageDirectory2", "()" JSTR);
    return resPath2;
}

void PlatformUtil::createResFolder() {
    if (initDir) return;
    createResFolder2();
    // Kept unset when the Java side lacks the method, as with the storage folder: asked again.
    initDir = JniHelper::callStaticVoidMethod(A, "createResFolder", "()V");
}

void PlatformUtil::createResFolder2() {
    if (initDir2) return;
    initDir2 = JniHelper::callStaticVoidMethod(A, "createResFolder2", "()V");
}

// ---- sharing ----

bool PlatformUtil::sharePhotoAble() { return JniHelper::callStaticBooleanMethod(A, "sharePhotoAble", "()Z"); }

int PlatformUtil::getShareFBResult() { return JniHelper::callStaticIntMethod(A, "getSharedResult", "()I"); }

void PlatformUtil::shareFBPhoto(const std::string&, engine::CallFunc* callback) {
    const std::string empty;
    // Without the Java method there is no share to wait for.
    if (!JniHelper::callStaticVoidMethod(A, "shareFBPhoto", "(" JSTR JSTR JSTR JSTR JSTR ")V", empty, empty, empty,
                                         empty, empty))
        return;
    // Not in any scene: the extra reference keeps it alive until its first final poll.
    CheckShared* checker = CheckShared::create(callback);
    checker->retain();
    checker->start();
}

void PlatformUtil::shareFB(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, engine::CallFunc* callback) {
    if (callback) callback->execute();
}

// ---- trackers and referrer ----

void PlatformUtil::sendGoogleEvent(const std::string& category, const std::string& action, const std::string& label,
                                   int value) {
    if (!needLog()) return;
    JniHelper::callStaticVoidMethod(A, "sendGoogleEvent", "(" JSTR JSTR JSTR "I)V", category, action, label, value);
}

void PlatformUtil::sendAppsFlyerPurchaseEvent(int amount) {
    if (!needLog()) return;
    JniHelper::callStaticVoidMethod(A, "sendAppsflyerEvent", "(" JSTR JSTR ")V", std::string("purchase"),
                                    std::to_string(amount));
}

void PlatformUtil::sendORVOTrackerLogin(const std::string& a, const std::string& b, const std::string& c,
                                        const std::string& d) {
    if (!needLog() || !enableORVOTrackingSource) return;
    JniHelper::callStaticVoidMethod(A, "sendORVOTrackerLogin", "(" JSTR JSTR JSTR JSTR ")V", a, b, c, d);
}

void PlatformUtil::initOrvoTracker(const std::string& country) {
    JniHelper::callStaticVoidMethod(A, "initOrvoTracker", "(" JSTR ")V", country);
}

void PlatformUtil::setEnableORVOTrackingSource(bool enable) { enableORVOTrackingSource = enable; }

std::string PlatformUtil::getReferrerKey() {
    return JniHelper::callStaticStringMethod(R, "getFullReferrer", "()" JSTR);
}

// ---- messenger service ----

void PlatformUtil::sendSmsPontix(int a, int b, const std::string& text) {
    JniHelper::callStaticVoidMethod(P, "sendSmsPontix", "(I" JSTR JSTR ")V", a, std::to_string(b), text);
}

void PlatformUtil::submitAppUserPontix(const std::string& a, const std::string& b, const std::string& c,
                                       const std::string& d) {
    JniHelper::callStaticVoidMethod(P, "submitAppUserPontix", "(" JSTR JSTR JSTR JSTR ")V", a, b, c, d);
}

void PlatformUtil::sendPontixPayment(int a, int b, int c, const std::string& text) {
    JniHelper::callStaticVoidMethod(P, "sendPontixPm", "(I" JSTR "I" JSTR ")V", a, std::to_string(b), c, text);
}

void PlatformUtil::sendWalletPontixPayment(int a, int b, const std::string& product, const std::string& text) {
    JniHelper::callStaticVoidMethod(P, "sendWalletPontixPm", "(I" JSTR JSTR JSTR ")V", a, std::to_string(b), product,
                                    text);
}

void PlatformUtil::getPontixFriends() { JniHelper::callStaticVoidMethod(P, "getFriendByNative", "()V"); }

std::string PlatformUtil::getPontixToken() { return JniHelper::callStaticStringMethod(P, "getPontixToken", "()" JSTR); }

void PlatformUtil::logoutPontix() {
    JniHelper::callStaticVoidMethod(P, "logoutPontix", "()V");
    engine::log("Logout Pontix");
}

void PlatformUtil::responseLoginPontix() {
    if (!PlatformReceiver::get().pontixGetTokenPontixNative()) noReceiver("the messenger log-in");
}

// ---- Facebook friends ----

void PlatformUtil::getFacebookFriend() {
    PlatformReceiver::get().facebookClearFriendDataReceived();
    JniHelper::callStaticVoidMethod(P, "getFacebookFriend", "()V");
}

void PlatformUtil::sendFacebookInvite(const std::string& message, const std::vector<std::string>& ids) {
    std::string joined;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) joined += ",";
        joined += ids[i];
    }
    engine::log("sendFacebookInvite %s", joined.c_str());
    JniHelper::callStaticVoidMethod(P, "sendInviteFacebookFriend", "(" JSTR JSTR ")V", message, joined);
}

void PlatformUtil::responeGetFacebookFriend(const std::string&) {}

void PlatformUtil::responeGetFacebookFriendComplete() {}

void PlatformUtil::responseSendInviteSuccess() {}

void PlatformUtil::responseSendInviteFailed() {}

// ---- answers of the Java side ----

void PlatformUtil::responseAccessToken(const std::string& token, int type) {
    if (!PlatformReceiver::get().tokenResponseAccessToken(token, type)) noReceiver("the access token");
}

void PlatformUtil::responseGetAccountName(const std::string& name) {
    engine::log("PlatformUtil::responseGetAccountName %s", name.c_str());
    std::string account = name.substr(0, name.find('@'));
    if (!PlatformReceiver::get().tokenSetAccountName(account)) noReceiver("the account name");
}

void PlatformUtil::responseReferrerDownloadSource(const std::string& source) {
    engine::UserDefault::getInstance()->setStringForKey("referrer", source);
    if (!PlatformReceiver::get().tokenSetReferrer(source)) noReceiver("the referrer");
}

void PlatformUtil::resetProcessState() {
    resPath.clear();
    resPath2.clear();
    initDir = false;
    initDir2 = false;
    enableORVOTrackingSource = true;
}
