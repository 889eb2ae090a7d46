#pragma once
// The war's screens behind ClanWarView. The war map and its panels are not made yet: the city's
// badge is what shows.
#include "Game/Views/ClanWarView.h"

class ClanWarScreens : public ClanWarView {
public:
    void showWarBadge() override;
};
