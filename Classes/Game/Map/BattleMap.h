#pragma once
// The battle grid: three cells per city cell each way. Units find their way on it, taps are read
// on it, and its CAN_DROP cells are the drop zone.
#include "Game/Map/BaseMap.h"

#include <vector>

class BattleMap : public BaseMap {
public:
    // Made with the map geometry of MapMgr and every cell CAN_DROP.
    static BattleMap* create();
    // The battle map of the current maps, or null.
    static BattleMap* current();
    BattleMap();
    std::string typeName() const override { return "BattleMap"; }

    static constexpr int kSide = 132;
    static constexpr int kBorder = 6;
    // Battle cells per city cell, each way.
    static constexpr int kCellsPerCityCell = 3;

    // One more half cell down than the base projection (pointToIso does not take it off).
    engine::Vec2 isoToPoint(int x, int y) const override;
    // Nodes from the cells (ids -1) and the searcher with the battle's ten estimates.
    void initMapFinder(int width, int height) override;

    // For every cell (x + i, y + j), -ring <= i < w + ring and -ring <= j < h + ring: the inner
    // cells (margin <= i < w - margin, the same for j) get `type` and `id`; the one-cell outline
    // around them carries `id`; every other cell is raised to at least CAN_MOVE.
    void setBuilding(int x, int y, int w, int h, int type, int margin, int id, int ring);
    // The footprint gets `type` and `id`; a ring of kWallRing cells around it is raised to at
    // least CAN_MOVE.
    void setWall(int x, int y, int w, int h, int type, int id);
    static constexpr int kWallRing = 3;

    // The cells (x + y * kSide) of the square of +-radius around `centre`, row by row; with
    // `side` only the square's edge that faces `from`. Cells off the grid are left out; an empty
    // result holds the centre.
    std::vector<int> getCellBoundInRange(int from, int centre, int radius, bool side) const;

    // ---- taps: a touch let go where it went down, and while a finger rests, taps on repeat ----
    // A finger resting this long (seconds) starts repeating taps, one every kRepeatSeconds.
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kRepeatSeconds = 0.1f;
    // A finger that stays within this many pixels of where it went down taps (squared).
    static constexpr float kTapSlackSquared = 100.0f;

    // The touches go on to the city map under this one (the map's panning and selection);
    // while taps repeat, moves do not pan.
    void ccTouchesBegan(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    // The frame's hold and repeat (display input: the frame time is read here, never in the
    // battle's tick), then the camera's glide.
    void update(float dt) override;
    // A tap at the point (screen location): deploys in the battle's game states.
    virtual void onTap(const engine::Vec2& point);

    bool isHolding() const { return holding; }
    bool isRepeating() const { return repeating; }
    float getHoldTime() const { return holdTime; }

private:
    bool nearStart() const;
    // The city map under this one, or null.
    CLayerPinchZoom* cityLayer() const;

    engine::Vec2 startPoint;
    engine::Vec2 secondPoint;
    engine::Vec2 currentPoint;
    bool holding = false;
    bool repeating = false;
    float holdTime = 0;

    // Raises the cell to at least CAN_MOVE.
    void raiseToMove(int x, int y);
};
