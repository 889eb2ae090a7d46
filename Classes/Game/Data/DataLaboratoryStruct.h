#pragma once
// One laboratory level of "json/Laboratory.json".
struct DataLaboratoryStruct {
    int hitpoints = 0;
    int elixir = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
    int darkElixir = 0;
};
