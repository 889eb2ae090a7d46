#pragma once
// Reply payloads of the payments, the farm rankings, the clan war and tournament and the goat
// drop, as a server sends them. Own user id 4242 ("Ada"), own clan 31.
#include "WireBytes.h"

#include <vector>

namespace war_fixtures {

using wire_bytes::Body;

constexpr int kOwnId = 4242;
constexpr int kOwnClan = 31;

inline std::vector<char> transaction12001() {
    return wire_bytes::reply(12001, 0, Body().dbl(1700000000123.0).str("app").str("second"));
}

inline std::vector<char> sms12002() { return wire_bytes::reply(12002, 0, Body().str("PAY 77").intv(8)); }

// Own score 900, rank 7, two players of whom one may be the player.
inline std::vector<char> topFarm13001(bool withPlayer) {
    Body b;
    b.intv(900).byte(7).byte(2);
    b.intv(5151).str("Bob").intv(1200);
    b.intv(withPlayer ? kOwnId : 6161).str(withPlayer ? "Ada" : "Cy").intv(withPlayer ? 900 : 1000);
    return wire_bytes::reply(13001, 0, b);
}

// Last week: the player at position `place` (1 first) of eleven, gift received or not.
inline std::vector<char> lastTop13004(int place, bool received) {
    Body b;
    b.boolean(received).byte(place).byte(11);
    for (int i = 1; i <= 11; ++i) b.intv(i == place ? kOwnId : 100 + i).str(i == place ? "Ada" : "P").intv(50 - i);
    return wire_bytes::reply(13004, 0, b);
}

inline Body& warClan(Body& b, int id, int avatar, const char* name, int attacks, int stars) {
    return b.intv(id).byte(avatar).str(name).byte(attacks).shortv(stars);
}

inline Body& baseHead(Body& b, int userId, const char* name, int power) {
    return b.intv(userId).str(name).byte(1).byte(8).intv(power).shortv(90).byte(1);
}

inline Body& best(Body& b, int userId, const char* name, int percentage, int stars) {
    return b.intv(userId).str(name).byte(percentage).byte(stars);
}

// The first clan (the player's, registered) with two full bases, the weaker first; the second
// with one short base.
inline std::vector<char> warInfo15002() {
    Body b;
    b.byte(3).boolean(true).byte(1);
    warClan(b, kOwnClan, 4, "Owls", 2, 5);
    b.byte(2);
    baseHead(b, kOwnId, "Ada", 1000);
    b.byte(20).boolean(true).byte(6).byte(2).byte(8).byte(9).str("need archers");
    b.shortv(1).str("ARM_1").byte(3).shortv(4);
    b.intv(1).intv(7001).str("Eve").byte(75).byte(2);
    best(b, 7002, "Fay", 60, 2);
    baseHead(b, 5151, "Bob", 3000);
    b.byte(25).boolean(false).byte(0).byte(0).byte(0).byte(0).str("");
    b.shortv(0).intv(0);
    best(b, 0, "", 0, 0);
    b.boolean(true);
    warClan(b, 77, 2, "Ravens", 1, 2);
    b.byte(1);
    baseHead(b, 7001, "Eve", 2500);
    b.boolean(true).byte(6);
    b.intv(1).intv(kOwnId).str("Ada").byte(50).byte(1);
    best(b, kOwnId, "Ada", 50, 1);
    return wire_bytes::reply(15002, 0, b);
}

// Only the second clan, which is the player's.
inline std::vector<char> warInfoSecondOnly15002() {
    Body b;
    b.byte(5).boolean(false).boolean(true);
    warClan(b, kOwnClan, 4, "Owls", 0, 0);
    b.byte(0);
    return wire_bytes::reply(15002, 0, b);
}

// A war city with two buildings, bonuses, one decoration with two jewels and one defence mode.
inline std::vector<char> warCity15003(int userId = kOwnId) {
    Body b;
    b.str("x").intv(userId).str("Owls").byte(4).intv(9);
    b.intv(2).str("TOW_1").byte(5).byte(20).byte(21).intv(1).str("DEF_6").byte(3).byte(10).byte(11).intv(2);
    b.dbl(1.5).dbl(2.25).dbl(0).dbl(0.125);
    b.intv(1).intv(14).intv(2).byte(1).byte(3).byte(2).byte(4);
    b.intv(1).intv(2).byte(1);
    return wire_bytes::reply(15003, 0, b);
}

// Three clans in the table, two groups; an entry of a clan missing from the table.
inline std::vector<char> tournament15021() {
    Body b;
    b.intv(3).intv(31).byte(4).str("Owls").intv(77).byte(2).str("Ravens").intv(88).byte(1).str("Larks");
    b.intv(2);
    b.intv(2).intv(77);
    for (int v : {1, 2, 3, 4, 5}) b.intv(v);
    b.intv(31);
    for (int v : {6, 7, 8, 9, 10}) b.intv(v);
    b.intv(1).intv(99);
    for (int v : {11, 12, 13, 14, 15}) b.intv(v);
    b.intv(42);
    return wire_bytes::reply(15021, 0, b);
}

inline std::vector<char> tournamentEmpty15021() { return wire_bytes::reply(15021, 0, Body().intv(0)); }

inline std::vector<char> tournamentMembers15022() {
    return wire_bytes::reply(15022, 0, Body().byte(2).intv(4242).intv(5151).boolean(true));
}

// A goat went to user 5151 with two gifts, the second of count 0.
inline std::vector<char> dropGoat7033() {
    return wire_bytes::reply(7033, 0, Body().intv(5151).byte(2).byte(31).byte(1).intv(3).byte(30).byte(1).intv(0));
}

// One side of a past war: id, name, emblem, stars, attacks, wins, destruction, 1/2/3-star counts.
inline Body& historySide(Body& b, int id, const char* name, int seed) {
    return b.intv(id)
        .str(name)
        .byte(seed)
        .shortv(seed + 1)
        .byte(seed + 2)
        .byte(seed + 3)
        .shortv(seed + 400)
        .byte(seed + 5)
        .byte(seed + 6)
        .byte(seed + 7);
}

// Past wars newest first, one per kind, with the time's high word set; then the reward key 7.
inline std::vector<char> history15039(const std::vector<int>& kinds) {
    Body b;
    b.byte(static_cast<int>(kinds.size()));
    for (size_t i = 0; i < kinds.size(); ++i) {
        b.intv(1).intv(1000 + static_cast<int>(i)); // 64 bits, high word first
        historySide(b, kOwnClan, "Owls", 10);
        historySide(b, 77, "Ravens", 20);
        b.byte(kinds[i]);
    }
    b.byte(7);
    return wire_bytes::reply(15039, 0, b);
}

// Ranking rows; each destruction value is `wide` (16 bits) or not (8 bits), value by value.
inline std::vector<char> rank15015(const std::vector<bool>& wide) {
    Body b;
    b.byte(static_cast<int>(wide.size() / 2));
    for (size_t i = 0; i + 1 < wide.size(); i += 2)
        for (size_t side = 0; side < 2; ++side) {
            b.intv(side ? 77 : kOwnClan).str(side ? "Ravens" : "Owls").byte(3).shortv(30 + static_cast<int>(side));
            if (wide[i + side])
                b.shortv(300 + static_cast<int>(side));
            else
                b.byte(60 + static_cast<int>(side));
            b.byte(15);
        }
    return wire_bytes::reply(15015, 0, b);
}

inline std::vector<char> attacking15009(int defender, const char* attacker) {
    return wire_bytes::reply(15009, 0, Body().intv(defender).str(attacker));
}

inline std::vector<char> attacked15010(int attacker, int defender, const char* name, int stars, int percentage) {
    return wire_bytes::reply(15010, 0, Body().intv(attacker).intv(defender).str(name).byte(stars).byte(percentage));
}

// The troops that may be donated: archers 5 at level 2, giants 0 at level 1, archers again.
inline std::vector<char> warArmy15019() {
    return wire_bytes::reply(
        15019, 0,
        Body().intv(3).str("ARM_2").shortv(5).byte(2).str("ARM_3").shortv(0).byte(1).str("ARM_2").shortv(1).byte(4));
}

} // namespace war_fixtures
