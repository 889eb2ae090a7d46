#pragma once
// The body of a clan-detail reply as a server sends it: clan 77 "Owls" with two members.
#include "WireBytes.h"

namespace clan_detail_bytes {

constexpr int kClanId = 77;

inline wire_bytes::Body body(int clanId = kClanId) {
    wire_bytes::Body b;
    b.intv(clanId).str("Owls").byte(3).byte(2).intv(1200).str("hoot").intv(5400).byte(2);
    b.intv(11).byte(1).intv(30).byte(8).intv(2100).str("Ada").intv(50).intv(40);
    b.intv(12).byte(2).intv(25).byte(7).intv(1800).str("Bo").intv(5).intv(9);
    b.str("motto").intv(6).intv(900).intv(4).dbl(1700000000.0).str("Zeus");
    // Standings: Bo's, then one for a player who is no member.
    b.intv(2).intv(12).intv(300).intv(1).intv(99).intv(5).intv(2);
    b.boolean(true);
    // Last week: the second entry has no amount.
    b.intv(3).intv(11).intv(40).intv(-1).intv(12).intv(0).intv(2).intv(13).intv(7).intv(3);
    b.intv(42);
    return b;
}

} // namespace clan_detail_bytes
