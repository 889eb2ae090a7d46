#pragma once

namespace engine {
class Scene;
}

namespace fr {

// Gives the scene to run in place of the plain scene for a transition type. Nothing sets one.
class ScreenTransitionCreator {
public:
    virtual ~ScreenTransitionCreator() = default;
    virtual engine::Scene* createTransition(int transitionType, engine::Scene* scene) = 0;
};

} // namespace fr
