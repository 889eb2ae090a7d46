/*
 * Plain value record: numbers start at 0 and unlockedUnit empty until a reader fills them.
 */
#pragma once
// One spell-factory level of "json/SpellFactory.json".
#include <string>

struct DataSpellFactoryStruct {
    int hitpoints = 0;
    std::string unlockedUnit;
    int capacity = 0;
    int elixir = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
    int darkElixir = 0;
};
