#pragma once
// Success bodies of the clan, clan-chat and mail replies as a server sends them. The fuzz seeds
// are made from the same bodies.
#include "WireBytes.h"

namespace clan_chat_bytes {

using wire_bytes::Body;

inline Body createClan() { return Body().intv(901); }

// Two clans; their levels in another order, and one for a clan that is not listed.
inline Body clanList() {
    Body b;
    b.intv(2);
    b.intv(31).str("Owls").byte(4).byte(1).byte(12).intv(3400);
    b.intv(32).str("Ravens").byte(9).byte(3).byte(50).intv(900);
    b.intv(32).byte(2).intv(99).byte(7);
    return b;
}

inline Body userId() { return Body().intv(4242); }

inline Body requestTroopMsg() { return Body().intv(12).byte(5).byte(200).str("need archers"); }

inline Body donatedTroops() {
    return Body().intv(11).intv(12).byte(2).str("ARM_1").byte(3).byte(2).str("ARM_4").byte(1).byte(250);
}

inline Body changeHoly() { return Body().str("ARM_22"); }

// Requests at times 150 and 250.
inline Body requestList() {
    Body b;
    b.byte(2);
    b.intv(12).str("archers please").dbl(150).byte(10).byte(25).byte(2);
    b.str("ARM_2").byte(4).shortv(300).str("ARM_1").byte(2).shortv(1);
    b.intv(11).str("any").dbl(250).byte(0).byte(30).byte(0);
    return b;
}

inline Body share(Body& b, int replayId, const char* opponent, int stars, bool attack) {
    b.intv(replayId);
    if (replayId > 0) b.str(opponent).str("Ravens").byte(6).byte(88).byte(stars).intv(-12).boolean(attack);
    return b;
}

inline Body chatLine(bool shared) {
    Body b;
    b.intv(11).str(shared ? "look" : "hello");
    if (shared) return share(b, 700, "Bob", 2, true);
    return share(b, 0, "", 0, false);
}

// Lines at times 100, 200 (a shared replay) and 300.
inline Body history() {
    Body b;
    b.byte(3);
    b.intv(11).str("first").dbl(100);
    share(b, 0, "", 0, false);
    b.intv(12).str("shared").dbl(200);
    share(b, 701, "Cy", 3, false);
    b.intv(11).str("third").dbl(300);
    share(b, 0, "", 0, false);
    b.dbl(1700000000.0);
    return b;
}

// One mail of kind 9 with one gift, and one of kind 12 (kept only by 4014).
inline Body mailV3() {
    Body b;
    b.intv(2);
    b.intv(70).str("title").str("9@2").dbl(1700000000.0).dbl(1700000100.0);
    b.intv(1).byte(50).intv(1).byte(1).intv(4);
    b.intv(1);
    b.intv(71).str("title").str("12@").dbl(1700000200.0).dbl(0);
    b.intv(0);
    b.intv(2);
    return b;
}

// The same mails with unread pairs, then the gift entries after the last mail.
inline Body newMail() {
    Body b;
    b.intv(2);
    b.intv(70).str("title").str("9@2").dbl(1700000000.0).dbl(1700000100.0).intv(1).byte(3).intv(3).intv(1);
    b.intv(71).str("title").str("11").dbl(1700000200.0).dbl(0).intv(0).intv(2);
    b.intv(1).intv(1).byte(50).intv(1).byte(1).intv(4);
    b.intv(2).intv(0);
    return b;
}

// Members 12 and 14 online.
inline Body onlineMembers() { return Body().byte(2).intv(12).intv(14); }

// Two players ask to join.
inline Body joinRequests() {
    return Body()
        .byte(2)
        .intv(51)
        .str("Kim")
        .intv(9)
        .intv(1200)
        .str("let me in")
        .intv(52)
        .str("Lu")
        .intv(30)
        .intv(2500)
        .str("");
}

} // namespace clan_chat_bytes
