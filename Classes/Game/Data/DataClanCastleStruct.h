/*
 * Plain value record without behaviour; every figure stays 0 until a reader fills it.
 */
#pragma once
// One clan-castle level of "json/ClanCastle.json".
struct DataClanCastleStruct {
    int gold = 0;
    int hitpoints = 0;
    int troopCapacity = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int range = 0;
    int width = 0;
    int height = 0;
    int darkElixir = 0;
};
