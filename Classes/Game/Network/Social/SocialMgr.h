#pragma once
// The locally stored Facebook user, the request that reports it to the game server (1020), and
// the social account switches of the information answer.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/ManagerInstance.h"

#include <rapidjson/document.h>

#include <string>

// Kept in the user defaults under "Facebook_userName", "Facebook_userId", "Facebook_avatar" and
// "Facebook_isConnected".
class FacebookUser {
public:
    std::string userName;
    std::string userId;
    std::string avatar;

    virtual ~FacebookUser() = default;
    // Loads the user from the user defaults.
    virtual void init();
    virtual void saveToLocal();
    // Stored at once.
    void setConnected(bool value);
    bool isConnected() const { return connected; }

private:
    bool connected = false;
};

// Request 1020: the Facebook user's three texts.
class SendSetInfoFacebook : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    static constexpr int kCommand = 1020;
    std::string first;
    std::string second;
    std::string third;
    SendSetInfoFacebook();
    // Writes the three texts in field order.
    void putData();
};

class SocialMgr : public ManagerInstance<SocialMgr> {
public:
    static SocialMgr* shared() { return getInstance(); }
    virtual ~SocialMgr();

    // Replaces the user with an empty one and stores it.
    virtual void newGameId();
    virtual void setFacebookData(const std::string& name, const std::string& id, const std::string& avatar);
    // Reports the user on the game-server session: the packet holds b, c, a in that order.
    virtual void sendInfoFacebookUser(const std::string& a, const std::string& b, const std::string& c);
    bool isConnectedToFacebook() const { return false; }
    FacebookUser* getFacebookUser() const { return user; }

protected:
    friend class ManagerInstance<SocialMgr>;
    SocialMgr() = default;
    void instanceMade() { init(); }
    void init();

private:
    FacebookUser* user = nullptr;
};

// One social account switch of the information answer.
class SocialInfo {
public:
    int id = 0;
    bool available = false;
    int timeExpired = 0;
    std::string socialName;

    // id = the integer value of the text; the rest from "available" (1 = on), "time_expired" and
    // "socialName". Members missing or of another type keep their defaults.
    void initSocial(const char* idText, const rapidjson::Value& value);
};
