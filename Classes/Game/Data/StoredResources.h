#pragma once
// The three resources that producers make and storages hold: which producer and storage codes
// go with which money key and which word names them in the information icons.
#include <string>

struct StoredResource {
    const char* producerCode; // "RES_1"
    const char* storageCode;  // "STO_1"
    const char* resourceKey;  // the player's money key, "gold"
    const char* infoWord;     // "Gold" in "Gold_Capacity_Icon"
};

inline constexpr StoredResource kStoredResources[] = {
    {"RES_1", "STO_1", "gold", "Gold"},
    {"RES_2", "STO_2", "elixir", "Elixir"},
    {"RES_3", "STO_3", "darkElixir", "DarkElixir"},
};

// Null for a code that is none of them.
inline const StoredResource* storedResourceOfProducer(const std::string& code) {
    for (const StoredResource& r : kStoredResources)
        if (code == r.producerCode) return &r;
    return nullptr;
}

inline const StoredResource* storedResourceOfStorage(const std::string& code) {
    for (const StoredResource& r : kStoredResources)
        if (code == r.storageCode) return &r;
    return nullptr;
}
