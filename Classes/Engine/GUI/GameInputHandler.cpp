/*
 * A begin with an empty set or a null first touch returns before any touch is read; moves and ends
 * do nothing.
 */
#include "Engine/GUI/GameInputHandler.h"

#include "engine/touch/Touch.h"

void GameInputHandler::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !touches.front()) return;
    (void)touches.front()->getLocation();
}

void GameInputHandler::touchesMoved(const std::vector<engine::Touch*>&) {}
void GameInputHandler::touchesEnded(const std::vector<engine::Touch*>&) {}
