#pragma once
// The base of the game's map layers: the layer that map pictures and effects are put on.
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class FramesEffect;
namespace engine {
class Sprite;
}

class BaseMap : public engine::Layer {
public:
    static BaseMap* create();

    // Takes the effect's sprite out of the effect node and puts it on the map at `zOrder` with the
    // effect's visibility and position and the shader of `shaderKey`; the effect stays registered
    // and keeps changing the sprite's frames. Batching is not built: a batched effect is put on
    // the map directly too.
    virtual void addEffect(FramesEffect* effect, bool batched, int zOrder, const std::string& shaderKey);
    // Puts the sprite on the map at `zOrder` with the shader of `shaderKey`.
    virtual void addEffect(engine::Sprite* sprite, bool batched, int zOrder, const std::string& shaderKey);

    std::string typeName() const override { return "BaseMap"; }

    // Cell types of the logical grid.
    static constexpr int CAN_BUILD = 0;
    static constexpr int CAN_MOVE = 1;
    static constexpr int IS_WALL = 2;
    static constexpr int IS_HOUSE = 3;
    static constexpr int OBSTACLE = 4;
    // The city grid's side in cells.
    static constexpr int kCitySide = 44;
    // The type of a cell; cells outside the grid read as IS_HOUSE.
    int getIsoType(int x, int y) const;
    // Cells outside the grid are ignored.
    void setIsoType(int x, int y, int type);
    // Every cell back to CAN_BUILD.
    void clearMap();

    // Map height units per unit of vertex depth: a picture at height y is drawn at depth
    // -y / depthFactor / 100, so that lower pictures come in front.
    float getDepthFactor() const { return depthFactor; }
    void setDepthFactor(float factor) { depthFactor = factor; }

protected:
    float depthFactor = 1.f;

private:
    std::vector<int> cellTypes = std::vector<int>(kCitySide * kCitySide, CAN_BUILD);
};
