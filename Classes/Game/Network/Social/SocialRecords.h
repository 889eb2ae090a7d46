#pragma once
// The friend records of the two social services, copied by value into the friend lists.
#include <string>

// A Facebook friend: from the friend JSON's "id", "name" and "picture"."data"."url".
struct UserFacebook {
    std::string id;
    std::string name;
    std::string picture;

    UserFacebook() = default;
    UserFacebook(const UserFacebook& other);
    UserFacebook& operator=(const UserFacebook& other);
    ~UserFacebook();
};

// A messenger-service friend: "userId", "displayName", "avatar".
struct UserPontix {
    std::string userId;
    std::string displayName;
    std::string avatar;

    UserPontix() = default;
    UserPontix(const UserPontix& other);
    UserPontix& operator=(const UserPontix& other);
    ~UserPontix();
};

// A messenger friend who plays: the game server's record for a messenger id (16002).
struct UserDunmarchPontix {
    int pontixIndex = -1; // the matching messenger friend, -1 for none
    int uid = 0;
    std::string name;
    int level = 0;
    int trophies = 0;
    int clanId = 0;
    int clanAvatar = 0;
    int lastSeen = 0;
    int townHallLevel = 0;
    std::string clanName;

    UserDunmarchPontix() = default;
    UserDunmarchPontix(const UserDunmarchPontix& other);
    UserDunmarchPontix& operator=(const UserDunmarchPontix& other);
    ~UserDunmarchPontix();
};

// A friend inside the game.
struct InGameDunmarchUser {
    int userId = 0;
    std::string name;
    int level = 0;
    int trophy = 0;
    int townHallLevel = 0;
    int clanId = 0;
    int lastOnline = 0;
    std::string clanName;
    int clanAvatar = 0;

    InGameDunmarchUser() = default;
    InGameDunmarchUser(const InGameDunmarchUser& other);
    InGameDunmarchUser& operator=(const InGameDunmarchUser& other);
    ~InGameDunmarchUser();
};
