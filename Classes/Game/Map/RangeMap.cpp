/*
 * Counts building cover per city cell and turns the counts into an outline and into path lengths.
 * setBuilding changes the counts and, when asked, calls showViewRange, which rebuilds the segments
 * of one outline node that lives under the city map. loop then counts frames until hideViewRange
 * empties those segments. The path queries convert battle cells to city cells first and need the
 * searcher that initMapFinder makes.
 */
#include "Game/Map/RangeMap.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/PathFinding/AStar.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/Map/PathFinding/Heuristics.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawPrimitives.h"

// Draws the zone's outline: the segments it was given, in one colour.
class RangeMap::OutlineNode : public engine::Node {
public:
    std::string typeName() const override { return "ViewRangeOutline"; }
    void draw() override {
        if (segments.empty()) return;
        engine::DrawPrimitives::setDrawColor4F(color.r, color.g, color.b, color.a);
        for (const Segment& s : segments) engine::DrawPrimitives::drawLine(s.first, s.second);
    }
    std::vector<Segment> segments;
    engine::Color4F color;
};

namespace {
// The zone's colour: light grey where the player looks at a city in peace (the own city, a
// visit), red in a battle.
const engine::Color4F kPeaceColour(0.878f, 0.878f, 0.878f, 0.2f);
const engine::Color4F kBattleColour(1.0f, 0.0f, 0.251f, 0.2f);

// Codes shorter than three letters simply compare unequal, so an empty code is no trap.
bool isTrap(const std::string& code) { return code.compare(0, 3, "TRA") == 0; }

// A covered cell's outline code by which of its neighbours are covered;
// 0 draws nothing (the cell lies inside the zone).
int outlineCode(bool up, bool down, bool left, bool right) {
    // The order of the tests decides: with the upper side free, down is not looked at. A cell with
    // up and left free gives 1 whatever the other two are; with only right free it gives 4.
    if (!up) return !left ? 1 : right ? 2 : 3;
    if (down) {
        if (!right) return 4;
        return !left ? 8 : 0;
    }
    return !left ? 7 : right ? 6 : 5;
}
} // namespace

RangeMap* RangeMap::create() {
    RangeMap* map = engine::create<RangeMap>();
    if (map) map->loadMapData();
    return map;
}

RangeMap::RangeMap() { setGrid(kSide, 0, kOriginX, kOriginY, kHalfCellWidth, kHalfCellHeight); }

// The outline may still hang under the city map, which holds its own reference, so it is taken off
// there before this map's reference goes.
RangeMap::~RangeMap() {
    if (!outline) return;
    outline->removeFromParentAndCleanup(true);
    outline->release();
}

void RangeMap::initMapFinder(int w, int h) {
    buildGraph(w, h);
    finder = std::make_unique<AStar>(areaMap.get());
    finder->addHeuristic(new ClosesHeuristic());
}

void RangeMap::setBuilding(int x, int y, int w, int h, int delta, const std::string& code, int id, bool withRing,
                           bool noShow) {
    if (isTrap(code)) {
        if (withRing) showViewRange();
        return;
    }
    // The same code and size must be passed when a building is taken out, or its cells do not
    // return to their old counts.
    const int weight = code == "WAL_1" ? kWallWeight : kFootprintWeight;
    const int ring = withRing ? 1 : 0;
    // With a ring the loops run from -1 to w and h inclusive. A 3x3 building then adds 2 to its 9
    // cells and 1 to the 16 cells around them; cells off the grid are skipped.
    for (int i = -ring; i < w + ring; ++i)
        for (int j = -ring; j < h + ring; ++j) {
            const int cx = x + i, cy = y + j;
            if (!isInGrid(cx, cy)) continue;
            const bool footprint = i >= 0 && i < w && j >= 0 && j < h;
            // Counts add up, so where two buildings' rings overlap the cell holds 2 and stays
            // covered when one of them is taken out.
            setIsoType(cx, cy, getIsoType(cx, cy) + (footprint ? delta * weight : delta));
            if (footprint) setIsoNodeId(cx, cy, id);
        }
    if (withRing && !noShow) showViewRange();
}

int RangeMap::getLengthPathTo(int fromBattleCell, int toBattleCell) {
    if (!finder) return 0;
    return static_cast<int>(pathTo(MapMgr::convertBattleCellToCityCell(fromBattleCell),
                                   MapMgr::convertBattleCellToCityCell(toBattleCell), kPathMode, true, false, false,
                                   kPathKind)
                                .size());
}

bool RangeMap::canPathTo(int fromBattleCell, int toBattleCell, int range) {
    const int length = getLengthPathTo(fromBattleCell, toBattleCell);
    // A length of 0 means no way and fails at any range. A way of 5 cells needs a range of at
    // least 15 - 2 * BONUS_WALL.
    return length > 0 && range >= length * 3 - 2 * BONUS_WALL;
}

int RangeMap::getViewRange(int x, int y) const {
    const auto covered = [this](int cx, int cy) { return getIsoType(cx, cy) > 0; };
    if (!isInGrid(x, y) || !covered(x, y)) return 0;
    return outlineCode(covered(x, y - 1), covered(x, y + 1), covered(x - 1, y), covered(x + 1, y));
}

// Makes the node on first use and hangs it under the present city map, moving it when that map has
// changed. Without a city map the node still exists and collects segments, but has no new parent.
RangeMap::OutlineNode* RangeMap::outlineNode() {
    if (!outline) {
        outline = new OutlineNode();
        outline->init();
    }
    CityMap* city = MapMgr::getInstance()->getCityMap();
    if (city && outline->getParent() != city) {
        // No cleanup here: the node is only changing parents and goes on being used.
        outline->removeFromParentAndCleanup(false);
        city->addChild(outline, kViewRangeZOrder);
    }
    return outline;
}

void RangeMap::clearOutline() {
    if (outline) outline->segments.clear();
}

void RangeMap::showViewRange() {
    // With the flag off, the old segments and the counter are left as they are.
    if (!active) return;
    engine::log("Show view range");
    OutlineNode* node = outlineNode();
    node->segments.clear();
    const int state = GameDataMgr::gameState;
    node->color = state == GameState::kOwnCity || state == GameState::kVisit ? kPeaceColour : kBattleColour;
    // The corners come from the city map's projection: the zone is drawn over the city.
    const BaseMap* projection = MapMgr::getInstance()->getCityMap();
    // Without a city map the range map's own projection gives the points.
    if (!projection) projection = this;
    // The outermost cells are skipped, so the neighbours read below are always inside the grid.
    for (int x = 1; x < kSide - 1; ++x)
        for (int y = 1; y < kSide - 1; ++y) {
            // The code only filters out free and inner cells here; the sides to draw are found
            // from the neighbours below.
            if (getViewRange(x, y) == 0) continue;
            const engine::Vec2 top = projection->isoToPoint(x, y), right = projection->isoToPoint(x + 1, y);
            const engine::Vec2 bottom = projection->isoToPoint(x + 1, y + 1), left = projection->isoToPoint(x, y + 1);
            // Every side that borders a free cell.
            if (getIsoType(x, y - 1) <= 0) node->segments.emplace_back(top, right);
            // The sides are tested one by one, so a lone covered cell adds four segments and a
            // cell at a zone's corner two.
            if (getIsoType(x - 1, y) <= 0) node->segments.emplace_back(top, left);
            if (getIsoType(x + 1, y) <= 0) node->segments.emplace_back(right, bottom);
            if (getIsoType(x, y + 1) <= 0) node->segments.emplace_back(left, bottom);
        }
    viewCounter = 0;
}

void RangeMap::hideViewRange() {
    engine::log("Hide view range");
    viewCounter = kHidden;
    clearOutline();
}

// Needs one call per frame. From 0, the 240th call brings the counter to 240, above
// kLastShownFrame, and hides the zone; hiding sets it to 241, where further calls return at once.
void RangeMap::loop() {
    if (viewCounter > kHidden - 1) return;
    ++viewCounter;
    if (viewCounter > kLastShownFrame) hideViewRange();
}

const std::vector<RangeMap::Segment>& RangeMap::getViewRangeSegments() const {
    // A shared empty list, so that the returned reference stays valid before the outline exists.
    static const std::vector<Segment> none;
    return outline ? outline->segments : none;
}

engine::Color4F RangeMap::getViewRangeColor() const { return outline ? outline->color : engine::Color4F(); }

engine::Node* RangeMap::getViewRangeNode() const { return outline; }
