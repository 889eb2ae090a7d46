#pragma once
// One jewel level ("json/Gem.json", member "9").
struct DataJewelStruct {
    float buff = 0;
    int costShort = 0;
    int requireUp = 0;
    int percentUp = 0;
};
