#pragma once
// What makes a player's name one the game sends: 3 to 20 bytes (a letter of several bytes counts
// each), every character one of the localised "REG_EXP" set. Shared by the rename popup and the
// tutorial's name entry.
#include "Engine/Utility/Utility.h"

#include <cstddef>
#include <string>

namespace player_name {

constexpr size_t kMinBytes = 3;
constexpr size_t kMaxBytes = 20;

// The message key that tells what is wrong with the name, or null when it may be sent.
inline const char* problemOf(const std::string& name) {
    if (name.size() < kMinBytes || name.size() > kMaxBytes) return "NOTIFY_INPUT_NAME_LENGTH";
    if (!Utility::checkNameValid(name)) return "NOTIFY_INPUT_NAME_INVALID";
    return nullptr;
}

} // namespace player_name
