#pragma once
// Thin wrappers over the Java side's social classes. Each looks its static method up at the
// call; when the look-up fails nothing happens and the default result is returned.
#include "Engine/Utility/ManagerInstance.h"

#include <jni.h>

#include <string>
#include <vector>

class FacebookMgr {
public:
    static constexpr const char* kJavaClass = "com/orvo/social/FacebookMgr";
    // 1 when the Java side has no such method.
    static int checkSessionValid();
    static std::string getAccessToken();
    static void login();
    static void logOut();
    static void inviteFriend();
    static void getFriend();
    // What the Java side's connector loaded; nothing uses it yet.
    static void processDataUser(const std::string& a, const std::string& b, const std::string& c);
    static void processDataFriend(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                  const std::vector<std::string>& c);
};

class SmsMgr {
public:
    static constexpr const char* kJavaClass = "com/orvo/social/SmsMgr";
    static void SendSMS(const char* a, const char* b);
    static void CallHttpRequest(const char* url);
};

// Receives the portal session key.
class LumoDelegate {
public:
    virtual ~LumoDelegate() = default;
    virtual void onLumoSessionKey(const std::string& text, int code) = 0;
};

namespace SocialWrapperNS {
constexpr const char* kJavaClass = "com/orvo/social/SocialManager";
using LumoSessionCallback = void (*)(const std::string& text, int code);
// The callback travels to Java as a 64-bit number and comes back with the answer; only a number
// handed out here is called back.
void getLumoSessionKey(const char* user, const char* password, LumoSessionCallback callback);
// The callback a number stands for; null for a number never handed out.
LumoSessionCallback callbackOf(long long number);
} // namespace SocialWrapperNS

class CSocialObject : public ManagerInstance<CSocialObject> {
public:
    static CSocialObject* shared() { return getInstance(); }
    void setLumoDelegate(LumoDelegate* delegate) { lumoDelegate = delegate; }
    LumoDelegate* getLumoDelegate() const { return lumoDelegate; }
    void performGetLumoSessionKey(const char* user, const char* password);
    // Hands the answer to the delegate when one is set.
    static void internalLumoSessionCallback(const std::string& text, int code);

private:
    friend class ManagerInstance<CSocialObject>;
    CSocialObject() = default;
    LumoDelegate* lumoDelegate = nullptr;
};

// An attribution event; holds the Java side's event object (a global reference) when one is set.
class AdjustTrackerEvent {
public:
    static constexpr const char* kJavaClass = "com/adjust/sdk/AdjustEvent";
    AdjustTrackerEvent() = default;
    ~AdjustTrackerEvent();
    AdjustTrackerEvent(const AdjustTrackerEvent&) = delete;
    AdjustTrackerEvent& operator=(const AdjustTrackerEvent&) = delete;

    void initEvent(const std::string& eventToken) { (void)eventToken; }
    void addCallbackParameter(const std::string&, const std::string&) {}
    void addPartnerParameter(const std::string&, const std::string&) {}
    void setRevenue(double, const std::string&) {}
    void setTransactionId(const std::string&) {}
    void setReceipt(const std::string&, const std::string&) {}
    // The Java event's "isValid" when one is held, else false.
    bool isValid() const;
    jobject getEvent() const { return event; }
    // Holds the Java object (a new global reference; the previous one is let go).
    void setEvent(jobject javaEvent);

private:
    jobject event = nullptr;
};

class AdjustTracker {
public:
    static void trackEvent(AdjustTrackerEvent*) {}
    static void setEnabled(bool) {}
    static bool isEnabled() { return false; }
    static void setOfflineMode(bool) {}
};
