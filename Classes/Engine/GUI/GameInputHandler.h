#pragma once
// The touch-set handler of the game's input layer; it reads the first touch and acts on nothing.
#include <vector>

namespace engine {
class Touch;
}

class GameInputHandler {
public:
    GameInputHandler() = default;
    virtual ~GameInputHandler() = default;
    virtual void touchesBegan(const std::vector<engine::Touch*>& touches);
    virtual void touchesMoved(const std::vector<engine::Touch*>& touches);
    virtual void touchesEnded(const std::vector<engine::Touch*>& touches);
};
