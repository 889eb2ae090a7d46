#pragma once
// A grave stone where an attacking troop died. A tap on one cleans them all at once, for 20
// elixir each, once the elixir storages have room for it.
#include "Game/MapObject/MapObject.h"

namespace engine {
class Sprite;
}

class RIPStoneObject : public MapObject {
public:
    ~RIPStoneObject() override;
    std::string typeName() const override { return "RIPStoneObject"; }

    static constexpr int kElixirPerStone = 20;

    // The stone fades away with its 20 elixir rising from it, then its picture goes.
    virtual void runCleanEffect();

    // ---- MapObject: no record, no figure, no job
    void loadConfigData() override {}
    void loadAvatar() override {}
    void loop() override {}
    void addToCity() override;
    // A tap: all the stones are cleaned, when there is room for their elixir.
    void setSelected(bool selected) override;
    void destroy() override;

    engine::Sprite* getPicture() const { return picture; }

    int cell = 0; // the battle cell where the troop died
    int kind = 0; // 1 for a dark-elixir troop
    bool cleaning = false;

private:
    void fadeDone();
    engine::Sprite* picture = nullptr; // one reference; on the city map
};
