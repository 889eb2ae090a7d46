#pragma once
// The shops' purse bar: which currencies it shows, in order.
#include "Game/Data/GameDataMgr.h"

#include <vector>

namespace purse_bar {

struct Kind {
    const char* currency;
    const char* icon;
};

// Gold, elixir, dark elixir once the player can hold any, and G.
inline std::vector<Kind> kindsShown() {
    std::vector<Kind> kinds = {{"gold", "icon_gold_bar"}, {"elixir", "icon_elixir_bar"}};
    if (GameDataMgr::getInstance()->getMaxCapacity("darkElixir") > 0)
        kinds.push_back({"darkElixir", "icon_dElixir_bar"});
    kinds.push_back({"coin", "icon_g_bar"});
    return kinds;
}

} // namespace purse_bar
