#pragma once
// Where frame effects played on a parent are registered: the game's one effect registry, held by
// the player's data. While no game is registered there is none, said once in the log, and a
// played effect shows its first frame but does not advance.
#include "Engine/Utility/GameProvider.h"

class GameEffect;

class EffectRegistrySource : public GameProvider<EffectRegistrySource> {
public:
    virtual ~EffectRegistrySource() = default;

    virtual GameEffect* gameEffect() {
        unanswered("EffectRegistrySource: the game's effect registry");
        return nullptr;
    }
};
