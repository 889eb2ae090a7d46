/*
 * Keeps three ranking lists side by side with a flag for each telling whether the server listed
 * the player. Storing a list sets both together, and drawing a row reads the flag to choose the
 * rank text. List numbers are checked before they are turned into an index, so an unknown one gets
 * an empty or default result.
 */
#include "Game/WorldMap/ResIslandRankingData.h"

#include "Engine/Utility/Utility.h"

#include <algorithm>

namespace {

const std::vector<ResIslandRankingItemData> kNoRows;

bool known(int list) { return list >= ResIslandRankingData::kGold && list <= ResIslandRankingData::kDarkElixir; }

size_t slot(int list) { return static_cast<size_t>(list - ResIslandRankingData::kGold); }

} // namespace

void ResIslandRankingData::store(int list, std::vector<ResIslandRankingItemData> rows,
                                 const ResIslandRankingItemData& me) {
    if (!known(list)) return;
    // Determined before the player's row is appended, as afterwards the search would always
    // succeed.
    const bool listed = std::any_of(rows.begin(), rows.end(),
                                    [&me](const ResIslandRankingItemData& r) { return r.userId == me.userId; });
    if (!listed) rows.push_back(me);
    lists[slot(list)] = std::move(rows);
    found[slot(list)] = listed;
}

bool ResIslandRankingData::select(int list) {
    if (!known(list) || list == selected) return false;
    selected = list;
    return true;
}

const std::vector<ResIslandRankingItemData>& ResIslandRankingData::rows(int list) const {
    return known(list) ? lists[slot(list)] : kNoRows;
}

bool ResIslandRankingData::isFound(int list) const { return known(list) && found[slot(list)]; }

ResIslandRankingData::RowLook ResIslandRankingData::look(size_t index, int myUserId) const {
    const std::vector<ResIslandRankingItemData>& shown = selectedRows();
    RowLook out;
    out.topMark = index < kTopMarks;
    out.rank = Utility::standardNumber(static_cast<long>(index) + 1);
    out.tint = out.topMark ? engine::Color3B(255, 255, 0) : engine::Color3B(255, 255, 255);
    // Rows of other players, and an index past the end, keep the plain rank and the top-three
    // tint.
    if (index >= shown.size() || shown[index].userId != myUserId) return out;
    out.tint = engine::Color3B(120, 255, 115);
    // The appended row is ranked after the rows the server sent.
    if (!isFound(selected)) out.rank = std::to_string(index) + "+";
    return out;
}

const char* ResIslandRankingData::iconFrame(int list) {
    static const char* const kIcons[kLists] = {"gold_icon.png", "elixir_icon.png", "darkElixir_icon.png"};
    // An unknown list falls back to the elixir icon, which keeps the index in range.
    return kIcons[slot(known(list) ? list : kElixir)];
}
