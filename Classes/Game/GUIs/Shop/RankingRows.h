#pragma once
// What the rows of both ranking tabs share: the row's layout, its tint for the player's own row,
// the place's badge and the action menu of another player's row.
#include "Game/Data/UserInfoStruct.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}

namespace ranking_rows {

constexpr int kBadgeTag = 101;
constexpr int kBadgeZOrder = 1;

// An empty node at the centre of the row's widget `name`, or null without one.
engine::Node* centredIn(CustomExt::UIWidget* row, const char* name);
// The "rank_button" of the layout in a layer centred on the cell; null (logged) when unreadable.
CustomExt::UIWidget* adopt(engine::TableViewCell* cell, const char* file, const char* who);
// Tinted green for the player's own row, white for the others.
void tint(CustomExt::UIWidget* row, bool ownRow);
// The earlier badge goes; ranks 1 to 3 get theirs at "number", moved by half the row's size.
void setBadge(CustomExt::UIWidget* row, int rank);
// The badge's picture name on the row, "" without one.
std::string badgeOf(CustomExt::UIWidget* row);
// Another player's row opens the common window's action menu at the row's centre; the own row
// and a player not in `rows` nothing.
void openActionMenu(const std::vector<UserInfoStruct>* rows, int userId, CustomExt::UIWidget* row);

} // namespace ranking_rows
