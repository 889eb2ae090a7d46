/*
 * Builds what the map shows for a place and turns touches into selecting, carrying and putting
 * down map objects. Loading a place picks a row from a table and replaces the background quarters,
 * the portal and, on request, the picture batches. A touch runs through the began, moved and ended
 * handlers, which share the selection, the cell it was picked up at, and flags for dragging,
 * moving and a valid position. A tap away from the selection puts the old one down before the
 * tapped cell is offered to the objects there. A carried object is settled when the finger lifts,
 * and an invalid spot is undone only at deselecting.
 */
#include "Game/Map/CityMap.h"

#include "engine/textures/ShaderCache.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Effects/FallingView.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/PathFinding/AreaMap.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/WorldMapView.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/LayoutEditorView.h"
#include "Game/Views/StartupScreensView.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/TextureCache.h"
#include "engine/touch/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The background of each place. Kind 1 has a row per theme; the others serve every theme.
struct Background {
    int kind;
    int theme; // -1: any
    const char* tiledMap;
    // Entries from pictureCount on are null, so a reader has to stop at the count before making
    // strings of them.
    const char* pictures[4];
    int pictureCount;
    double pictureScale;
};

constexpr Background kBackgrounds[] = {
    {CityMap::kHomeCity,
     0,
     "map/42x42map.tmx",
     {"map/1.pvr.ccz", "map/2.pvr.ccz", "map/3.pvr.ccz", "map/4.pvr.ccz"},
     4,
     1.9826087},
    {CityMap::kHomeCity,
     1,
     "map/death_map.tmx",
     {"map/death1.pvr.ccz", "map/death2.pvr.ccz", "map/death3.pvr.ccz", "map/death4.pvr.ccz"},
     4,
     1.9826087},
    {CityMap::kSinglePlayerMap,
     -1,
     "map_goblin/map_goblin.tmx",
     {"map_goblin/1.pvr.ccz", "map_goblin/2.pvr.ccz", "map_goblin/3.pvr.ccz", "map_goblin/4.pvr.ccz"},
     4,
     2.1923077},
    {CityMap::kWorldMap, -1, "map/world-map.tmx", {}, 0, 0},
    {CityMap::kIsland, -1, "map/island-map.tmx", {"map/island_1.pvr.ccz", "map/island_2.pvr.ccz"}, 2, 1.9},
    {CityMap::kDungeon, -1, "map/dungeon-map.tmx", {"map/dungeon_1.pvr.ccz", "map/dungeon_2.pvr.ccz"}, 2, 1.9655173},
    {CityMap::kClanWarBackground, -1, "map/clanwar/bg-map.tmx", {}, 0, 0},
};

// The first row of the kind whose theme matches, or is -1, wins. The home city with theme 7
// matches neither of its rows and gets the theme 0 row kept in `any`; a kind without rows gives
// null.
const Background* backgroundOf(int kind, int theme) {
    const Background* any = nullptr;
    for (const Background& b : kBackgrounds) {
        if (b.kind != kind) continue;
        if (b.theme == theme || b.theme == -1) return &b;
        if (!any) any = &b; // an unknown theme shows the first
    }
    return any;
}

// The quarters around the middle: anchor, offset from the middle, picture of a two-picture
// place and whether that one is mirrored. Two-picture places use their own vertical offsets.
struct Quarter {
    // The anchor is the picture corner that lies at the middle of the map. (1, 0) is the
    // bottom-right corner, so that picture spreads up and to the left.
    engine::Vec2 anchor;
    float dx;
    float dy;
    int pairPicture;
    bool pairMirrored;
    bool lower;
};
// Left pictures move 13 to the right and right ones 13 to the left, so they overlap by 26 across
// the vertical seam. The lower pictures move up by 26 and overlap the upper ones by as much.
constexpr float kSeam = 13.f;
constexpr float kLowerSeam = 26.f;
const Quarter kQuarters[4] = {
    {engine::Vec2(1, 0), kSeam, 0, 0, false, false},         // top-left
    {engine::Vec2(0, 0), -kSeam, 0, 0, true, false},         // top-right
    {engine::Vec2(0, 1), -kSeam, kLowerSeam, 1, true, true}, // bottom-right
    {engine::Vec2(1, 1), kSeam, kLowerSeam, 1, false, true}, // bottom-left
};
// The upper pictures end at -100 and the lower ones start at -74, again an overlap of 26, but here
// multiplied by the map's scale. Only the island uses these; the dungeon keeps the offsets of the
// quarter table.
constexpr double kIslandUpperOffset = -100;
constexpr double kIslandLowerOffset = -74;

constexpr float kPortalOffsetX = -120;
constexpr float kPortalOffsetY = -45;
constexpr float kPortalLabelHeight = 0.8f;

// The edit flag counts as well as the game state. The touch handlers compare the state alone, so
// with just the flag set a touch still gets through to the selection code, which asks here.
bool layoutEditing() { return GameDataMgr::gameState == GameState::kLayoutEditing || GameDataMgr::isEditMode; }

// The object must not be null: when the cast fails, its type is read.
bool isObstacle(const MapObject* object) {
    return dynamic_cast<const ObstacleObject*>(object) || Utility::getObjectType(object->type) == "OBS";
}

// A ".dds" picture when there is one, else the picture itself.
engine::Texture2D* pictureOrDds(const std::string& dds, const std::string& plain) {
    if (engine::FileUtils::getInstance()->isFileExist(dds)) {
        CustomSpriteFrameCache::addDDSTexture(dds);
        if (engine::Texture2D* t = engine::TextureCache::getInstance()->textureForKey(dds)) return t;
        engine::log("CityMap: can not read %s", dds.c_str());
    }
    // Reached when there is no ".dds" file and also when there is one that gave no texture. The
    // result can still be null, which the caller has to check.
    return engine::TextureCache::getInstance()->addImage(plain);
}

engine::Sprite* pictureOrLog(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) engine::log("CityMap: no picture %s", file.c_str());
    return sprite;
}

} // namespace

// The map manager loads the map right after making it: the start scale is loadMap's on every
// device.
CityMap* CityMap::create() { return engine::create<CityMap>(); }

CityMap::~CityMap() {
    // The portal goes first so that its effect leaves the registry while the button still exists.
    // In a destructor this virtual call runs CityMap's own version, not a subclass's.
    removePortal();
    dropBatchNodes();
}

bool CityMap::init() {
    if (!BaseMap::init()) return false;
    setScale(PlatformUtil::checkIpadDevice() ? kTabletScale : kStartScale);
    // The city grid on the map's geometry once "Map.json" has given it.
    if (MapMgr::MaxHalfWidth > 0 && MapMgr::MaxHalfHeight > 0)
        setGrid(kCitySide, MapMgr::kGridBorder, MapMgr::MaxOffsetX, MapMgr::MaxOffsetY, MapMgr::MaxHalfWidth,
                MapMgr::MaxHalfHeight);
    // The base's constructor could only build the base's graph.
    loadMapData();
    return true;
}

void CityMap::loadMap() {
    // The base loads first, so the scale set after it is the one that stays.
    BaseMap::loadMap();
    setScale(kStartScale);
    // Loading again must not stack a second falling view. The pointer holds no reference of its
    // own, so it is cleared together with the removal.
    if (fallingView) {
        fallingView->removeFromParentAndCleanup(true);
        fallingView = nullptr;
    }
    if (engine::UserDefault::getInstance()->getBoolForKey("USE_THEME", false) &&
        StartupScreensView::get().isThemeEnabled()) {
        if (FallingView* view = FallingView::create()) {
            addChild(view, kFallingViewZOrder);
            fallingView = view;
        }
    }
}

void CityMap::initMapFinder(int w, int h) { buildGraph(w, h); }

void CityMap::resetBatchNodeTroop() {
    // The batches stay on the map and lose only their sprites. A batch that was never made, or
    // whose picture was missing, is null and skipped.
    for (engine::SpriteBatchNode* batch : {objectBatch, wallBatch, objectTopBatch})
        if (batch) batch->removeAllChildrenWithCleanup(true);
    BaseMap::resetBatchNodeTroop();
}

engine::Sprite* CityMap::getBackgroundPicture(int quarter) const {
    return quarter >= 0 && quarter < 4 ? backgroundPictures[static_cast<std::size_t>(quarter)] : nullptr;
}

void CityMap::removeBackground() {
    // The loop takes references to the slots so that each pointer is cleared along with its child,
    // and a quarter whose picture fails to load next time reads as null.
    for (engine::Sprite*& picture : backgroundPictures) {
        if (picture) picture->removeFromParentAndCleanup(true);
        picture = nullptr;
    }
    if (debugDraw) debugDraw->removeFromParentAndCleanup(true);
    debugDraw = nullptr;
}

void CityMap::loadResMapByType(int kind, bool withBatchNodes) {
    const Background* background = backgroundOf(kind, GameDataMgr::currentTheme);
    // An unknown kind returns before anything has changed, so the place shown before keeps its
    // background, portal and recorded kind.
    if (!background) {
        engine::log("CityMap: no background of kind %d", kind);
        return;
    }
    // Every load takes the portal away, because only the home city puts one back further down.
    removePortal();
    resMapType = kind;
    lastWithBatchNodes = withBatchNodes;
    ++loads;
    tiledMapFile = background->tiledMap;
    // All four names are cleared first; otherwise a two-picture place loaded after a four-picture
    // one would keep the old names in slots 2 and 3.
    pictureFiles = {};
    for (int i = 0; i < background->pictureCount; ++i)
        pictureFiles[static_cast<std::size_t>(i)] = background->pictures[i];
    pictureScale = background->pictureScale;
    // Only the world map sets a scale here. Any other kind keeps the scale the map has at the
    // moment.
    if (kind == kWorldMap) setScale(kWorldMapScale);

    removeBackground();
    // No tiled-map reader here: the map's own size stands in for the tiled map's.
    engine::log("CityMap: no tiled map %s", tiledMapFile.c_str());
    const float w = static_cast<float>(MapMgr::width);
    const float h = static_cast<float>(MapMgr::height);
    const bool pair = background->pictureCount == 2;
    // In a two-picture place quarters 0 and 1 share picture 0, and quarters 2 and 3 share picture
    // 1, with quarters 1 and 2 mirrored. In a four-picture place the quarter number is the picture
    // number. Places without pictures skip the loop.
    for (std::size_t q = 0; q < 4 && background->pictureCount > 0; ++q) {
        const Quarter& quarter = kQuarters[q];
        const std::string file = pair ? pictureFiles[static_cast<std::size_t>(quarter.pairPicture)] : pictureFiles[q];
        engine::Sprite* picture = pictureOrLog(file);
        // A missing picture leaves its slot null, and the remaining quarters still load.
        if (!picture) continue;
        float dy = quarter.dy;
        if (kind == kIsland)
            dy = static_cast<float>((quarter.lower ? kIslandLowerOffset : kIslandUpperOffset) * MapMgr::scale);
        picture->setAnchorPoint(quarter.anchor);
        picture->setPosition(engine::Vec2(w / 2 + quarter.dx, h / 2 + dy));
        picture->setScale(static_cast<float>(pictureScale));
        if (pair) picture->setFlipX(quarter.pairMirrored);
        addChild(picture, 0);
        backgroundPictures[q] = picture;
    }
    if (kind == kHomeCity) addPortal();
    debugDraw = engine::Node::create();
    debugDraw->setName("debugDraw");
    addChild(debugDraw);
    // Without the request the batches from an earlier load stay as they are, sprites included.
    if (withBatchNodes) makeBatchNodes();
}

void CityMap::dropBatchNodes() {
    // Each batch has two references to give back: removal ends the parent's, and release ends the
    // one taken by retain in makeBatchNodes. The map's own reference keeps the batch alive during
    // the removal. Clearing the member makes a second call harmless to the counts.
    for (engine::SpriteBatchNode** batch : {&objectBatch, &wallBatch, &objectTopBatch}) {
        if (!*batch) continue;
        (*batch)->removeFromParentAndCleanup(true);
        (*batch)->release();
        *batch = nullptr;
    }
}

void CityMap::makeBatchNodes() {
    dropBatchNodes();
    const std::string objects = kObjectBatchPicture;
    const std::string walls = kWallBatchPicture;
    // The two object batches draw from the same picture at depths 2 and 4, with the walls above
    // them at 5. The wall picture's name already has its extension, so its first choice is
    // "buildings/WALL.pvr.ccz.dds".
    const struct {
        engine::SpriteBatchNode** batch;
        std::string dds;
        std::string plain;
        int zOrder;
    } batches[] = {
        {&objectBatch, objects + ".dds", objects + ".png", kObjectBatchZOrder},
        {&wallBatch, walls + ".dds", walls, kWallBatchZOrder},
        {&objectTopBatch, objects + ".dds", objects + ".png", kObjectTopBatchZOrder},
    };
    for (const auto& b : batches) {
        engine::Texture2D* texture = pictureOrDds(b.dds, b.plain);
        // The member stays null when its texture is missing, so users of the batch getters have to
        // expect null.
        if (!texture) {
            engine::log("CityMap: no picture %s for a batch", b.plain.c_str());
            continue;
        }
        engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(texture, kBatchCapacity);
        if (!batch) continue;
        batch->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
        // This reference belongs to the member and keeps the pointer valid even if the batch
        // leaves its parent. dropBatchNodes gives it back.
        batch->retain();
        addChild(batch, b.zOrder);
        *b.batch = batch;
    }
}

void CityMap::updateViewMap() {
    // The rectangle is refreshed first, as the quarters are judged by it.
    updateScreenViewRect();
    showQuartersFor(getScreenViewRect());
}

void CityMap::showQuartersFor(const engine::Rect& view) {
    // Each quarter is judged by the view corner on its own side, turned into cells. With a side of
    // 42, the top-left quarter shows for a corner y of 39.5 but not for 39, and the bottom-left
    // one for an x of 2.9 but not for 3.
    const int side = getWidth();
    const engine::Vec2 topLeft = pointToIso(engine::Vec2(view.getMinX(), view.getMaxY()));
    const engine::Vec2 topRight = pointToIso(engine::Vec2(view.getMaxX(), view.getMaxY()));
    const engine::Vec2 bottomRight = pointToIso(engine::Vec2(view.getMaxX(), view.getMinY()));
    const engine::Vec2 bottomLeft = pointToIso(engine::Vec2(view.getMinX(), view.getMinY()));
    const bool shown[4] = {
        topLeft.y > side - kQuarterMargin,
        topRight.x > side - kQuarterMargin,
        bottomRight.y < kQuarterMargin,
        bottomLeft.x < kQuarterMargin,
    };
    for (std::size_t q = 0; q < 4; ++q)
        if (backgroundPictures[q]) backgroundPictures[q]->setVisible(shown[q]);
}

void CityMap::addPortal() {
    // A second call replaces the portal instead of leaving two on the map.
    removePortal();
    const float w = static_cast<float>(MapMgr::width);
    const float h = static_cast<float>(MapMgr::height);
    const float s = static_cast<float>(MapMgr::scale);
    // The offsets grow with the map's scale: at 0.5 the portal stands 60 to the left of the middle
    // and 22.5 below it.
    const engine::Vec2 at(w / 2 + kPortalOffsetX * s, h / 2 + kPortalOffsetY * s);
    char base[32];
    // Theme 1 asks for "port_base_1.png". The longest int takes 11 characters, which makes 26
    // bytes with the ending zero, so 32 are enough.
    std::snprintf(base, sizeof base, "port_base_%d.png", GameDataMgr::currentTheme);
    portalBase = pictureOrLog(base);
    if (!portalBase) portalBase = engine::Sprite::create(); // the portal works without its picture
    portalBase->setPosition(at);
    addChild(portalBase);

    fr::Button* button = fr::Button::createWithPicture("", "pt.png");
    // A button without a picture still gets the click action, label and effect, and portalButton
    // is never left null by this method.
    if (!button) {
        engine::log("CityMap: no picture pt.png");
        button = fr::Button::create();
    }
    button->addTargetWithActionForControlEvents(this, control_selector(CityMap::onClickPortal),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    button->setPosition(at);
    button->setName("portal");
    addChild(button);
    portalButton = button;

    // The comparison is strict, so a scale equal to the limit gets no particles. portalParticles
    // then stays null.
    if (MapMgr::scale > kPortalParticleScale) {
        portalParticles = engine::ParticleSystemQuad::create(kPortalParticles);
        if (portalParticles) {
            portalParticles->setPosition(at);
            addChild(portalParticles);
        } else {
            engine::log("CityMap: no particles %s", kPortalParticles);
        }
    }
    // The label and the effect are placed by the button's own size and hang on the button, so they
    // float up and down with it. The base picture and the particles are children of the map and
    // stay still.
    const engine::Size size = button->getContentSize();
    if (LabelBM* label = LabelBM::create(localizedText("WORLD_PORTAL"), FONT_TYPE_4)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(size.width / 2, size.height * kPortalLabelHeight));
        label->setName("portalLabel");
        button->addChild(label);
    }
    auto* effect = new FramesEffect();
    effect->play(button, "portal", kPortalEffectFrames, engine::Vec2(size.width / 2, size.height / 2), -1);
    // A registered effect's first reference is the registry's; else the button's is enough.
    if (!effect->getRegistry()) effect->release();
    // Two seconds down by 10 and two seconds back make a cycle of four seconds that ends where it
    // began, so the button does not drift however long it repeats.
    engine::MoveBy* down = engine::MoveBy::create(kPortalFloatSeconds, engine::Vec2(0, kPortalFloatDistance));
    button->runAction(engine::RepeatForever::create(engine::Sequence::create({down, down->reverse()})));
}

void CityMap::removePortal() {
    if (portalButton) {
        // The loop walks a copy of the list, because taking an effect out of its registry may also
        // take it off the button and change the list being walked. It has to run before the button
        // is removed, while the effects can still be found through it.
        const std::vector<engine::Node*> children = portalButton->getChildren();
        for (engine::Node* child : children)
            if (auto* effect = dynamic_cast<FramesEffect*>(child))
                if (GameEffect* registry = effect->getRegistry()) registry->removeEffect(effect);
    }
    for (engine::Node* node :
         {static_cast<engine::Node*>(portalBase), portalButton, static_cast<engine::Node*>(portalParticles)})
        if (node) node->removeFromParentAndCleanup(true);
    // The pointers hold no references, so they are cleared at once; this also lets the method run
    // when there is no portal.
    portalBase = nullptr;
    portalButton = nullptr;
    portalParticles = nullptr;
}

// The checks run in order: layout editing ignores the click, a player without a clan gets the join
// dialog, and an island event whose notice is still open gets the notice. Only a click that passes
// all three travels.
void CityMap::onClickPortal(engine::Ref*, unsigned) {
    if (layoutEditing()) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    if (data->myInfo.clan.id <= 0) {
        CityMgr::getInstance()->showNeedJoinClanDialog();
        return;
    }
    if (data->isResIslandEvent() && !ResIslandMgr::getInstance()->notifyShown) {
        WorldMapView::get().showResIslandNotice();
        return;
    }
    visitWorldMap();
}

void CityMap::visitWorldMap() {
    // Travelling marks the notice as shown, so later portal clicks pass that check for as long as
    // the flag stays set.
    ResIslandMgr::getInstance()->notifyShown = true;
    CityMgr* city = CityMgr::getInstance();
    // When closeCurtain returns true, the visit is left to the callback handed to it. On false it
    // is started here, so the visit is requested on either path.
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::visitWorldMap), city)) city->visitWorldMap();
}

void CityMap::setSelectedBuilding(MapObject* object) {
    // Null clears only the pointer and the drag flag. The object is not told that it is no longer
    // selected and is not put back into the map logic; deselectBuilding does that.
    if (!object) {
        selectedBuilding.reset();
        dragging = false;
        return;
    }
    // In erase mode a touched object goes to the editor's queue and never becomes the selection.
    if (layoutEditing() && GameDataMgr::isEraseMode) {
        LayoutEditorView& editor = LayoutEditorView::get();
        if (!editor.isIgnore(object)) editor.putToQueue(object);
        return;
    }
    engine::RefPtr<MapObject> chosen(object);
    auto* wall = dynamic_cast<Wall*>(object);
    if (wall && wall->state == MapObject::kStateNormal) {
        // The call may return the wall itself or a row that includes it, and the row is then what
        // gets selected. Move state 2 is the one used for a valid position while carrying, so a
        // new row starts out as placeable.
        chosen.reset(wall->CheckCreateListWall());
        if (chosen.get() != wall) chosen->setMoveState(2);
    } else {
        TutorialMgr* tutorial = TutorialMgr::getInstance();
        if (tutorial->isDoing() && tutorial->getStep() == kTutorialSelectStep) tutorial->nextStepWithSend();
        // A resource building that yields something to the touch is collected from and not
        // selected. collectByTouch stands last in the condition because it acts: it must not run
        // during the tutorial, in layout editing or for another type.
        auto* producer = dynamic_cast<ResourcesObject*>(object);
        if (producer && Utility::getObjectType(object->type) == "RES" && !tutorial->isDoing() && !layoutEditing() &&
            producer->collectByTouch()) {
            selectedBuilding.reset();
            return;
        }
    }
    selectedBuilding = chosen;
    // This is the cell the object returns to if it is deselected on an invalid spot.
    selectedStartCell = engine::Vec2(static_cast<float>(chosen->posX), static_cast<float>(chosen->posY));
    chosen->setSelected(true);
    lastPosValid = true;
}

void CityMap::deselectBuilding() {
    // The local reference keeps the object alive after selectedBuilding is cleared and, for an
    // abandoned purchase, after it leaves its parent.
    engine::RefPtr<MapObject> object = selectedBuilding;
    if (!object) return;
    auto* row = dynamic_cast<ListWall*>(object.get());
    if (layoutEditing()) {
        LayoutEditorView& editor = LayoutEditorView::get();
        // In the editor an unplaced wall becomes normal again and returns to the queue, as does
        // any object on an invalid spot; one on a valid spot stays where it is. lastPosValid is
        // not reset on this path, but the next object selected sets it to true.
        if (dynamic_cast<Wall*>(object.get()) && object->state == MapObject::kStateNotPlaced) {
            object->state = MapObject::kStateNormal;
            object->setSelected(false);
            editor.putToQueue(object.get());
        } else if (!lastPosValid) {
            editor.putToQueue(object.get());
        }
        previousSelected = object;
        selectedBuilding.reset();
        return;
    }
    if (object->state == MapObject::kStateNotPlaced) {
        // The purchase is abandoned.
        object->setSelected(false);
        object->removeFromParentAndCleanup(true);
    } else {
        // A row of walls turns back too.
        if (!lastPosValid)
            object->resetPosition(static_cast<int>(selectedStartCell.x), static_cast<int>(selectedStartCell.y));
        // The object was taken out of the map logic when the drag began. The position is put right
        // before this call so that it is entered at the cell where it ends up.
        object->addToMapLogic();
        object->setSelected(false);
    }
    if (GameDataMgr::gameState == GameState::kOwnCity) {
        CityMgr::getInstance()->showAllCityGUI(true);
        // dropSelection sends nothing for a row, so the server learns of its walls here, after a
        // possible return to the start cell.
        if (row) ServerCommunication::getInstance()->sendMoveListWall(row);
    }
    lastPosValid = true;
    dragging = false;
    previousSelected = object;
    selectedBuilding.reset();
}

void CityMap::forgetWallRow() {
    if (dynamic_cast<ListWall*>(selectedBuilding.get())) {
        selectedBuilding.reset();
        dragging = false;
        lastPosValid = true;
    }
    // The row put down last may still be held here without being the selection, so this is checked
    // on its own.
    if (dynamic_cast<ListWall*>(previousSelected.get())) previousSelected.reset();
}

engine::Node* CityMap::getWallLayer() {
    // The layer is made once and kept through later loads, since removeBackground does not touch
    // it.
    if (!wallLayer) {
        wallLayer.reset(engine::Node::create());
        wallLayer->setName("wallLayer");
        addChild(wallLayer.get(), kWallBatchZOrder);
    }
    return wallLayer.get();
}

void CityMap::hideExtraPanel() {
    if (extraPanel && extraPanel->isVisible()) extraPanel->setVisible(false);
}

engine::Vec2 CityMap::cellUnder(const engine::Vec2& screenPoint) const {
    // The result is not rounded, so a caller that needs a whole cell has to cast it.
    return pointToIso(convertToNodeSpace(screenPoint));
}

bool CityMap::oneTouch(const std::vector<engine::Touch*>& list) {
    if (list.size() != 1) return false;
    // A second finger held elsewhere makes this false even when the event lists a single touch. An
    // empty set of tracked fingers passes, so a finger not tracked yet can count as the only one.
    for (engine::Touch* t : gettouches())
        if (t != list.front()) return false;
    return true;
}

void CityMap::ccTouchesBegan(const std::vector<engine::Touch*>& list, engine::Event* event) {
    const int state = GameDataMgr::gameState;
    if (state != GameState::kLayoutEditing && !list.empty()) {
        engine::Touch* touch = list.front();
        // The start is kept in screen coordinates, so the move threshold does not depend on the
        // map's zoom. touchMapPoint is the same spot in map coordinates.
        touchStartPoint = touch->getLocation();
        touchMapPoint = convertToNodeSpace(touch->getLocation());
        touchBegan = true;
        touchMoved = false;
        MapObject* object = selectedBuilding.get();
        // Carrying starts only on an object that is already selected, so one touch selects it and
        // a later one picks it up. Obstacles can be selected but not carried.
        if (state == GameState::kOwnCity && oneTouch(list) && object && !isObstacle(object) &&
            object->isInside(cellUnder(touch->getLocation()))) {
            dragging = true;
            // While carried, the object is out of the map logic. dropSelection puts it back on a
            // valid spot; a row, or an object left on an invalid spot, waits for deselectBuilding.
            object->RemoveFromMapLogic();
            object->showInfo(false);
            CityMgr::getInstance()->showAllCityGUI(false);
        }
        if (state == GameState::kWorldMap) WorldMapMgr::getInstance()->onTouchBegan(touchMapPoint);
    }
    CLayerPinchZoom::ccTouchesBegan(list, event);
}

void CityMap::ccTouchesMoved(const std::vector<engine::Touch*>& list, engine::Event* event) {
    const int state = GameDataMgr::gameState;
    if (state == GameState::kLayoutEditing || list.empty()) {
        CLayerPinchZoom::ccTouchesMoved(list, event);
        return;
    }
    if (state == GameState::kWorldMap && WorldMapMgr::getInstance()->ontouchMoved(list)) return;
    engine::Touch* touch = list.front();
    const engine::Vec2 d = touch->getLocation() - touchStartPoint;
    // Each axis is checked alone: a shift of (14, -14) is still a tap, while (15, 0) is a move.
    // The flag stays set when the finger comes back, so such a touch does not end as a tap.
    if (std::fabs(d.x) >= kMoveThreshold || std::fabs(d.y) >= kMoveThreshold) touchMoved = true;
    MapObject* object = selectedBuilding.get();
    if (dragging && state == GameState::kOwnCity && object && oneTouch(list)) {
        // Below the threshold the object stays put, so a slightly shaky tap does not shift it. The
        // camera is held all the same.
        if (touchMoved) {
            const engine::Vec2 cell = cellUnder(touch->getLocation());
            // The cast cuts the fraction: a finger at (7.9, 3.2) gives cell (7, 3). Validity is
            // then checked only when the cell changes, and after setPosition, as checkValid takes
            // no cell and judges the object as it stands.
            const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
            if (x != object->posX || y != object->posY) {
                object->setPosition(x, y);
                lastPosValid = object->checkValid();
                object->setMoveState(lastPosValid ? 2 : 1);
            }
        }
        return; // the camera stays while an object is carried
    }
    CLayerPinchZoom::ccTouchesMoved(list, event);
}

void CityMap::ccTouchesEnded(const std::vector<engine::Touch*>& list, engine::Event* event) {
    const int state = GameDataMgr::gameState;
    if (state == GameState::kLayoutEditing || list.empty()) {
        CLayerPinchZoom::ccTouchesEnded(list, event);
        return;
    }
    engine::Touch* touch = list.front();
    if (oneTouch(list)) {
        // The selection at the start is remembered because the steps below may replace it, and it
        // tells a drop from a fresh selection.
        const engine::RefPtr<MapObject> before = selectedBuilding;
        // An object not placed yet survives a tap elsewhere, so a purchase is not lost by a stray
        // touch.
        const bool unplaced = before && before->state == MapObject::kStateNotPlaced;
        if (!unplaced && !touchMoved) {
            const engine::Vec2 cell = cellUnder(touch->getLocation());
            if (!before || !before->isInside(cell)) {
                // Only the wall this tap puts down may join the next one into a row.
                if (!before) previousSelected.reset();
                // The old selection is put down before the cell is offered, since offering may
                // store a new object in the same members.
                deselectBuilding();
                offerCell(cell, convertToNodeSpace(touch->getLocation()));
            }
        }
        // This settles a selection that was there before the touch. One picked by this very tap is
        // a different object and is left alone.
        if (state == GameState::kOwnCity && selectedBuilding && selectedBuilding.get() == before.get()) dropSelection();
        if (unplaced && state == GameState::kOwnCity && !layoutEditing()) CityMgr::getInstance()->showAllCityGUI(true);
    }
    // The flags are cleared only after the steps that read them; touchMoved is still needed for
    // the world map's tap below.
    dragging = false;
    if (state == GameState::kWorldMap && !touchMoved)
        WorldMapMgr::getInstance()->onTouchEnd(convertToNodeSpace(touch->getLocation()));
    touchMoved = false;
    touchBegan = false;
    CLayerPinchZoom::ccTouchesEnded(list, event);
}

void CityMap::dropSelection() {
    MapObject* object = selectedBuilding.get();
    auto* row = dynamic_cast<ListWall*>(object);
    // On an invalid spot nothing is settled: the object stays selected, and selectedStartCell
    // still names the last good cell for deselectBuilding. A row passes without a drag, as it can
    // also be turned on the spot.
    if (!(dragging || row) || !lastPosValid) return;
    const engine::Vec2 cell(static_cast<float>(object->posX), static_cast<float>(object->posY));
    // Only a real change of cell is sent: an object lifted at (10, 12) and dropped there again
    // sends nothing. Unplaced objects are left out, and rows are sent when they are put down.
    if (object->state != MapObject::kStateNotPlaced && !row && cell != selectedStartCell) {
        if (object->type == "WAL_1") {
            if (auto* wall = dynamic_cast<Wall*>(object)) ServerCommunication::getInstance()->sendMoveListWall(wall);
        } else {
            object->sendMoveObj(object->type, object->id, object->posX, object->posY);
        }
    }
    if (row) {
        // The row stays picked up as one; its walls enter the grids when it is put down.
        object->setSelected(true);
    } else {
        object->showInfo(true);
        object->addToMapLogic();
        if (!layoutEditing()) CityMgr::getInstance()->showAllCityGUI(true);
    }
    // The new cell becomes the one to return to, so a later invalid move falls back here. It has
    // to follow the comparison above, which needs the old cell.
    selectedStartCell = cell;
    if (dynamic_cast<ArmyCampObject*>(object) && object->state != MapObject::kStateBuilding)
        CityMgr::getInstance()->updateIsoArmyCamp(object->id, object->posX, object->posY);
    // The builder at work on it, or walking home to it (a hut), goes with it.
    CityMgr::getInstance()->updateIsoBuilder(object->posX, object->posY, object->id);
}

void CityMap::offerCell(const engine::Vec2& cell, const engine::Vec2& mapPoint) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // The first match ends the search, so the order of the loops is the priority. A grave stone is
    // marked as selected but does not become the map's selection.
    for (RIPStoneObject* stone : data->getGraveStones())
        if (stone && stone->isInside(cell)) {
            stone->setSelected(true);
            return;
        }
    const std::vector<MapObject*> buildings = data->getBuildingList();
    // A rose is tested by its icon in map coordinates, not by cell, so an icon reaching over
    // another building's cell wins over that building.
    for (MapObject* object : buildings)
        if (auto* rose = dynamic_cast<Rose*>(object); rose && rose->checkTouchIcon(mapPoint)) {
            setSelectedBuilding(rose);
            return;
        }
    if (data->isGoatEvent())
        for (GoatCity* goat : GoatEventMgr::getInstance()->getGoats())
            if (goat && cell.x >= goat->posX && cell.x < goat->posX + 2 && cell.y >= goat->posY &&
                cell.y < goat->posY + 2) {
                setSelectedBuilding(goat);
                return;
            }
    for (MapObject* object : buildings) {
        // A building whose display node has not been made yet cannot be tapped.
        if (!object || !object->getDisplayNodeIfMade() || !object->isInside(cell)) continue;
        if (dynamic_cast<ClanCastleObject*>(object) && object->state == MapObject::kStateRuined) {
            // A ruined castle is rebuilt rather than picked up.
            if (GameDataMgr::gameState == GameState::kOwnCity && !layoutEditing()) object->upgrade(nullptr, 0);
            return;
        }
        setSelectedBuilding(object);
        return;
    }
}
