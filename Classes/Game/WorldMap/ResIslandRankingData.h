#pragma once
// The three resource-island rankings (gold, elixir, dark elixir), as the last 7066 gave them, with
// the player's own row appended when the server did not list the player. Also how a row of the
// chosen list is drawn: its rank text, its tint and its top-three mark.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/WorldMap/ResIslandRankingItemData.h"
#include "engine/base/Types.h"

#include <array>
#include <string>
#include <vector>

class ResIslandRankingData : public ManagerInstance<ResIslandRankingData> {
public:
    // The lists by their number: 1 gold, 2 elixir, 3 dark elixir.
    static constexpr int kGold = 1;
    static constexpr int kElixir = 2;
    static constexpr int kDarkElixir = 3;
    static constexpr int kLists = 3;
    static constexpr int kTopMarks = 3;

    struct RowLook {
        std::string rank;
        engine::Color3B tint;
        bool topMark = false;
    };

    virtual ~ResIslandRankingData() = default;

    // The server's rows of one list (by its number); `me` is appended when no
    // row has its user id.
    void store(int list, std::vector<ResIslandRankingItemData> rows, const ResIslandRankingItemData& me);
    // True when the chosen list changed (an unknown number changes nothing).
    bool select(int list);
    int getSelected() const { return selected; }

    const std::vector<ResIslandRankingItemData>& rows(int list) const;
    const std::vector<ResIslandRankingItemData>& selectedRows() const { return rows(selected); }
    // Whether the server listed the player in that list.
    bool isFound(int list) const;
    // The row at that index of the chosen list, drawn for the player of that user id.
    RowLook look(size_t index, int myUserId) const;
    // The resource icon of a list.
    static const char* iconFrame(int list);

protected:
    friend class ManagerInstance<ResIslandRankingData>;
    ResIslandRankingData() = default;
    int selected = kElixir;
    std::array<std::vector<ResIslandRankingItemData>, kLists> lists;
    std::array<bool, kLists> found{};
};
