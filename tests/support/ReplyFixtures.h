/*
 * Builds server reply payloads with fixed values and feeds them to the client's session. A builder
 * writes a Body field by field in wire order, and wire_bytes::reply wraps it under its command
 * number; small helpers append the records that repeat inside a body. The payload then goes
 * through deliver, which frames it, has PacketFactory decode it and hands the packet to the
 * ServerCommunication singleton, so what one delivery changes there is still present for the next.
 * Lists are written as a count followed by their entries, so a count and the entries after it have
 * to be changed together.
 */
#pragma once
// Reply payloads of the main road, as a server sends them.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/Replay/ReplayDropStruct.h"
#include "WireBytes.h"

namespace reply_fixtures {

using wire_bytes::Body;

// Hands the payload to the session as the socket client does: one decoded frame. False when the
// frame does not decode.
inline bool deliver(const std::vector<char>& payload) {
    const std::vector<char> frame = wire_bytes::framed(wire_bytes::kPlainHeader, payload);
    CPacket* packet = PacketFactory::analyzeData(frame.data(), static_cast<int>(frame.size()));
    // A false result leaves the session untouched, because onReceived has not been called yet. A
    // true result says only that the frame decoded, not what the session made of the reply.
    if (packet == nullptr) return false;
    ServerCommunication::getInstance()->onReceived(packet);
    // The packet is owned here and dies as soon as onReceived returns, so a pointer to it kept
    // beyond that call would dangle.
    delete packet;
    return true;
}

inline std::vector<char> player1001(bool withBlockP, int source = 3) {
    Body b;
    b.intv(4242).str("Ada").intv(1500).intv(12).intv(830).intv(50000).dbl(250.0).intv(40000).intv(900);
    b.dbl(1700000000.0).dbl(1700003600.0).dbl(1699999900.0).dbl(1700000100.0);
    b.intv(77).intv(5).intv(31);
    b.boolean(withBlockP);
    // The three doubles exist only when the flag before them is true. With false the next field
    // follows the flag directly, so writing them regardless would shift everything after.
    if (withBlockP) b.dbl(11.0).dbl(22.0).dbl(33.0);
    b.boolean(true).dbl(1690000000.0).intv(2).dbl(1680000000.0).str("fb-9");
    b.dbl(1695000000.0).dbl(1710000000.0).shortv(1).intv(640).byte(source).intv(7).intv(8);
    b.dbl(1670000000.0).dbl(1700000000.0).dbl(1700086400.0).byte(2);
    // The leading 3 is the count and 4, 5 and 6 are the numbers.
    b.byte(3).byte(4).byte(5).byte(6);         // three small numbers
    // The count 2 is followed by two byte pairs, (1, 3) and (2, 1).
    b.byte(2).byte(1).byte(3).byte(2).byte(1); // two clan skills
    b.intv(120).dbl(1600000000.0).boolean(true);
    return wire_bytes::reply(player_cmd::GET_PLAYER_INFO, 0, b);
}

// The smallest city: one TOW_1 at 20, 20 and a zero count for every other section. The zeros
// cannot be dropped, since a section is known only by its position. The body is returned
// unwrapped; city1002Minimal adds the command.
inline Body cityMinimalBody() {
    Body b;
    b.shortv(0);
    wire_bytes::head(b, 1, "TOW_1", 0, 0, 2, 1, 20, 20);
    wire_bytes::tail(b, 0, 0, 0);
    b.shortv(0);                               // barracks
    b.shortv(0);                               // army camps
    b.shortv(0);                               // research levels
    b.shortv(0);                               // no laboratory
    b.shortv(0).shortv(0).shortv(0).shortv(0); // producers, storages, defences, walls
    b.shortv(0);                               // no clan castle
    b.shortv(0).shortv(0).shortv(0);           // builder huts, traps, grave stones
    b.shortv(0);                               // no spell factory
    b.shortv(0).shortv(0);                     // spells, decorations
    b.shortv(0).shortv(0).shortv(0).shortv(0); // altars, altars, roses, altars
    b.shortv(0);                               // defence modes
    return b;
}

inline std::vector<char> city1002Minimal() {
    return wire_bytes::reply(city_cmd::GET_BUILDING_INFO, 0, cityMinimalBody());
}

// One object of every kind; the castle ends with the shown player's clan (avatar 7, "Owls").
inline std::vector<char> city1002Full() {
    using wire_bytes::head;
    using wire_bytes::tail;
    // Sections come in the same order as in cityMinimalBody, whose comments name them. Fields
    // particular to a kind mostly sit between head and tail, as with the barracks' queue.
    Body b;
    b.shortv(0);
    head(b, 1, "TOW_1", 100, 0, 2, 3, 20, 20);
    tail(b, 0, 0, 0);
    b.shortv(1);
    head(b, 2, "BAR_1", 200, 0, 2, 2, 10, 12);
    b.shortv(2).str("ARM_1").shortv(5).str("ARM_2").shortv(1);
    tail(b, 300, 1, 60);
    b.shortv(1);
    head(b, 3, "AMC_1", 0, 0, 2, 1, 14, 14);
    tail(b, 0, 0, 0);
    // This list belongs to the research levels, not to the army camp closed just above: ARM_1 at 2
    // and SPE_1 at 1.
    b.shortv(2).str("ARM_1").byte(2).str("SPE_1").byte(1);
    b.shortv(1);
    head(b, 4, "LAB_1", 400, 0, 2, 1, 30, 8);
    b.str("ARM_2").shortv(2).intv(120);
    tail(b, 0, 0, 0);
    b.shortv(1);
    head(b, 5, "RES_1", 500, 77, 3, 4, 5, 6);
    tail(b, 0, 0, 0);
    b.shortv(1);
    head(b, 6, "STO_1", 0, 0, 2, 2, 7, 8);
    tail(b, 0, 0, 0);
    b.shortv(2);
    head(b, 7, "DEF_1", 0, 0, 2, 1, 9, 10);
    tail(b, 0, 0, 0);
    head(b, 8, "DEF_11", 0, 0, 2, 1, 11, 10);
    tail(b, 0, 0, 0);
    // Walls use a shorter record of their own, without head and tail.
    b.shortv(1).intv(9).str("WAL_1").byte(3).byte(15).byte(16);
    b.shortv(1);
    head(b, 10, "CLC_1", 0, 0, 2, 1, 25, 25);
    tail(b, 0, 0, 0);
    b.dbl(1699990000.0).byte(0).shortv(1).str("ARM_3").byte(2).shortv(4);
    b.byte(7).str("Owls");
    // The hut refers to building 5, the RES_1 written above, so that id and type must stay in step
    // with it.
    b.shortv(1).intv(11).str("BDH_1").byte(2).byte(3).intv(5).str("RES_1").dbl(1700000500.0);
    b.shortv(1);
    head(b, 12, "TRA_1", 0, 0, 0, 1, 33, 34);
    tail(b, 0, 0, 0);
    // Two grave stones, each with its cell packed into one number as x + y * 44: 2 + 3 * 44 = 134
    // and 5 + 6 * 44 = 269.
    b.shortv(2).shortv(2 + 3 * 44).byte(0).shortv(5 + 6 * 44).byte(1);
    b.shortv(1);
    head(b, 13, "SPF_1", 600, 0, 2, 1, 40, 2);
    b.shortv(1).str("SPE_1").shortv(2);
    tail(b, 0, 0, 0);
    b.shortv(1).str("SPE_1").byte(3);
    b.shortv(1).intv(14).str("DEC_1").dbl(700).byte(2).byte(1).byte(1).byte(2).byte(8).byte(9);
    b.byte(2).byte(1).byte(9).byte(4).byte(9).byte(9).byte(5);
    b.shortv(1);
    // The altar record has a head but no tail, while the rose below writes its id and type by hand
    // and does end with a tail.
    head(b, 15, "KQB_1", 0, 0, 2, 5, 18, 30);
    b.dbl(0).shortv(800).dbl(1699000000.0).boolean(true).shortv(0).intv(0);
    b.shortv(0);
    b.shortv(1).intv(16).str("ROS_1").dbl(800).dbl(0).byte(2).byte(0).byte(41).byte(42);
    tail(b, 0, 0, 0);
    b.shortv(0);
    // One defence mode: building 7, the DEF_1 above, in mode 1. The id has to be that of a defence
    // in this same body.
    b.shortv(1).intv(7).byte(1);
    return wire_bytes::reply(city_cmd::GET_BUILDING_INFO, 0, b);
}

inline std::vector<char> troops1003() {
    Body b;
    b.intv(2).str("ARM_1").shortv(20).str("ARM_4").shortv(3);
    return wire_bytes::reply(training_cmd::GET_TROOP_INFO, 0, b);
}

// Appends one building to b through the reference. The returned Body is a copy, which callers
// building a list ignore. The cell is a single int, x + y * 44.
inline Body buildingRecord(Body& b, int id, const std::string& type, int cell, int level, int gold, int elixir,
                           int dark, int state) {
    b.intv(id).str(type).intv(cell).intv(level).intv(gold).intv(elixir).intv(dark).intv(state);
    return b;
}

inline std::vector<char> battle9001() {
    Body b;
    b.intv(5151).str("Bob").intv(30).intv(12).boolean(false);
    b.str("Ravens").intv(0).str("Owls").intv(4);
    b.intv(2);
    // Cell 20 + 20 * 44 = 900, the same cell replay9011WithDrops gives its TOW_1 as a plain
    // number.
    buildingRecord(b, 1, "TOW_1", 20 + 20 * 44, 5, 1000, 2000, 50, 2);
    buildingRecord(b, 2, "STO_3", 30 + 30 * 44, 2, 0, 0, 300, 1);
    b.intv(1).str("ARM_1").intv(3).intv(20);
    b.intv(1).str("ARM_2").byte(2).shortv(3);
    b.intv(0);
    b.intv(3).intv(0).intv(0).intv(5);
    for (double v : {10.0, 20.0, 25.0, 5.0, 1.5, 2.5, 3.5}) b.dbl(v);
    b.intv(9).intv(44).str("ARM_20").shortv(-1);
    b.intv(1).str("ARM_5").byte(1).shortv(2);
    b.intv(1).intv(2).byte(1);
    b.byte(3);
    b.intv(2).str("sword").str("x");
    b.byte(51).dbl(0.25).dbl(10.0);
    return wire_bytes::reply(battle_cmd::GET_BATTLE_INFO, 0, b);
}

// Appends one battle log entry to b and, like buildingRecord, returns a copy. Only battleTime
// varies between entries; the double before it is fixed.
inline Body logEntry(Body& b, int id, int opponent, const std::string& name, int stars, double battleTime, int troops) {
    b.intv(id).intv(opponent).str(name).str("Clan").intv(2).intv(100).intv(200).intv(3).intv(1200).intv(-7);
    b.intv(stars).intv(66).dbl(1600000000.0).dbl(battleTime).intv(9).boolean(false).boolean(true);
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.5, 6.5, 7.5}) b.dbl(v);
    b.intv(troops);
    // Levels rise from 10 so the entries can be told apart: troops = 2 writes levels 10 and 11,
    // and troops = 0 writes just the count.
    for (int i = 0; i < troops; ++i) b.str("ARM_1").intv(2).intv(10 + i);
    return b;
}

// Island report times: one before, one equal to and one after the last online time 1700000000.
inline std::vector<char> replayList9010() {
    Body b;
    // Three lists follow one another, each with its own count: two battles, one battle, then three
    // island reports. Battles 31 and 40 are later than 1700000000 and battle 30 is earlier.
    b.intv(2);
    logEntry(b, 31, 900, "Cy", 2, 1700000500.0, 1);
    logEntry(b, 30, 901, "Di", 0, 1690000000.0, 0);
    b.intv(1);
    logEntry(b, 40, 902, "Ed", 3, 1700000600.0, 2);
    b.intv(3);
    b.str("Fay").str("Isle").intv(1).dbl(1699999999.0).intv(10);
    b.str("Gus").str("Isle").intv(1).dbl(1700000000.0).intv(11);
    b.str("Hal").str("Isle").intv(1).dbl(1700000001.0).intv(12);
    return wire_bytes::reply(battle_cmd::REPLAY_BATTLE_LIST, 0, b);
}

// The recorded battle with these drops.
inline std::vector<char> replay9011WithDrops(const std::vector<ReplayDropStruct>& drops) {
    Body b;
    b.intv(4242).str("Bob").str("Ravens").intv(1).str("Owls").intv(4);
    for (int v : {1, 2, 3, 4, 5, 6}) b.intv(v);
    b.intv(87).dbl(1700000000.0).dbl(1700000180.0).intv(5400);
    b.intv(1);
    buildingRecord(b, 1, "TOW_1", 900, 5, 1000, 2000, 0, 2);
    // The count comes from the vector, so it always matches the loop below; an empty vector gives
    // a valid 0 with no drops.
    b.intv(static_cast<int>(drops.size()));
    for (const ReplayDropStruct& d : drops) b.str(d.type).intv(d.cell).intv(d.level).intv(d.tick);
    b.intv(1).str("ARM_3").intv(2).intv(4);
    b.intv(0);
    b.intv(3).intv(1).intv(0).intv(0);
    b.dbl(1).dbl(2).dbl(3).dbl(4).str("ARM_21").dbl(5).dbl(6).dbl(7);
    b.intv(1).intv(1).byte(2);
    b.byte(1).dbl(0.5).dbl(12.0);
    b.intv(1).str("ARM_9").byte(4);
    return wire_bytes::reply(battle_cmd::REPLAY_BATTLE_INFO, 0, b);
}

// The braces depend on the order in which ReplayDropStruct takes its values, while the writer
// above reads its members by name.
inline std::vector<char> replay9011() { return replay9011WithDrops({{"ARM_1", 100, 3, 600}, {"ARM_2", 101, 2, 630}}); }

inline std::vector<char> singleMap9009() {
    Body b;
    // The 2 matches the two rows of five ints below.
    b.intv(6).intv(2);
    for (int v : {1, 3, 0, 0, 0}) b.intv(v);
    for (int v : {2, 2, 0, 0, 0}) b.intv(v);
    return wire_bytes::reply(battle_cmd::GET_SINGLE_MAP_INFO, 0, b);
}

inline std::vector<char> items10001() {
    Body b;
    // Two items, each an int, two bytes and an int: 501, 10, 0, 3 and 502, 12, 2, 1.
    b.shortv(2).intv(501).byte(10).byte(0).intv(3).intv(502).byte(12).byte(2).intv(1);
    return wire_bytes::reply(player_cmd::GET_ITEM_INFO, 0, b);
}

// A level ranking of two players, the second one down three places.
inline std::vector<char> ranking1016() {
    Body b;
    b.byte(1).byte(2);
    b.intv(4242).intv(12).intv(830).str("Ada").intv(31).str("Owls").byte(7).intv(40).intv(9).byte(2);
    // The last byte is a signed change of place: 0xFD is 253 unsigned, and 253 - 256 = -3.
    b.intv(5151).intv(11).intv(700).str("Bob").intv(0).str("").byte(0).intv(3).intv(1).byte(0xFD);
    return wire_bytes::reply(player_cmd::GET_RANK, 0, b);
}

} // namespace reply_fixtures
