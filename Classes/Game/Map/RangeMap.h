#pragma once
// The battle's range map: a city-cell grid that counts how many buildings cover each cell. It
// outlines the zone where troops may not be dropped and measures path lengths in city cells.
#include "Game/Map/BaseMap.h"

#include <string>
#include <utility>
#include <vector>

class RangeMap : public BaseMap {
public:
    // Made with every cell 0 and its searcher.
    static RangeMap* create();
    RangeMap();
    ~RangeMap() override;
    std::string typeName() const override { return "RangeMap"; }

    static constexpr int kSide = 44;
    static constexpr double kOriginX = 1550.0;
    static constexpr double kOriginY = -57.0;
    static constexpr double kHalfCellWidth = 38.0;
    static constexpr double kHalfCellHeight = 28.5;
    // A wall cell counts this much per building, any other footprint cell kFootprintWeight.
    static constexpr int kWallWeight = 16;
    static constexpr int kFootprintWeight = 2;
    // The searcher's settings for path lengths: walls (16 and more) block.
    static constexpr int kPathMode = 15;
    static constexpr int kPathKind = 1;
    // The display counter: frames since the zone was shown; kHidden when it is not.
    static constexpr int kHidden = 241;
    static constexpr int kLastShownFrame = 239;
    static constexpr int kViewRangeZOrder = 10001;

    // Nodes from the cells (ids -1) and a searcher with one closest-cell estimate.
    void initMapFinder(int width, int height) override;

    // Counts a footprint in (delta 1) or out (delta -1): each cell gains delta * 16 for "WAL_1",
    // delta * 2 for other codes, and its node the id; withRing adds delta to the ring of one
    // cell around it. Traps change nothing. The zone is shown again when withRing is set and
    // noShow is not (for a trap, when withRing is set).
    void setBuilding(int x, int y, int w, int h, int delta, const std::string& code, int id, bool withRing,
                     bool noShow);

    // Whether the city cell of `toBattleCell` is reached from that of `fromBattleCell` by a
    // way short enough for `range`.
    bool canPathTo(int fromBattleCell, int toBattleCell, int range);
    // The way's length in city cells; 0 when there is none.
    int getLengthPathTo(int fromBattleCell, int toBattleCell);

    // Outlines the covered cells (while the show flag is set) and restarts the counter.
    void showViewRange();
    void hideViewRange();
    // The outline code 1..8 of a cell by its neighbours up, left, right and down; 0 for a free
    // cell or one with all four neighbours covered.
    int getViewRange(int x, int y) const;
    // Counts the frames the zone has been shown; hides it after 240.
    virtual void loop();
    int getViewCounter() const { return viewCounter; }

    // The show flag: the zone is drawn only while it is set.
    void setActive(bool value) { active = value; }
    bool isActive() const { return active; }

    // What the outline node draws: segments in city-map points, and their colour.
    using Segment = std::pair<engine::Vec2, engine::Vec2>;
    const std::vector<Segment>& getViewRangeSegments() const;
    engine::Color4F getViewRangeColor() const;
    // The node that draws the outline, a child of the city map once one exists; null before
    // the zone is first shown.
    engine::Node* getViewRangeNode() const;

protected:
    bool active = true;
    int viewCounter = kHidden;

private:
    class OutlineNode;
    OutlineNode* outline = nullptr; // one reference
    OutlineNode* outlineNode();
    void clearOutline();
};
