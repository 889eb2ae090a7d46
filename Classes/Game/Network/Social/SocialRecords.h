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

// A messenger friend who plays the international edition.
struct UserDunmarchPontix {
    int userId = 0;
    int level = 0;
    std::string name;
    int trophy = 0;
    int townHallLevel = 0;
    int clanId = 0;
    int giftState = 0;
    int helpState = 0;
    int lastOnline = 0;
    std::string pontixId;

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

    InGameDunmarchUser() = default;
    InGameDunmarchUser(const InGameDunmarchUser& other);
    InGameDunmarchUser& operator=(const InGameDunmarchUser& other);
    ~InGameDunmarchUser();
};
