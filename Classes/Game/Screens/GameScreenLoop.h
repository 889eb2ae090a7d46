#pragma once
// The game screen behind GameScreenView: the counters of its main loop.
#include "Game/Views/GameScreenView.h"

class GameScreenLoop : public GameScreenView {
public:
    int loopCount() const override;
};
