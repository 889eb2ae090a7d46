#pragma once
// One builder hut of "json/BuilderHut.json", by the hut's ordinal number; coin is its price.
struct DataBuilderHutStruct {
    int coin = 0;
    int hitpoints = 0;
    int width = 0;
    int height = 0;
};
