#pragma once
// A city theme of "json/Theme.json": its price in the premium currency and the buff it gives.
#include <string>

struct DataThemeStruct {
    int g = 0;
    int buff = 0;
    std::string typeBuff;
};
