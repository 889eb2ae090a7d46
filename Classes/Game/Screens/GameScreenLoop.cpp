#include "Game/Screens/GameScreenLoop.h"

#include "Game/Screens/GameScreen.h"

int GameScreenLoop::loopCount() const { return ::loopCount; }
