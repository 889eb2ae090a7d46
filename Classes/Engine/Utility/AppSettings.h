#pragma once
// The one place for the build's deployment values (keys of the resource scramblers and the
// like). Each has a built-in default; the launch configuration may override it when it is read.
// Values are never logged. Safe to read from any thread.
#include "Engine/Utility/ManagerInstance.h"

#include <map>
#include <mutex>
#include <string>

class AppSettings : public ManagerInstance<AppSettings> {
public:
    // Key of the data scrambler used on resources stored scrambled (15 characters).
    static const char* const kDataScramblerKey;
    // Key of the string scrambler (7 letters).
    static const char* const kStringScramblerKey;
    // Game-server address used when the launch configuration names none (port 443 goes with it).
    static const char* const kFallbackGameServer;
    // Salt of the support request's signature (16 characters).
    static const char* const kSupportSigningSalt;
    // The support site's in-game request page.
    static const char* const kSupportRequestPage;
    // Chat-server address used when the launch configuration names none (port 465 goes with it).
    static const char* const kFallbackChatServer;
    // The information server the preload screen asks (its path ends with "/info/").
    static const char* const kInfoEndpoint;
    // The two production information servers: asking one of them turns NEED_LOG on.
    static const char* const kProductionInfoEndpoint1;
    static const char* const kProductionInfoEndpoint2;
    // The chat server used when NEED_LOG is off (the build's BRAKMOOR_CHAT_FIXED_ADDRESS/PORT).
    static const char* const kChatFixedAddress;
    static const char* const kChatFixedPort;
    // The distribution partner's referral code (expansion-file rules of store type 14).
    static const char* const kPartnerRefCode;
    // Where the expansion files are served from (no trailing slash).
    static const char* const kContentServer;
    // The session-key service and its regional variant, used until the information server
    // names others.
    static const char* const kSessionKeyUrl;
    static const char* const kRegionalSessionKeyUrl;
    // The nine tester user ids, comma-separated.
    static const char* const kTesterIds;
    // The messenger service: its application id (19 digits), its OAuth application secret (20
    // letters and digits), and the hosts of its open interface and of its OAuth service.
    static const char* const kPontixAppId;
    static const char* const kPontixAppSecret;
    static const char* const kPontixOpenApiHost;
    static const char* const kPontixOAuthHost;
    // The analytics service: its host (scheme and name, no trailing slash) and two key sets, the
    // second for live builds (DEVELOPER_MODE 2). A game key is 32 hexadecimal digits and names
    // the game in the path; a secret key is 40 and only ever goes into the digest.
    static const char* const kAnalyticsHost;
    static const char* const kAnalyticsGameKey;
    static const char* const kAnalyticsSecretKey;
    static const char* const kAnalyticsLiveGameKey;
    static const char* const kAnalyticsLiveSecretKey;
    // The attribution tracker's purchase event token (6 lower-case letters and digits).
    static const char* const kAdjustPurchaseToken;
    // Its event token of the first player information after start (6 lower-case letters and digits).
    static const char* const kAdjustLoginToken;
    // The store's public keys that the platform's purchase interface checks purchases with: of
    // the application "com.talvik.brakmoor", of "com.orvo.dunmarch.inter", and of any other id.
    static const char* const kStorePublicKey;
    static const char* const kStorePublicKeyDunmarch;
    static const char* const kStorePublicKeyOther;
    // The store page and the picture the town hall's social share links to.
    static const char* const kShareStoreLink;
    static const char* const kSharePicture;

    // Locked: any thread may ask first.
    static AppSettings* getInstance();
    static void destroyInstance();

    // The overriding value when one was set, else the default; empty for an unknown name.
    std::string getString(const std::string& name) const;
    // Overrides a value for the rest of the process (an empty value restores the default).
    void setString(const std::string& name, const std::string& value);
    bool hasSetting(const std::string& name) const;
    // Drops every override.
    void reset();

private:
    friend class ManagerInstance<AppSettings>;
    AppSettings() = default;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> overrides_;
};
