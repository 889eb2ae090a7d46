#pragma once
// Finds a session key for the log-in: the stored one, or a fresh one from the session-key
// service in exchange for an access token of the player's social account; then sends the
// log-in request. Keys, tokens and digests never reach the log.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <string>

class TokenMgr : public engine::Ref, public ManagerInstance<TokenMgr> {
public:
    ~TokenMgr() override;

    virtual void autoLogin();
    void setSocial(int type);
    std::string getSocialName() const;
    void saveLastSocial(int type);
    void saveSessionKey(const std::string& key);
    void clearSessionKey();
    virtual void sendLogin(const std::string& key);
    void loginLumoPlay(const char* accessToken, int type);
    void loginLumoPlayIndo(const char* accessToken, int type);
    void onResponseLoginLumoPlay(engine::Ref* client, engine::Ref* response);
    void parseDataLogin(const char* text);
    void responseAccessToken(const std::string& token, int error);
    void doChangeAccount();

    // The session-key service's form body (every value percent-encoded).
    std::string sessionKeyForm(const std::string& accessToken) const;

    int getSocialType() const { return socialType; }
    const std::string& getSocialNameField() const { return socialName; }
    const std::string& getReferrer() const { return referrer; }
    void setReferrer(const std::string& value) { referrer = value; }
    const std::string& getAccountName() const { return accountName; }
    // The device account name, cut before its first "@".
    void setAccountName(const std::string& value);
    const std::string& getSessionKeyUrl() const { return sessionKeyUrl; }
    void setSessionKeyUrl(const std::string& url) { sessionKeyUrl = url; }
    const std::string& getLoginUrl() const { return loginUrl; }
    void setLoginUrl(const std::string& url) { loginUrl = url; }
    const std::string& getRegisterUrl() const { return registerUrl; }
    void setRegisterUrl(const std::string& url) { registerUrl = url; }
    bool hasAccessToken() const { return !accessToken.empty(); }

    // EventConfig::BUILD_LOCALIZE: 1 in the regional build.
    static int buildLocalize;

private:
    friend class ManagerInstance<TokenMgr>;
    TokenMgr();
    void sendSessionKeyRequest(engine::Ref* request);

    std::string socialName;
    int socialType = -1;
    std::string accessToken;
    std::string accountName;
    std::string sessionKeyUrl;
    std::string referrer;
    std::string registerUrl;
    std::string loginUrl;
};
