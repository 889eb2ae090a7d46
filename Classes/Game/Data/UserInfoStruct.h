/*
 * A plain value record that gathers one player's identity, resources, counters, times and clan
 * data, with no logic of its own. Numbers start at zero and strings and vectors start empty, so a
 * new object is a complete blank profile.
 */
#pragma once
// A player's profile as the server describes it. Times are whole seconds of the server clock.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/ClanSkillStruct.h"

#include <string>
#include <vector>

struct UserInfoStruct {
    // Declaring the copy operations and the destructor leaves no implicit moves, so std::move on a
    // profile still copies its strings and vectors.
    UserInfoStruct() = default;
    UserInfoStruct(const UserInfoStruct&) = default;
    UserInfoStruct& operator=(const UserInfoStruct&) = default;
    ~UserInfoStruct() = default;

    int userId = 0;
    std::string name;
    std::string socialId;
    int clanTitle = 0;
    int troopsDonated = 0;
    int troopsReceived = 0;
    int exp = 0;
    int level = 0;
    int trophies = 0;
    int gold = 0;
    long long coin = 0; // premium currency
    int elixir = 0;
    int darkElixir = 0;
    int uranium = 0;
    // The times are 64-bit because epoch-sized seconds outgrow a 32-bit int; keep that width when
    // storing or subtracting them.
    long long lastOnlineTime = 0;
    long long shieldEndTime = 0;
    long long timeC = 0;
    int lastObjectId = 0;
    int tutorialStep = 0;
    long long valueP1 = 0;
    long long valueP2 = 0;
    long long valueP3 = 0;
    long long timeE = 0;
    int paymentCount = 0;
    int cardPaymentCount = 0; // top-ups paid by card
    int smsPaymentCount = 0;  // top-ups paid by SMS
    long long timeG = 0;
    long long clanLeaveTime = 0;
    long long timeI = 0;
    int nameChangeCount = 0;
    int accountSource = 0;
    std::string sourceText;
    int valueK = 0;
    int valueL = 0;
    long long timeM = 0;
    int themeInUse = 0;
    std::vector<int> ownedThemes; // besides theme 0
    std::vector<ClanSkillStruct> clanSkills;
    int uraniumBoughtThisWeek = 0;
    int townHallLevel = 0;
    int attackWins = 0;
    int defenceWins = 0;
    int rankChange = 0;
    ClanInfoStruct clan;
};
