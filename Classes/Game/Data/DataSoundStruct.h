#pragma once
// One variant of a sound effect ("json/Sound.json"): a file under "sound/sfx/" and its volume.
#include <string>

struct DataSoundStruct {
    std::string Name;
    int Volume = 0;
};
