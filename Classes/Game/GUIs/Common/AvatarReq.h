#pragma once
// One friend picture asked for by a row of the invitation list.
#include <string>

struct AvatarReq {
    std::string url;
    int cell = 0; // the row index in the invitation list
};
