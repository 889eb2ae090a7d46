/*
 * Joins city walls to their neighbours, draws them on a layer of their own, groups them into rows
 * and builds or upgrades them at once. The grid decides which connection picture a wall shows, so
 * it is worked out again after each finished job. A job runs through in one call: doUpgrade sets
 * the state and tells the server, payAndFinish charges the cost, and finishUpgrade uses that state
 * to choose between a new wall and a higher level. Several methods hold a reference to the wall,
 * since changing the selection or rebuilding the wall may release it.
 */
#include "Game/MapObject/Wall.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/LayoutEditorView.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kWallCode = "WAL_1";
constexpr const char* kTownHallCode = "TOW_1";
constexpr int kStartCell = 21;
// Connections run from 0 to 3: two neighbours, each there or not.
constexpr int kLastConnectType = 3;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }

bool isWallAt(const BaseMap& grid, int x, int y) { return grid.getIsoType(x, y) == BaseMap::IS_WALL; }
} // namespace

Wall::Wall() {
    type = kWallCode;
    width = height = 1;
    posX = posY = kStartCell;
}

Wall::~Wall() = default;

void Wall::loadConfigData() {
    // The records below depend on the level, so this has to run again whenever the level changes.
    MapObject::loadConfigData();
    const JsonMgr* config = JsonMgr::getInstance();
    current = config->getDataWall(level);
    next = config->getDataWall(getNextConfigLevel());
    last = config->getDataWall(maxLevel);
    setCurrentRecord(current.width, current.height, current.hitpoints);
    // Walls are built at once: no job time whatever the record says.
    setNextJob(0, next.gold, next.elixir, next.darkElixir, 0, next.townHallLevelRequired);
}

bool Wall::isUpgradeable() const {
    const MapObject* hall = data()->getBuilding(kTownHallCode);
    // Without a town hall the level counts as 0, which rules out an upgrade that requires level 1
    // or more.
    const int hallLevel = hall ? hall->level : 0;
    return hallLevel >= townHallLevelRequired && level < maxLevel;
}

// ---- the grid and the picture ----

void Wall::setConnect(int connection) {
    // A value out of range is ignored and the last connection stays.
    if (connection < 0 || connection > kLastConnectType) return;
    // Stored even without a picture; addToCity applies it once the avatar is on its layer.
    connectType = connection;
    if (avatar) avatar->setAction(Avatar::IDLE, kFirstConnectStage + connection, Avatar::kForever, 0);
}

void Wall::updateConnectType(bool propagate) {
    const BaseMap* grid = cityMap();
    if (!grid) return;
    // A wall at x + 1 adds 1 and a wall at y + 1 adds 2, so a corner with both shows 3. A wall
    // looks only towards higher cells, which is why a change here also alters the picture of the
    // walls at x - 1 and y - 1.
    setConnect((isWallAt(*grid, posX + 1, posY) ? 1 : 0) + (isWallAt(*grid, posX, posY + 1) ? 2 : 0));
    if (!propagate) return;
    // The walls before this one join towards it.
    const int neighbours[][2] = {{posX - 1, posY}, {posX, posY - 1}};
    for (const auto& at : neighbours) {
        if (at[0] < 0 || at[1] < 0) continue;
        MapObject* object = grid->getIsoObj(at[0], at[1]);
        // Passing false stops the update at the direct neighbours; otherwise it would run on
        // through the whole row.
        if (object && object != this && object->type == kWallCode)
            if (auto* wall = dynamic_cast<Wall*>(object)) wall->updateConnectType(false);
    }
}

int Wall::countWallBy(int dx, int dy) const {
    const BaseMap* grid = cityMap();
    // A step of (0, 0) would stay on one cell and the loops would never end.
    if (!grid || (dx == 0 && dy == 0)) return 0;
    int count = 0;
    // The first loop counts this wall's own cell, and the second starts one step behind so as not
    // to count it twice. With walls at x 4 to 8 and this one at 6, they give 3 and 2, together 5.
    for (int x = posX, y = posY; grid->isInGrid(x, y) && isWallAt(*grid, x, y); x += dx, y += dy) ++count;
    for (int x = posX - dx, y = posY - dy; grid->isInGrid(x, y) && isWallAt(*grid, x, y); x -= dx, y -= dy) ++count;
    engine::log("line length: %d", count);
    return count;
}

// ---- rows ----

void Wall::selectLine(engine::Ref*, unsigned) {
    CityMap* map = cityMap();
    if (!map || !isEnabled) return;
    engine::RefPtr<Wall> keep(this);
    showInfo(false);
    // A tie goes to the y direction, so a lone wall, counted as 1 both ways, makes a row along y.
    const bool alongX = countWallBy(1, 0) > countWallBy(0, 1);
    engine::RefPtr<ListWall> row(ListWall::createThrough(posX, posY, alongX ? 1 : 0, alongX ? 0 : 1));
    // The old selection is cleared before the row takes its place.
    map->deselectBuilding();
    map->setSelectedBuilding(row.get());
    row->setMoveState(2);
}

// Returns this wall itself whenever the two picked walls do not make a row, so the caller has an
// object to select in either case.
MapObject* Wall::CheckCreateListWall() {
    CityMap* map = cityMap();
    if (!isEnabled || GameDataMgr::gameState != GameState::kOwnCity || !map) return this;
    // The wall picked before this one: the selection, or the one this tap has just put down.
    MapObject* other = map->getSelectedBuilding() ? map->getSelectedBuilding() : map->getPreviousSelected();
    auto* first = dynamic_cast<Wall*>(other);
    // The two walls must share a column or a row; the rectangle below is then one cell wide.
    if (!first || first == this || (first->posX != posX && first->posY != posY)) return this;
    const int x0 = std::min(posX, first->posX), x1 = std::max(posX, first->posX);
    const int y0 = std::min(posY, first->posY), y1 = std::max(posY, first->posY);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            // A single gap or another kind of building between the two walls rules out the row.
            const MapObject* object = map->getIsoObj(x, y);
            if (!object || object->type != kWallCode) return this;
        }
    showInfo(false);
    const bool alongX = posY == first->posY;
    // The distance between the end walls, not their number: from x 4 to x 8 it is 4, though five
    // walls stand there.
    const int n = std::max(x1 - x0, y1 - y0);
    return ListWall::createOf(x0, y0, alongX ? 1 : 0, alongX ? 0 : 1, n);
}

ListWall* Wall::changeToListWall() {
    CityMap* map = cityMap();
    if (!map) return nullptr;
    engine::RefPtr<Wall> keep(this);
    // The row takes over the selection from this wall and goes straight into move state 2.
    ListWall* row = ListWall::createFor(this);
    map->setSelectedBuilding(row);
    row->setSelected(true);
    row->setMoveState(2);
    return row;
}

// ---- placing ----

void Wall::addToCity() {
    MapObject::addToCity();
    CityMap* map = cityMap();
    if (!map) return;
    // Walls draw on their own layer, lower ones in front.
    if (avatar) {
        engine::Node* layer = map->getWallLayer();
        if (layer && avatar->getParent() != layer) {
            // Leaving the old parent drops its reference, so this one keeps the avatar alive until
            // the layer holds it. Removal without cleanup leaves its running actions in place.
            engine::RefPtr<engine::Node> keep(avatar);
            avatar->removeFromParentAndCleanup(false);
            layer->addChild(avatar, 0);
        }
        // Must follow the change of parent, because placePicture does nothing while the avatar is
        // still a child of this object.
        placePicture();
        setConnect(connectType);
    }
    if (ground) ground->setVisible(selected);
}

void Wall::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    if (cityMap()) placePicture();
}

void Wall::placePicture() {
    if (!avatar || !isEnabled) return;
    // On the wall layer the picture does not follow the object's node.
    if (avatar->getParent() == this) return;
    avatar->setPosition(getPosition());
    // A lower y gives a higher order: the wall at y 100 is drawn over the one at y 200.
    const int order = kWallLayerDepth - static_cast<int>(getPosition().y);
    if (engine::Node* layer = avatar->getParent())
        layer->reorderChild(avatar, order);
    else
        avatar->setZOrder(order);
}

void Wall::setMoveState(int m) {
    engine::log("wall order %d vertex %f", avatar ? avatar->getZOrder() : 0, getVertexZ());
    MapObject::setMoveState(m);
    // A wall on the move stands alone.
    if (moveState == 1 || moveState == 2) setConnect(0);
}

void Wall::accept(engine::Ref*, unsigned) {
    if (!checkValid()) return;
    if (GameDataMgr::isEditMode) {
        // In layout editing the wall is set down without payment or a message to the server, and
        // the editor is asked for the next one.
        state = kStateNormal;
        showInfo(true);
        LayoutEditorView::get().findNewBuilding(type, level, this);
        return;
    }
    engine::RefPtr<Wall> keep(this);
    setMoveState(0);
    // While the shop places a series, the next wall comes instead of the bar.
    if (data()->repeatBuildType.empty()) showInfo(true);
}

void Wall::cancel(engine::Ref* sender, unsigned event) {
    if (GameDataMgr::isEditMode) {
        // Cancelling in the layout editor only ends the selection; the base's cancel is not run.
        if (CityMap* map = cityMap()) map->deselectBuilding();
        return;
    }
    MapObject::cancel(sender, event);
}

// ---- the job ----

int Wall::startJob(MapObject& job) {
    BuildingInfoView::get().closeInfoDialogIfMade();
    // The id stays 0 when the job needs no builder, has no builder index or its hut is not found.
    int builderId = 0;
    if (job.builderIndex >= 0 && job.needBuilder)
        if (const BuilderHutObject* hut = data()->getBuilderHut(job.builderIndex)) builderId = hut->id;
    return builderId;
}

void Wall::payAndFinish(MapObject& job) {
    // The main cost is paid in elixir or in gold, not both; dark elixir is charged in either case.
    if (job.payWithElixir)
        data()->addMoney("elixir", -job.costElixir);
    else
        data()->addMoney("gold", -job.costGold);
    data()->addMoney("darkElixir", -job.costDarkElixir);
    // Time savings are cleared before the job is finished, so none carries over to the next one.
    job.reduceItemCount = 0;
    job.timeBuffStart = 0;
    job.timeReduction = 0;
    job.setSelected(true);
    // Relies on the state doUpgrade has set: with a normal state finishUpgrade would return
    // without doing anything.
    job.finishUpgrade(true);
    data()->notifyBuildersChanged();
    if (CSound* sound = CSound::getInstance()) sound->playEffect("building_contruct", false);
}

void Wall::doUpgrade() {
    const int builderId = Wall::startJob(*this);
    ServerCommunication* server = ServerCommunication::getInstance();
    // Only a first placing raises the last object id, enters the wall in the list and puts it on
    // the map's grid. With 40 as the last id and 41 on the new wall, the id becomes 41.
    if (state == kStateNotPlaced) {
        // The shop gave the new wall the highest id plus one: that is the highest now.
        data()->myInfo.lastObjectId = std::max(data()->myInfo.lastObjectId + 1, id);
        retain();
        data()->addToList(this);
        state = kStateBuilding;
        addToMapLogic();
        removePlacementButtons();
        server->sendPlaceBuilding(type, posX, posY, builderId);
    } else if (state == kStateRuined) {
        // Rebuilding a ruined wall sends the same message as placing one, but takes no new id and
        // makes no new list entry.
        state = kStateBuilding;
        server->sendPlaceBuilding(type, posX, posY, builderId);
    } else {
        state = kStateUpgrading;
        server->sendUpgradeWall(this, builderId, payWithElixir);
    }
    Wall::payAndFinish(*this);
}

void Wall::finishUpgrade(bool sendRequest) {
    // A wall without a job has nothing to finish, so a repeated call does no harm.
    if (state == kStateNormal) return;
    engine::RefPtr<Wall> keep(this);
    if (state == kStateBuilding) {
        std::string notice = localizedText("NOTIFY_TITLE_FINISH_BUILD");
        CStringUtils::replaceAll(notice, "@Name", localizedText(type));
        CStringUtils::replaceAll(notice, "@level", std::to_string(level));
        DialogsView::get().popUpNotify(notice, engine::Color3B(255, 255, 255));
        state = kStateNormal;
        // Noted before destroy, since it decides afterwards whether the wall gets a new picture or
        // only its place in the grid.
        const bool shown = avatar || ground;
        if (shown) {
            MapMgr::getInstance()->unSetBuilding(this);
            destroy();
        }
        // The records are read again before the picture is loaded and the wall is added.
        loadConfigData();
        if (shown) {
            loadAvatar();
            addToCity();
        } else {
            addToMapLogic();
        }
        const BuildInfoStruct info = Utility::getInfoToBuild(type, 1);
        CityMgr* city = CityMgr::getCurInstance();
        // While the limit for level 1 leaves room, the shop offers another wall; at the limit the
        // city's buttons come back instead.
        if (info.count < info.maxCount) {
            BuildingInfoView::get().continueShopping(this);
            if (city) city->showCityGUI(false);
            showInfo(false);
        } else if (city) {
            city->showCityGUI(true);
        }
    } else if (state == kStateUpgrading) {
        // No job time: nothing for the server to finish.
        MapObject::finishUpgrade(sendRequest && duration != 0);
    }
    // Runs once the wall is back in the grid, so that it and the walls before it join up.
    updateConnectType(true);
    if (CityMap* map = cityMap(); map && avatar) {
        // The avatar's position is enough here: on the wall layer it already holds the object's
        // point.
        const engine::Vec2 at = avatar->getPosition() + engine::Vec2(0, kLevelUpRise);
        FramesEffect::playOnce(map, kLevelUpEffect, kLevelUpFrames, at, data()->getGameEffect());
    }
}

// ---- the information screens ----

void Wall::addInfo() { BuildingInfoView::get().addInfoImage("Hitpoints_Icon", hitPoints, ""); }

void Wall::addInfoUpgrade() { addInfoUpgradeRow("Hitpoints_Icon", current.hitpoints, last.hitpoints, next.hitpoints); }

// ---- selection and visibility ----

void Wall::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    if (ground) ground->setVisible(true);
}

void Wall::finishDeselect(engine::Node* arrows) {
    MapObject::finishDeselect(arrows);
    // A wall that is selected again by the time the deselection ends keeps its ground.
    if (ground && !selected) ground->setVisible(false);
}

void Wall::setVisible(bool visible) {
    // The avatar hangs on the wall layer, not under this node, so hiding the node would leave it
    // in view; it has to be switched separately.
    engine::Node::setVisible(visible);
    if (avatar) avatar->setVisible(visible);
    if (shadow) shadow->setVisible(visible);
}
