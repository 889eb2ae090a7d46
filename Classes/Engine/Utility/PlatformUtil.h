#pragma once
// The one place through which the game asks the Java side for what only the platform can do.
// Static operations only. Each Java call looks its static method up when it is made; when the
// class or method is missing nothing is called and getters give "", 0, false or -1.
// Called on the main thread.
#include <string>
#include <vector>

namespace engine {
class CallFunc;
}

class PlatformUtil {
public:
    static const char* const ACTIVITY_CLASS; // "com/talvik/brakmoor/Brakmoor"
    static const char* const PLATFORM_CLASS; // "com/platform/AndroidPlatform"
    static const char* const REFERRER_CLASS; // "com/talvik/brakmoor/LumoPlayReferrer"

    // ---- social log-in, SMS, links ----
    static void getAccessToken(int socialType);
    static void sendSms(const std::string& number, const std::string& text);
    static void call(const std::string& text);
    static void makeToast(const std::string& text);
    // Store and Facebook links open outside the game, anything else in the in-game web view.
    static void openWebview(const std::string& url);
    static void hideWebview();
    static int getNetworkConnection();
    static void openURL(const std::string& url);
    static void openFB(const std::string& page, const std::string& id);

    // ---- billing ----
    static void showRequestBilling(const std::string& a, const std::string& b, const std::string& c,
                                   const std::string& d);
    static void setPaymentLiveStatus(bool live);
    static void initIapHelper(const std::string& publicKey);
    static void purchaseAnItem(const std::string& productId);
    static void consumePurchase(const std::string& a, const std::string& b);
    static void purchase(const std::string& productId);
    static void finishTransaction(const std::string& id);
    static void restoreCompletedTransactions();
    static void setTransactionObserver();
    static void responseIAPReceipt(const std::string& receipt, int n);

    // ---- the application ----
    static void resetApp();
    static void quitGame();
    static void checkDownloadResource();
    static void checkDownloadResourceNative();
    static void addResource(const std::string& path);
    static void addResourceToFirst(const std::string& path);
    static void deleteResource();
    static void showWaitingGui();
    static void hideWaitingGui();
    static bool checkIpadDevice();

    // ---- device facts ----
    static std::string getOSver();
    static std::string getDeviceModel();
    static std::string getInstallSource();
    static std::string getDeviceID();
    static std::string getMemoryInfo();
    static std::string getTotalMemory();
    static std::string getGPUInfo();
    static std::string getCPUInfo();
    static std::string getOpenGLInfo();
    static std::string getMACAddress();
    static std::string getPacketName();
    static std::string getSimOperator();
    // 0 viettel, 1 mobi, 2 vina, -1 anything else.
    static int getCarrier();

    // ---- storage folders (asked of Java once, then kept for the process) ----
    static std::string getExternalStorageDirectory();
    static std::string getExternalStorageDirectory2();
    static void createResFolder();
    static void createResFolder2();

    // ---- sharing ----
    static bool sharePhotoAble();
    static int getShareFBResult();
    // Shares the screenshot the game screen saved; runs the callback once the share succeeded.
    static void shareFBPhoto(const std::string& path, engine::CallFunc* callback);
    static void shareFB(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                        const std::string& e, engine::CallFunc* callback);

    // ---- trackers and referrer ----
    static void sendGoogleEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value);
    static void sendAppsFlyerPurchaseEvent(int amount);
    static void sendORVOTrackerLogin(const std::string& a, const std::string& b, const std::string& c,
                                     const std::string& d);
    static void initOrvoTracker(const std::string& country);
    static void setEnableORVOTrackingSource(bool enable);
    static std::string getReferrerKey();

    // ---- messenger service ----
    static void sendSmsPontix(int a, int b, const std::string& text);
    static void submitAppUserPontix(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d);
    static void sendPontixPayment(int a, int b, int c, const std::string& text);
    static void sendWalletPontixPayment(int a, int b, const std::string& product, const std::string& text);
    static void getPontixFriends();
    static std::string getPontixToken();
    static void logoutPontix();
    static void responseLoginPontix();

    // ---- Facebook friends ----
    static void getFacebookFriend();
    static void sendFacebookInvite(const std::string& message, const std::vector<std::string>& ids);
    static void responeGetFacebookFriend(const std::string& text);
    static void responeGetFacebookFriendComplete();
    static void responseSendInviteSuccess();
    static void responseSendInviteFailed();

    // ---- answers of the Java side ----
    static void responseAccessToken(const std::string& token, int type);
    static void responseGetAccountName(const std::string& name);
    static void responseReferrerDownloadSource(const std::string& source);

    // The cached folders and flags back to a fresh process's state (tests only).
    static void resetProcessState();

private:
    static std::string resPath;
    static std::string resPath2;
    static bool initDir;
    static bool initDir2;
    static bool enableORVOTrackingSource;
};
