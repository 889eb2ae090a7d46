#pragma once
// A walker of the city (troops, builders, farmers, eagles, heroes): stepped once per logic tick
// by the city controller, which also orders its figure for drawing.
#include "Game/Avatar/Avatar.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

#include <string>

class CityTroop : public engine::Node {
public:
    static CityTroop* create() { return engine::create<CityTroop>(); }
    std::string typeName() const override { return "CityTroop"; }

    // One logic tick: the figure steps.
    virtual void loop();
    // The walker's figure; null before it has one. A reference is kept.
    Avatar* getAvatar() const { return avatar.get(); }
    void setAvatar(Avatar* figure) { avatar.reset(figure); }
    // The node drawn for the figure (the figure's sprite, or the figure itself without one) and
    // its shadow; null when the walker has no figure or no shadow.
    virtual engine::Node* getPicture() const;
    virtual engine::Node* getShadow() const;
    // Takes the figure off the map and the walker out of its parent.
    virtual void destroy();

    // The army camp the troop lives in; -1 for none.
    int campId = -1;

protected:
    engine::RefPtr<Avatar> avatar;
};
