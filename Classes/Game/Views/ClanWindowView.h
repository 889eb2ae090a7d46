#pragma once
// What the clan's owners and replies ask of the clan window and its pages.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class ClanWindowView : public GameProvider<ClanWindowView> {
public:
    virtual ~ClanWindowView() = default;
};
