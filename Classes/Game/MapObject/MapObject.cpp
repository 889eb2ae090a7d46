/*
 * Gives an object on the city map its pictures, captions, effects and selection look, and keeps
 * them in step with its cell and its job. loadAvatar makes figure and tile and fixes bgSize, from
 * which addToCity sizes and places the rest; destroy takes it all down, and rebuildAs runs that
 * cycle again for a new type. setPosition turns a cell into a screen point and also moves what
 * hangs on the map beside the object. moveState is 0 for standing, 1 for moving over a bad place
 * and 2 over a good one. The tick enters through loop.
 */
#include "Game/MapObject/MapObject.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/CStringUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Effects/EffectHarvestResources.h"
#include "Game/City/CityMgr.h"
#include "Game/Views/LayoutEditorView.h"
#include "Game/Views/BuildingInfoView.h"
#include "engine/textures/ShaderCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>

MapObject::~MapObject() {
    // A bar still pointing here (closing, or left open) must not call into a dead object.
    BuildingInfoView::get().forgetObjectOnBar(this);
    removeOtherEffect("");
    // Only the references are let go: the map may be tearing its children down right now. What
    // hangs on the map (labels, arrows, anchor) is hidden and goes with the map.
    for (engine::Node* held : std::initializer_list<engine::Node*>{avatar, ground, moveArrows, upgradingSign,
                                                                   anchorNode, nameLabel, levelLabel, shadow})
        if (held) held->release();
    // The registry is told first, while the object's own reference still keeps the effect alive;
    // the other order could leave the registry lookup on a dead effect.
    if (workEffect) {
        if (GameEffect* registry = workEffect->getRegistry()) registry->removeEffect(workEffect);
        workEffect->release();
    }
}

void MapObject::describe(std::string& out) const {
    out += " type=" + type + " state=" + std::to_string(state) + " level=" + std::to_string(level);
    engine::Node::describe(out);
}

bool MapObject::holdsObjectBar() const {
    // The bar may have been destroyed and made anew since this object opened it.
    return heldBar && heldBar == BuildingInfoView::get().currentObjectBar();
}

// The handle is the bar itself, handed out as void*: turning it back is exact.
ObjectDialog* MapObject::getObjectDialog() const {
    return holdsObjectBar() ? static_cast<ObjectDialog*>(heldBar) : nullptr;
}

// A bar this object already holds is closed even when show is true, so a repeated call opens it
// afresh.
void MapObject::showInfo(bool show) {
    BuildingInfoView& screens = BuildingInfoView::get();
    // Once another object has taken the bar over, it is that object's to close.
    if (holdsObjectBar()) screens.closeObjectBarOf(this);
    // Cleared before the early return, so that an object that may not show a bar ends up holding
    // none.
    heldBar = nullptr;
    if (!canShowInfo || !show || !isEnabled) return;
    heldBar = screens.openObjectBar(this);
}

bool MapObject::checkValid() const { return MapMgr::getInstance()->checkValidPos(posX, posY, width, height); }

void MapObject::addToMapLogic() {
    // RemoveFromMapLogic acts only on moveState 0, so this is what lets the object be lifted off
    // the grid again.
    moveState = 0;
    MapMgr::getInstance()->updateMapLogic(this, -1);
}

void MapObject::RemoveFromMapLogic() {
    // An object already lifted has left the grid; a second call must not clear cells that
    // something else may have taken since.
    if (moveState != 0) return;
    // An object not placed yet was never entered in the grid (addToCity skips addToMapLogic for
    // it), so there is nothing to unset.
    if (state != kStateNotPlaced) MapMgr::getInstance()->unSetBuilding(this);
    setMoveState(2);
}

bool MapObject::isInside(const engine::Vec2& cell) const {
    if (!isEnabled) return false;
    // The far edges are left out, so neighbours never share a cell: with posX 10 and width 3, x
    // from 10 up to but not including 13 is inside.
    return cell.x >= posX && cell.x < posX + width && cell.y >= posY && cell.y < posY + height;
}

void MapObject::sendMoveObj(const std::string& objectType, int objectId, int x, int y) {
    // Moves made in the layout editor stay local; the server hears nothing of them from here.
    if (GameDataMgr::isEditMode) return;
    ServerCommunication::getInstance()->sendMoveObj(objectType, objectId, x, y);
}

void MapObject::putToQueueEdit(engine::Ref*, unsigned) {
    // Holds the object through the deselection, so that it is still there to hand to the queue.
    engine::RefPtr<MapObject> keep(this);
    if (CityMap* map = MapMgr::getInstance()->getCityMap()) map->deselectBuilding();
    // Once only: the queue keeps each object a single time.
    LayoutEditorView::get().putToQueue(this);
}

int MapObject::getMaxLevel() const { return JsonMgr::getInstance()->getMaxLevel(type); }

// Made on first use and kept until destroy. The size is the bgSize of that moment; placeGround
// sets it again once the tile is known.
engine::Node* MapObject::getDisplayNode() {
    if (!displayNode) {
        displayNode.reset(engine::Node::create());
        displayNode->setName(nodeName());
        // Centred on the object's point, so that its middle is the middle of the footprint.
        displayNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        displayNode->setContentSize(bgSize);
        addChild(displayNode.get(), kDisplayDepth);
    }
    return displayNode.get();
}

namespace {
// Effects drawn larger than their frames.
bool enlarged(const std::string& name) { return name == "HP_DEF" || name == "HP_TROOP"; }
constexpr float kEnlargedScale = 1.4f;
} // namespace

void MapObject::addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                               float opacity, bool) {
    // The effect is placed relative to the display node, so a call before the tile is loaded, or
    // after destroy, does nothing.
    if (!displayNode) return;
    FramesEffect* effect = otherEffects.add(name, frames, offset, opacity);
    // No effect handed back means nothing to scale, hang in or place.
    if (!effect) return;
    if (enlarged(name)) effect->setScale(kEnlargedScale);
    // A child of the object rather than of the map: it goes with the object whichever of the
    // two is torn down first, and the depth keeps it over the picture.
    addChild(effect, depth);
    effect->setPosition(displayNode->getPosition() + offset);
}

bool MapObject::hasEffect(const std::string& name) const { return otherEffects.has(name); }

void MapObject::removeOtherEffect(const std::string& name) { otherEffects.remove(name); }

// ---- pictures, selection, placing, the tick ----

namespace {
constexpr int kWarTheme = 5;
// The tags let the pulse and the arrows' animation be stopped by themselves, without touching
// other actions on the same node.
constexpr int kPulseTag = 7301;
constexpr int kArrowsTag = 7302;
// TintBy adds to the colour, so a white figure goes from 255 down to 185 and back by the opposite
// step; one full pulse takes 1.05 seconds.
constexpr int16_t kPulseTint = -70;
constexpr float kPulseSeconds = 0.525f;
constexpr float kArrowsSmall = 0.5f;
constexpr float kArrowsBig = 1.3f;
constexpr float kArrowsStep = 0.075f;
constexpr float kArrowsFade = 0.15f;
// How far the level caption sits below the name; the wider gap makes room for the second line of a
// caption with a mode line.
constexpr int kBarLabelGap = 30;
constexpr int kTwoLineLabelGap = 45;
constexpr float kSeedRise = 20.f;
constexpr int kSeedPieces = 42;
constexpr int kFinishPieceKind = 26;
// Scatter limits around the object's point, before the map scale is applied.
constexpr int kSeedMinX = -100, kSeedMaxX = 100, kSeedMinY = -50, kSeedMaxY = 10;
constexpr int kLightPoleRise = 320;
constexpr int kLevelUpFrames = 12;

// Kinds whose sign of a running job is not drawn.
bool withoutSign(const std::string& type) {
    // Compared by prefix, so each entry covers a whole family of types.
    for (const char* kind : {"OBS", "TRA", "WAL", "DEC", "BUI"})
        if (CStringUtils::startsWith(type, kind)) return true;
    return false;
}

// Kinds whose level caption has a mode line above it, with that line's key.
const char* modeLine(const std::string& type) {
    static const struct {
        const char* type;
        const char* key;
    } kModes[] = {{"DEF_6", "MODE_GROUND_DEF_7"}, {"DEF_7", "MODE_ALL_DEF_6"}, {"DEF_9", "MODE_GROUND_DEF_10"},
                  {"DEF_10", "MODE_ALL_DEF_9"},   {"TRA_6", "MODE_ALL_TRA_7"}, {"TRA_7", "MODE_GROUND_TRA_6"}};
    // The whole type must match here, so DEF_6 does not catch a longer name that begins with it.
    // Null tells the callers to use the single-line caption.
    for (const auto& m : kModes)
        if (type == m.type) return m.key;
    return nullptr;
}

// Stops the actions, leaves the parent, then gives up the object's own reference and clears the
// field. The cleared field makes a second call harmless and tells loadAvatar and addToCity to make
// the part anew.
template <class T> void drop(T*& node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }
float mapScale() { return static_cast<float>(MapMgr::scale); }
} // namespace

// A picture from the frame cache or a file; when the pack lacks it, an empty sprite of `size`
// stands in (logged), so that the object is still there to see and to tap. Named after the
// picture either way. One reference for the caller.
engine::Sprite* MapObject::pictureOrBlank(const std::string& name, const engine::Size& size) {
    // The frame cache is asked before the file system, under the same name.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = engine::Sprite::create(name);
    if (!sprite) {
        engine::log("MapObject: no picture %s, an empty one of its size stands in", name.c_str());
        sprite = engine::Sprite::create();
        if (!sprite) return nullptr;
        sprite->setContentSize(size);
    }
    sprite->setName(name);
    // The create functions hand out autoreleased sprites; this reference keeps the picture past
    // the frame. The caller must give it back, with drop or release.
    sprite->retain();
    return sprite;
}

// Scouting uses one set of tiles for every theme. Otherwise height 3 in theme 2 gives
// "BG_2/3.png".
std::string MapObject::groundPictureName(int height, int gameState, int theme) {
    char name[48];
    if (gameState == GameState::kScouting)
        std::snprintf(name, sizeof name, "BGWAR/%d.png", height);
    else
        std::snprintf(name, sizeof name, "BG_%d/%d.png", theme, height);
    return name;
}

// The listed types share one shadow whatever their width; any other takes it by width, so width 3
// gives "GRASS_3_Shadow.png".
std::string MapObject::shadowPictureName(const std::string& type, int width) {
    for (const char* round : {"DEF_3", "DEF_5", "DEF_6", "DEF_7", "STO_1", "STO_2", "STO_3"})
        if (type == round) return "GRASS_5_Shadow.png";
    return "GRASS_" + std::to_string(width) + "_Shadow.png";
}

std::string MapObject::avatarName(const std::string& type, int level, int state) {
    if (CStringUtils::startsWith(type, "OBS") || CStringUtils::startsWith(type, "ROS") ||
        CStringUtils::startsWith(type, "DEC"))
        return type;
    // Several levels may share a picture, so the number comes from the config rather than from the
    // level itself.
    int number = JsonMgr::getInstance()->getContentName(type, level);
    // These types are numbered by level directly: GOA_1 at level 3 gives "GOA_1_3".
    if (CStringUtils::startsWith(type, "GOA")) number = level;
    // Comes last so that it overrides the level's number: a ruined CLC_1 is drawn from "CLC_1_0"
    // at any level.
    if (type == "CLC_1" && state == kStateRuined) number = 0;
    return type + "_" + std::to_string(number);
}

float MapObject::depthAt(float y) {
    const CityMap* map = cityMap();
    // Without a map the same order is kept by a plain rule: a point higher on the screen lies
    // further back, so y 250 gives -2.5.
    return map ? map->depthOf(y) : -y / 100.f;
}

engine::Vec2 MapObject::cellPoint(int x, int y) const {
    CityMap* map = cityMap();
    if (!map) return engine::Vec2();
    engine::Vec2 point = map->isoToPoint(x, y);
    // Lifts the point from the cell towards the middle of the footprint, by one half cell height
    // for each cell of the object's height: height 3 adds three of them. Width plays no part.
    point.y += static_cast<float>(height * map->getHalfHeight());
    return point;
}

std::string MapObject::nodeName() const { return type + "#" + std::to_string(id); }

void MapObject::loadAvatar() {
    const std::string figure = avatarName(type, level, state);
    // An existing figure is reused and only loaded again, so its place among the children stays;
    // the tile is replaced outright.
    if (!avatar) {
        avatar = Avatar::create();
        avatar->retain();
    }
    avatar->create(0, figure.c_str(), false, true);
    avatar->setAction(Avatar::IDLE, Avatar::kNoDirection, Avatar::kForever, 0);

    // Must come before placeGround, which overwrites the field without releasing what was in it.
    // The new tile has no parent until addToCity adds it.
    drop(ground);
    placeGround(groundPictureName(height, GameDataMgr::gameState, GameDataMgr::currentTheme));
}

void MapObject::placeGround(const std::string& name) {
    CityMap* map = cityMap();
    const float cellW = map ? static_cast<float>(map->getHalfWidth()) : 1.f;
    const float cellH = map ? static_cast<float>(map->getHalfHeight()) : 1.f;
    // The footprint's diamond, at the tile's drawn (half) size.
    const engine::Size footprint((width + height) * cellW / 2, (width + height) * cellH / 2);
    ground = pictureOrBlank(name, footprint);
    if (ground) {
        // Alpha testing throws away the clear pixels, so the corners of the tile picture do not
        // enter the depth that setVertexZ orders objects by.
        ground->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
        const engine::Size& size = ground->getContentSize();
        // Tiles are drawn at half size, so bgSize holds the full one: a picture of 120 by 90 gives
        // 240 by 180. Labels, bars and the on-screen test all measure from it.
        bgSize = engine::Size(size.width * 2, size.height * 2);
    }
    // Made once and kept when the tile is loaded again; addToCity hangs it on the map.
    if (!anchorNode) {
        anchorNode = engine::Node::create();
        anchorNode->retain();
    }
    getDisplayNode()->setContentSize(bgSize);
}

// Can be called again for an object already on the map: parts that exist or have a parent are left
// as they are. Figure and tile come first because bgSize sizes the other pictures, and setPosition
// comes near the end, when everything it moves exists.
void MapObject::addToCity() {
    CityMap* map = cityMap();
    if (!map) {
        engine::log("MapObject %s: no city map to stand on", nodeName().c_str());
        return;
    }
    if (!avatar || !ground) loadAvatar();
    if (!getParent()) map->addChild(this, CityMap::kObjectBatchZOrder);
    // Set before updateToolTipLV, which puts the level caption on the map only for an object that
    // is on it.
    isOnMap = true;
    if (ground && !ground->getParent()) addChild(ground, 0);
    // Army camps keep the figure at the tile's depth: the troops stand on it.
    const int avatarDepth = CStringUtils::startsWith(type, "AMC") ? 0 : kAvatarDepthOverTile;
    if (avatar && !avatar->getParent()) addChild(avatar, avatarDepth);
    if (!moveArrows) {
        char name[40];
        std::snprintf(name, sizeof name, "BG/arrowmove%d.png", height);
        moveArrows = pictureOrBlank(name, bgSize);
    }
    // The arrows are made here but get no parent yet; effectSelect hangs them on the map when the
    // object is picked.
    if (moveArrows) moveArrows->setVisible(false);
    const bool busy = state == kStateBuilding || state == kStateUpgrading;
    if (!upgradingSign && !withoutSign(type))
        upgradingSign = pictureOrBlank("upgrading.png", engine::Size(bgSize.width / 4, bgSize.height / 4));
    if (upgradingSign) {
        if (!upgradingSign->getParent()) addChild(upgradingSign, avatarDepth + 1);
        upgradingSign->setPosition(engine::Vec2(0, bgSize.height / 2));
        upgradingSign->setVisible(busy);
    }
    if (!nameLabel) {
        nameLabel = LabelBM::create(localizedText(type), FONT_TYPE_4);
        if (nameLabel) {
            nameLabel->retain();
            map->addChild(nameLabel, kTopDepth);
        }
    }
    if (nameLabel) nameLabel->setVisible(false);
    updateToolTipLV();
    // Both captions start hidden and are shown by effectSelect.
    if (levelLabel) levelLabel->setVisible(false);
    setTooltipNamePos(kNameLabelOffset);
    addShadow();
    if (hasAnimation) addAnimation();
    // The base version sets moveState to 0, so the setMoveState call below finds no change for a
    // placed object: it clears a leftover footprint without the bounce.
    if (state != kStateNotPlaced) addToMapLogic();
    // A new object comes in moving, green or red by its place; the others as they were.
    if (state == kStateNotPlaced)
        setMoveState(checkValid() ? 2 : 1);
    else
        setMoveState(moveState);
    if (anchorNode && !anchorNode->getParent()) map->addChild(anchorNode, kAnchorDepth);
    setHideBarPos();
    setPosition(posX, posY);
    // Marks a job that was already running when the time buff began. The effect sits at half the
    // figure's drawn height: a figure 200 high at map scale 0.5 gets it 50 up.
    if (busy && startTime < timeBuffStart) {
        const float rise = avatar ? avatar->getContentSize().height / 2 * mapScale() : 0.f;
        addOtherEffect("TIME", kTimeEffectFrames, engine::Vec2(0, rise), kEffectDepth);
    }
}

void MapObject::addShadow() {
    if (shadow) return;
    shadow = pictureOrBlank(shadowPictureName(type, width), bgSize);
    // Over the tile, under the figure.
    if (shadow) addChild(shadow, 1);
}

void MapObject::rebuildAs(const std::string& newType, bool withBackground) {
    // The map may hold the last reference while the object is rebuilt.
    engine::RefPtr<MapObject> keep(this);
    // The new type goes in first, since the config, the pictures and the captions below are all
    // looked up by it.
    type = newType;
    removeOtherEffect("");
    destroy();
    loadConfigData();
    loadAvatar();
    addToCity();
    // 5 is kWarTheme, so the tile is swapped for the scouting one. It has to follow addToCity,
    // because loadBg adds the tile only to an object on the map.
    if (withBackground) loadBg(5);
    GameDataMgr::getInstance()->updateBuffEffectBuilding(this);
    // destroy closed the bar and dropped arrows and captions, but the map still has the object
    // selected; selecting again brings the look back on the new parts.
    if (CityMap* map = MapMgr::getInstance()->getCityMap())
        if (map->getSelectedBuilding() == this) setSelected(true);
}

void MapObject::destroy() {
    // The map may hold the last reference of a new object: it lives to the end of this call.
    engine::RefPtr<MapObject> keep(this);
    // The bar goes first, while the object it shows is still whole.
    showInfo(false);
    removeOtherEffect("");
    if (avatar) {
        avatar->destroy();
        avatar->release();
        avatar = nullptr;
    }
    drop(ground);
    drop(moveArrows);
    drop(upgradingSign);
    drop(shadow);
    drop(nameLabel);
    drop(levelLabel);
    drop(anchorNode);
    if (workEffect) {
        // createAnimation enrols the effect only on finer maps, so it may have no registry and is
        // then ended directly.
        if (GameEffect* registry = workEffect->getRegistry())
            registry->removeEffect(workEffect);
        else
            workEffect->destroy();
        workEffect->removeFromParentAndCleanup(true);
        workEffect->release();
        workEffect = nullptr;
    }
    if (displayNode) {
        displayNode->removeFromParentAndCleanup(true);
        // From here addOtherEffect does nothing until getDisplayNode makes a new node.
        displayNode.reset();
    }
    isOnMap = false;
    removeFromParentAndCleanup(true);
}

void MapObject::setPosition(int x, int y) {
    // A disabled object keeps both its cell and its place on the screen.
    if (!isEnabled) return;
    // The cell is stored even without a map, so a later addToCity can draw the object there.
    posX = x;
    posY = y;
    if (!cityMap()) return;
    const engine::Vec2 point = cellPoint(x, y);
    // Named in full to reach the node's own pixel position; the method around it takes grid cells.
    engine::Node::setPosition(point);
    // Tile, figure, effects and the visible node hang inside the object and go with it; its
    // depth orders it among the others by its screen height.
    setVertexZ(depthAt(point.y));
    // The arrows are children of the map, so they do not follow the object by themselves. The same
    // goes for the captions and the anchor set below.
    if (moveArrows) moveArrows->setPosition(point);
    setUpgradeBarPos();
    // While a job's bar is showing, the captions move up by its height so as not to cover it.
    const bool busy = state == kStateBuilding || state == kStateUpgrading;
    if (busy && progressBar)
        setTooltipNamePos(static_cast<int>(progressBar->getContentSize().height) + kNameOverBar);
    else
        setTooltipNamePos(kNameLabelOffset);
    setHideBarPos();
}

void MapObject::setTooltipNamePos(int offset) {
    const engine::Vec2 point = getPosition();
    // Objects one cell wide have captions a full tile height up instead of half. For a wider one
    // with bgSize height 100, offset 20 and scale 0.5, the name stands 50 + 10 = 60 above the
    // point and the level 30 below that, or 45 with a mode line.
    const float rise = width == 1 ? bgSize.height : bgSize.height / 2;
    const float y = point.y + rise + offset * mapScale();
    if (nameLabel) nameLabel->setPosition(engine::Vec2(point.x, y));
    const int gap = modeLine(type) ? kTwoLineLabelGap : kBarLabelGap;
    if (levelLabel) levelLabel->setPosition(engine::Vec2(point.x, y - gap));
}

void MapObject::setHideBarPos() {
    if (anchorNode) anchorNode->setPosition(getPosition() + engine::Vec2(0, bgSize.height / 2));
}

void MapObject::setUpgradeBarPos() {
    if (!progressBar) return;
    const float barHeight = progressBar->getContentSize().height;
    progressBar->setPosition(getPosition() + engine::Vec2(0, bgSize.height / 2 + barHeight));
}

// Makes a new label instead of changing the text, carrying over the old one's place, visibility
// and parent. They must be read before drop, which takes the label off its parent. Text beyond the
// buffer's 127 characters is cut.
void MapObject::updateToolTipLV() {
    char line[128];
    const std::string levelWord = localizedText("LEVEL");
    if (const char* mode = modeLine(type))
        std::snprintf(line, sizeof line, "%s\n%s %d", localizedText(mode).c_str(), levelWord.c_str(), level);
    else
        std::snprintf(line, sizeof line, "%s %d", levelWord.c_str(), level);
    engine::Vec2 at;
    bool shown = false;
    int depth = kTopDepth;
    // Only an object on the map puts its caption there.
    engine::Node* parent = isOnMap ? cityMap() : nullptr;
    if (levelLabel) {
        at = levelLabel->getPosition();
        shown = levelLabel->isVisible();
        if (levelLabel->getParent()) parent = levelLabel->getParent();
        drop(levelLabel);
    }
    levelLabel = LabelBM::create(line, FONT_TYPE_2);
    if (!levelLabel) return;
    levelLabel->retain();
    levelLabel->setPosition(at);
    levelLabel->setVisible(shown);
    // Off the map the label stays without a parent; addToCity calls this method again and it is
    // hung up then.
    if (parent) parent->addChild(levelLabel, depth);
}

void MapObject::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (ground) ground->setVisible(visible);
    if (avatar) avatar->setVisible(visible);
    if (shadow) shadow->setVisible(visible);
    // The layout editor shows the bars only of the objects it leaves alone.
    if (progressBar)
        progressBar->setVisible(visible && (!GameDataMgr::isEditMode || LayoutEditorView::get().isIgnore(this)));
}

void MapObject::loadBg(int theme) {
    // Only kWarTheme is told apart: any other number gives the current theme's tile, not that of
    // the number passed. A fixed game state goes in so that the choice does not depend on the
    // current one.
    const std::string name = theme == kWarTheme
                                 ? groundPictureName(height, GameState::kScouting, theme)
                                 : groundPictureName(height, GameState::kOwnCity, GameDataMgr::currentTheme);
    const bool shown = ground ? ground->isVisible() : true;
    drop(ground);
    ground = pictureOrBlank(name, engine::Size(bgSize.width / 2, bgSize.height / 2));
    if (!ground) return;
    ground->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    ground->setVisible(shown);
    if (isOnMap) addChild(ground, 0);
}

void MapObject::viewInScreen() {
    // These types are never switched by the camera here and keep whatever visibility they have.
    if (type == "DEF_8" || CStringUtils::startsWith(type, "TRA")) return;
    CityMap* map = cityMap();
    if (!ground || !map) return;
    // A view never measured yet (no camera move so far) is measured now.
    if (map->getScreenViewRect().size.width <= 0) map->updateScreenViewRect();
    const engine::Vec2 point = getPosition();
    // The object's point is the middle of the tile: at (500, 300) with bgSize 240 by 180 the box
    // starts at (380, 210).
    const engine::Rect box(point.x - bgSize.width / 2, point.y - bgSize.height / 2, bgSize.width, bgSize.height);
    const bool onScreen = MapMgr::getInstance()->checkViewInScreen(box, 0);
    // Only the node's own flag changes. Going through setVisible would also switch the parts and
    // the progress bar.
    engine::Node::setVisible(onScreen);
}

void MapObject::updateOnScreen() {
    viewInScreen();
    // The figure steps on even while the object is off the screen.
    if (avatar) avatar->loop();
}

void MapObject::loop() {
    updateOnScreen();
    // Jobs advance only in the own city.
    if (GameDataMgr::gameState != GameState::kOwnCity) return;
    // A duration of 0 means there is no timed job to advance, whatever the state says.
    if ((state != kStateBuilding && state != kStateUpgrading) || duration == 0) return;
    if (!progressBar) setUpgrade();
    // Once finishSent is set, later ticks leave the job alone, so its end is not handled again on
    // every tick.
    if (!finishSent) upgrading(0.f);
}

// ---- moving ----

void MapObject::setMoveState(int m) {
    if (m == 0 && state == kStateNotPlaced) {
        // Putting a new object down buys it; one that could not be paid for stays as it was.
        upgrade();
        // Returning before moveState changes keeps the object moving with its footprint, so the
        // player can still cancel it.
        if (state == kStateNotPlaced) return;
    }
    // The old value limits the bounce to an object really being put down; setting a standing one
    // to 0 again shows nothing.
    const int before = moveState;
    moveState = m;
    if (m == 0 && before != 0 && avatar)
        avatar->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kBounceSeconds, kBounceScale), engine::ScaleTo::create(kBounceSeconds, 1.f)}));
    if (!ground) return;
    // Most calls find no footprint (every object is set still when the city loads): looked up
    // first, so that is no complaint.
    if (engine::Node* footprint = ground->getChildByTag(kTagMoveFootprint)) ground->removeChild(footprint, true);
    // The old footprint is gone by now, so 0 and any value other than 1 and 2 leave the tile bare.
    if (m != 1 && m != 2) return;
    char name[32];
    // 1 is red and 2 is green: a good place at height 3 shows "BG/GREEN_3.png".
    std::snprintf(name, sizeof name, m == 1 ? "BG/RED_%d.png" : "BG/GREEN_%d.png", height);
    engine::Sprite* footprint = pictureOrBlank(name, ground->getContentSize());
    if (!footprint) return;
    if (m == 2) footprint->setVisible(isEnabled);
    const engine::Size& size = ground->getContentSize();
    // A child's position counts from the tile's lower left corner, so half the size puts the
    // footprint in the middle.
    footprint->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Under the tile's own picture.
    ground->addChild(footprint, -1, kTagMoveFootprint);
    // The tile holds the footprint now; the reference from pictureOrBlank is given back.
    footprint->release();
}

void MapObject::accept(engine::Ref*, unsigned) {
    // On a bad place the tap is ignored and the object stays in hand.
    if (!checkValid()) return;
    setMoveState(0);
    // While a type is set for repeated building, neither the bar nor the city's controls are
    // brought back between pieces.
    if (!GameDataMgr::getInstance()->repeatBuildType.empty()) return;
    showInfo(true);
    // Still not placed after setMoveState(0) means the purchase did not go through, so the bar
    // just opened is closed again.
    if (state == kStateNotPlaced) {
        showInfo(false);
    } else if (CityMgr* city = CityMgr::getCurInstance()) {
        city->showCityGUI(true);
    }
}

void MapObject::cancel(engine::Ref*, unsigned) {
    // destroy takes the object off the map, which may hold the last reference, and the lines after
    // it still use the object.
    engine::RefPtr<MapObject> keep(this);
    destroy();
    // The map must not go on pointing at an object that has been taken down.
    if (CityMap* map = cityMap())
        if (map->getSelectedBuilding() == this) map->setSelectedBuilding(nullptr);
    MapMgr::getInstance()->hideCastRange();
    showInfo(false);
    if (CityMgr* city = CityMgr::getCurInstance()) city->showCityGUI(true);
}

// ---- selection ----

void MapObject::setSelected(bool on) {
    selected = on;
    // A new object still being placed pulses but shows no captions.
    if (on)
        effectSelect(state != kStateNotPlaced);
    else
        effectDeselect();
    showInfo(on);
}

void MapObject::effectSelect(bool showLabels) {
    if (avatar) {
        // A pulse already running is ended first: two relative tints on one figure would add up
        // and darken it twice as far.
        avatar->stopActionByTag(kPulseTag);
        auto* pulse = engine::RepeatForever::create(
            engine::Sequence::create({engine::TintBy::create(kPulseSeconds, kPulseTint, kPulseTint, kPulseTint),
                                      engine::TintBy::create(kPulseSeconds, -kPulseTint, -kPulseTint, -kPulseTint)}));
        auto* all = engine::Sequence::create(
            {engine::ScaleTo::create(kBounceSeconds, kBounceScale), engine::ScaleTo::create(kBounceSeconds, 1.f)});
        avatar->runAction(all);
        pulse->setTag(kPulseTag);
        avatar->runAction(pulse);
    }
    if (GameDataMgr::gameState == GameState::kOwnCity && moveArrows) {
        // finishDeselect takes the arrows off the map after each deselection, so they are hung up
        // again here.
        if (!moveArrows->getParent())
            if (CityMap* map = cityMap()) map->addChild(moveArrows, kTopDepth);
        // Ends a shrink still running from the last deselection; its last step would otherwise
        // hide the arrows just shown.
        moveArrows->stopActionByTag(kArrowsTag);
        moveArrows->setPosition(getPosition());
        // The arrows grow from 0.5 to 1.3 and settle at 1, in two steps of 0.075 seconds, just as
        // long as the fade-in.
        moveArrows->setScale(kArrowsSmall);
        moveArrows->setOpacity(0);
        auto* grow = engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(kArrowsStep, kArrowsBig),
                                                                      engine::ScaleTo::create(kArrowsStep, 1.f)}),
                                            engine::FadeIn::create(kArrowsFade)});
        grow->setTag(kArrowsTag);
        moveArrows->runAction(grow);
        moveArrows->setVisible(isEnabled);
    }
    if (showLabels) {
        if (nameLabel) nameLabel->setVisible(true);
        if (levelLabel) levelLabel->setVisible(true);
    }
    playCodeSound(type, "_PICKUP");
}

// Sound names are kept in the language table: type DEF_6 with "_PICKUP" looks up "DEF_6_PICKUP". A
// key that comes back unchanged has no entry, and nothing is played.
void MapObject::playCodeSound(const std::string& code, const char* suffix) {
    const std::string key = code + suffix;
    const std::string sound = localizedText(key);
    if (sound == key) return;
    if (CSound* player = CSound::shared()) player->playEffect(sound, false);
}

void MapObject::effectDeselect() {
    if (avatar) {
        avatar->stopActionByTag(kPulseTag);
        // The pulse may be stopped halfway through a tint, so the figure is set back to plain
        // white.
        avatar->setColor(engine::Color3B(255, 255, 255));
    }
    if (GameState::stateIn(GameDataMgr::gameState, {GameState::kOwnCity, GameState::kLayoutEditing}) && moveArrows &&
        moveArrows->getParent()) {
        // Replaces a grow animation still under way; the arrows stay on the map until the shrink
        // ends in finishDeselect.
        moveArrows->stopActionByTag(kArrowsTag);
        auto* shrink =
            engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kArrowsFade, kArrowsSmall),
                                                             engine::FadeOut::create(kArrowsFade)}),
                                      engine::CallFuncN::create(this, callfuncN_selector(MapObject::finishDeselect))});
        shrink->setTag(kArrowsTag);
        moveArrows->runAction(shrink);
    }
    if (nameLabel) nameLabel->setVisible(false);
    if (levelLabel) levelLabel->setVisible(false);
}

void MapObject::finishDeselect(engine::Node* arrows) {
    if (!arrows) return;
    arrows->setVisible(false);
    // No cleanup, since this is called from the arrows' own running action. The object keeps its
    // reference, so the same arrows serve the next selection.
    arrows->removeFromParentAndCleanup(false);
}

// ---- effects ----

void MapObject::createAnimation(int frames) {
    // Runs once until destroy clears the effect, and needs the figure for its place.
    if (workEffect || !avatar) return;
    char name[64];
    // The level itself goes into the name, not the picture number avatarName uses: DEF_6 at level
    // 4 gives "DEF_6_4_effect".
    std::snprintf(name, sizeof name, "%s_%d_effect", type.c_str(), level);
    workEffect = new FramesEffect();
    workEffect->setName(name);
    workEffect->create(name, frames, -1);
    addChild(workEffect, kEffectDepth);
    workEffect->setPosition(avatar->getPosition());
    // The working animation steps only on finer maps; on coarse ones it stays on its first frame.
    // The registry takes the first reference: the object keeps one of its own, which destroy and
    // the destructor let go.
    if (MapMgr::scale > 0.6) {
        GameDataMgr::getInstance()->getGameEffect()->addEffect(workEffect);
        // Without a registry the reference from new is the object's own, so either way exactly one
        // is left for destroy to release.
        workEffect->retain();
    }
}

void MapObject::createSeedEffect() {
    const float scale = mapScale();
    const engine::Vec2 centre = getPosition();
    auto* sparkle = new FramesEffect();
    sparkle->setName("levelup");
    sparkle->create("levelup", kLevelUpFrames, 1);
    addChild(sparkle, kEffectDepth);
    sparkle->setPosition(engine::Vec2(0, kSeedRise * scale));
    // The registry takes the first reference; the object's node holds its own as the parent.
    GameDataMgr::getInstance()->getGameEffect()->addEffect(sparkle);
    for (int i = 0; i < kSeedPieces; ++i) {
        // At map scale 0.5 the pieces land within 50 to either side of the object's point, and
        // from 25 below it to 5 above.
        const float dx = static_cast<float>(Utility::randomBetween(kSeedMinX, kSeedMaxX)) * scale;
        const float dy = static_cast<float>(Utility::randomBetween(kSeedMinY, kSeedMaxY)) * scale;
        EffectHarvestResources burst;
        burst.create(kFinishPieceKind, 1, static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy));
    }
}

void MapObject::effectFinishBuilding() {
    // Of the TRA types only TRA_3 gets the sparkle and the light; the others finish quietly, as do
    // OBS and WAL.
    const bool plain = CStringUtils::startsWith(type, "OBS") || CStringUtils::startsWith(type, "WAL") ||
                       (CStringUtils::startsWith(type, "TRA") && type != "TRA_3");
    if (plain) return;
    createSeedEffect();
    lightPole();
}

void MapObject::lightPole() {
    CityMap* map = cityMap();
    if (!map) return;
    engine::Sprite* pole = pictureOrBlank("lightpole.png", engine::Size(bgSize.width / 4, kLightPoleRise));
    if (!pole) return;
    // The rise is a fixed distance and is not scaled with the map.
    pole->setPosition(getPosition() + engine::Vec2(0, kLightPoleRise));
    map->addChild(pole, kTopDepth);
    // After half a second the light fades to 20, up to 150 and back to 20, and is removed after
    // two seconds in all.
    pole->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5f), engine::FadeTo::create(0.5f, 20), engine::FadeTo::create(0.5f, 150),
         engine::FadeTo::create(0.5f, 20),
         engine::CallFuncND::create(this, callfuncND_selector(MapObject::lightPoleDone), nullptr)}));
    // The map holds the sprite from here on, and the object keeps no pointer to it.
    pole->release();
}

void MapObject::lightPoleDone(engine::Node* pole, void*) {
    // The light is a child of the map, so destroy does not reach it; it is taken off here when its
    // sequence ends.
    if (pole) pole->removeFromParentAndCleanup(true);
}
