// The home city's map: the background of each place and its picture batches, the quarters that
// follow the view, the world portal, selecting and putting down objects, and the fingers that
// tap, drag and drop buildings on it.
#include "support/AppFixture.h"
#include "support/CityMapStage.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Effects/FallingView.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/Builder.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Wall.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/GUIs/WorldMap/ResIslandWorldMapNotify.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/files/UserDefault.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "support/CityData.h"
#include "support/Fingers.h"
#include "support/PictureBytes.h"
#include "support/WireBytes.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The test grid: 44 cells, the map 1760 x 880 points, a cell 40 x 20.
constexpr double kOriginX = 880;
constexpr double kHalfWidth = 20;
constexpr double kHalfHeight = 10;
// The width is 44 cells of 40 points and the height 44 cells of 20, with kOriginX at half the
// width. isoPoint and the staged map share these numbers, and several tests use literal points
// worked out from them, so a change to one needs the others changed too.
constexpr int kMapWidth = 1760;
constexpr int kMapHeight = 880;

// A map point of fractional cell coordinates.
engine::Vec2 isoPoint(double x, double y) {
    // Cell x runs to the right and up, cell y to the left and up. The corner of cell (0, 0) falls
    // on (880, 0), (44, 0) on (1760, 440), (0, 44) on (0, 440) and (44, 44) on (880, 880). Adding
    // 0.5 to both coordinates gives the middle of a cell.
    return engine::Vec2(static_cast<float>(kOriginX + (x - y) * kHalfWidth), static_cast<float>((x + y) * kHalfHeight));
}

// Builds the smallest DDS file the batch test needs: a 128-byte header, 16 bytes for the two 4 x 4
// blocks of the full picture, and 8 bytes for the one block of the 4 x 2 level below it. The pixel
// data stays zero.
std::string ddsBytes() {
    // 8 x 4 DXT1, two levels.
    std::string f(128 + 16 + 8, '\0');
    std::memcpy(&f[0], "DDS ", 4);
    // Writes the number lowest byte first whatever the byte order of the machine, because DDS
    // header fields are little-endian.
    auto put = [&f](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<char>(v >> (8 * i));
    };
    // Height comes before width in the header, then the number of levels at offset 28. These have
    // to agree with the 16 + 8 bytes of data allotted above.
    put(12, 4);
    put(16, 8);
    put(28, 2);
    std::memcpy(&f[84], "DXT1", 4);
    return f;
}

// The list names spark.png as its texture, so a test that writes this list also has to write that
// picture into its resource folder.
std::string particleList() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>4</integer><key>duration</key><real>-1</real>"
           "<key>particleLifespan</key><real>1</real><key>textureFileName</key><string>spark.png</string>"
           "</dict></plist>\n";
}

// A castle that counts its upgrade action.
class CountingCastle : public ClanCastleObject {
public:
    // Counts first and then runs the real action, so the castle still behaves as it does in the
    // game while the test can see that the tap reached it.
    void upgrade(engine::Ref* sender, unsigned event) override {
        ++upgrades;
        ClanCastleObject::upgrade(sender, event);
    }
    int upgrades = 0;
};

// A producer whose tap collects or not.
class TappedProducer : public ResourcesObject {
public:
    // The base method is left out on purpose: the answer comes from the collects flag alone,
    // whatever resources the producer holds.
    bool collectByTouch() override {
        ++taps;
        return collects;
    }
    bool collects = false;
    int taps = 0;
};

// The controller's ways out of the portal, counted.
class PortalCity : public CityMgr {
public:
    // Neither way out calls the base class, so a click on the portal opens no dialog and leaves no
    // city; only the counters change. The tests install this class with CityMgr::makeInstanceAs,
    // which makes it the controller the map reaches.
    void showNeedJoinClanDialog() override { ++joinClanDialogs; }
    void visitWorldMap() override { ++worldVisits; }
    // The loading curtain on the stage, as the controller's init makes it.
    LoadingGui* giveClouds(engine::Node* stage) {
        // The curtain has to be known to CityScreens and also be a child of the stage: the first
        // lets the portal code find it, the second lets it run as time passes.
        LoadingGui* clouds = LoadingGui::create();
        CityScreens::getInstance()->setLoadingGui(clouds);
        stage->addChild(clouds);
        return clouds;
    }
    int joinClanDialogs = 0;
    int worldVisits = 0;
};

// Keeps a copy of a packet's bytes, since the observer sees the packet only by reference. The body
// is built with an explicit size, so zero bytes inside it don't cut it short.
struct Sent {
    int command;
    std::string body;
};

// Each test gets a fresh staged map of the grid above, simulated fingers and a record of all
// packets that reach the observer. Tests act through the map's own methods or through touches,
// then look at the objects, the grid and the recorded packets.
class CityMapTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The scene pointer is still null when it is handed over, and nothing else in the fixture
        // sets it, so staging the map is also what fills it in for the tests that need a stage.
        map = testing_support::stageCityMap(scene, kMapWidth, kMapHeight, kOriginX, kHalfWidth, kHalfHeight);
        ASSERT_NE(map, nullptr);
        map->setTouchEnabled(true);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
        // The observer is static and the lambda holds this fixture, so it must not outlive the
        // test; TearDown resets it for that reason.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back({p.getCommandId(), std::string(p.getData(), static_cast<size_t>(p.getSize()))});
        };
    }
    // The observer goes first, so packets sent while the app is taken down are not recorded. The
    // fingers let go of their touches while the app still exists, and the base class comes last.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        fingers.clear();
        AppFixture::TearDown();
    }

    // The screen point over the middle of a cell.
    engine::Vec2 screenAt(int x, int y) const { return map->convertToWorldSpace(isoPoint(x + 0.5, y + 0.5)); }

    // A placed object of the city with a picture, at (x, y).
    template <class T> T* building(int id, const std::string& code, int x, int y, int side, int state = 2) {
        // State 2 is an ordinary placed object. The tests also use 255 for one just taken from the
        // shop and 0 for a castle in ruins. The position is the object's lowest cell in x and y,
        // so side 3 at (10, 10) covers cells 10 to 12 each way.
        T* object = testing_support::addObject<T>(id, code, state);
        object->width = object->height = side;
        object->canShowInfo = false;
        object->getDisplayNode();
        object->setPosition(x, y);
        return object;
    }

    // The finger goes down and up on the same point with no move between, so this can never pass
    // the limit that turns a tap into a drag.
    void tap(int x, int y) {
        const engine::Vec2 p = screenAt(x, y);
        fingers.up(fingers.down(p.x, p.y), p.x, p.y);
        fingers.clear();
    }
    // One single move takes the finger from start to end, so no cell on the way is visited. To
    // carry an object, it must already be selected and the start cell must lie on it; otherwise
    // the same gesture is just a finger moving over the map.
    void drag(int fromX, int fromY, int toX, int toY) {
        const engine::Vec2 from = screenAt(fromX, fromY), to = screenAt(toX, toY);
        engine::Touch* t = fingers.down(from.x, from.y);
        fingers.move(t, to.x, to.y);
        fingers.up(t, to.x, to.y);
        fingers.clear();
    }
    // Returns copies in the order of sending, so a test can clear the record afterwards and still
    // read the result.
    std::vector<Sent> sentOf(int command) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.command == command) out.push_back(s);
        return out;
    }

    engine::Scene* scene = nullptr;
    CityMap* map = nullptr;
    testing_support::Fingers fingers;
    std::vector<Sent> sent;
};

// ---- background --------------------------------------------------------------------------

TEST_F(CityMapTest, EachPlaceLoadsItsQuartersWithTheirAnchorsOffsetsMirrorsAndScale) {
    // A place without quarter pictures has null names, and its mirror, scale and offset values are
    // then not looked at. mapScale goes into MapMgr::scale before the load, while mapLayerScale is
    // the scale expected on the map node after it.
    struct Case {
        const char* name;
        int kind;
        int theme;
        double mapScale;
        const char* tiledMap;
        const char* pictures[4]; // top-left, top-right, bottom-right, bottom-left; null: none
        bool mirrored[4];
        double scale;
        float upperY, lowerY; // from the middle
        float mapLayerScale;
    };
    // Only the home city is expected to change with the theme: the single-player map also runs
    // with theme 1 and keeps its usual pictures. The island and the dungeon use two pictures for
    // four quarters, and the right-hand ones are the mirrored ones.
    const Case cases[] = {
        {"home city",
         1,
         0,
         1,
         "map/42x42map.tmx",
         {"map/1.pvr.ccz", "map/2.pvr.ccz", "map/3.pvr.ccz", "map/4.pvr.ccz"},
         {false, false, false, false},
         1.9826087,
         0,
         26,
         1},
        {"home city, second theme",
         1,
         1,
         1,
         "map/death_map.tmx",
         {"map/death1.pvr.ccz", "map/death2.pvr.ccz", "map/death3.pvr.ccz", "map/death4.pvr.ccz"},
         {false, false, false, false},
         1.9826087,
         0,
         26,
         1},
        {"single-player map",
         2,
         1,
         1,
         "map_goblin/map_goblin.tmx",
         {"map_goblin/1.pvr.ccz", "map_goblin/2.pvr.ccz", "map_goblin/3.pvr.ccz", "map_goblin/4.pvr.ccz"},
         {false, false, false, false},
         2.1923077,
         0,
         26,
         1},
        {"world map", 3, 0, 1, "map/world-map.tmx", {}, {}, 0, 0, 0, 0.45f},
        {"island",
         4,
         0,
         0.5,
         "map/island-map.tmx",
         {"map/island_1.pvr.ccz", "map/island_1.pvr.ccz", "map/island_2.pvr.ccz", "map/island_2.pvr.ccz"},
         {false, true, true, false},
         1.9,
         -50,
         -37,
         1},
        {"dungeon",
         5,
         0,
         0.5,
         "map/dungeon-map.tmx",
         {"map/dungeon_1.pvr.ccz", "map/dungeon_1.pvr.ccz", "map/dungeon_2.pvr.ccz", "map/dungeon_2.pvr.ccz"},
         {false, true, true, false},
         1.9655173,
         0,
         26,
         1},
        {"clan-war background", 6, 0, 1, "map/clanwar/bg-map.tmx", {}, {}, 0, 0, 0, 1},
    };
    // Each quarter is anchored at its corner that faces the middle of the map: the top-left
    // picture hangs by its bottom-right corner, the top-right one by its bottom-left, and so on in
    // the order of the quarter index.
    const engine::Vec2 anchors[4] = {engine::Vec2(1, 0), engine::Vec2(0, 0), engine::Vec2(0, 1), engine::Vec2(1, 1)};
    // The left quarters move 13 points right and the right ones 13 left, so they overlap by 26
    // points: with the middle at 880, top-left ends at 893 and top-right begins at 867. An upper
    // offset of 0 and a lower one of 26 overlap the rows in the same way.
    const float dx[4] = {13, -13, -13, 13};
    useOwnResources();
    for (const Case& c : cases)
        for (const char* file : c.pictures)
            if (file) writeResource(file, testing_support::pngBytes(4, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::currentTheme = c.theme;
        MapMgr::scale = c.mapScale;
        // The world map leaves the node at 0.45, and the island after it expects 1, so each case
        // starts from a scale of 1.
        map->setScale(1.f);
        log->clear();
        map->loadResMapByType(c.kind, false);
        EXPECT_EQ(map->getResMapType(), c.kind);
        EXPECT_EQ(map->getTiledMapFile(), c.tiledMap);
        // No tiled map file is written, so the log line shows which file the load looked for. The
        // name is still kept and the load still goes on to the pictures.
        EXPECT_TRUE(log->contains(std::string("CityMap: no tiled map ") + c.tiledMap));
        EXPECT_FLOAT_EQ(map->getScale(), c.mapLayerScale);
        EXPECT_EQ(map->getPortalButton() != nullptr, c.kind == CityMap::kHomeCity);
        ASSERT_NE(map->getDebugDrawNode(), nullptr);
        EXPECT_EQ(map->getDebugDrawNode()->getParent(), map);
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(q);
            engine::Sprite* picture = map->getBackgroundPicture(q);
            if (!c.pictures[q]) {
                EXPECT_EQ(picture, nullptr);
                continue;
            }
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getSourceName(), c.pictures[q]);
            EXPECT_EQ(picture->getParent(), map);
            EXPECT_EQ(picture->getAnchorPoint(), anchors[q]);
            EXPECT_FLOAT_EQ(picture->getPosition().x, kMapWidth / 2.f + dx[q]);
            EXPECT_FLOAT_EQ(picture->getPosition().y, kMapHeight / 2.f + (q < 2 ? c.upperY : c.lowerY));
            EXPECT_FLOAT_EQ(picture->getScaleX(), static_cast<float>(c.scale));
            EXPECT_EQ(picture->isFlipX(), c.mirrored[q]);
        }
    }
}

// Pictures 1 and 3 exist while 2 and 4 don't, so one load has to give both present and null
// quarters. A missing picture leaves a gap at its own index and does not shift the later ones.
TEST_F(CityMapTest, ALoadReplacesTheOldQuartersAndSkipsMissingPicturesWithALogLine) {
    useOwnResources();
    writeResource("map/1.pvr.ccz", testing_support::pngBytes(4, 4));
    writeResource("map/3.pvr.ccz", testing_support::pngBytes(4, 4));
    map->loadResMapByType(CityMap::kHomeCity, false);
    // The references keep the first load's nodes alive. The second load takes them off the map,
    // and without a reference asking for their parent could read a node already freed.
    engine::RefPtr<engine::Sprite> old(map->getBackgroundPicture(0));
    engine::RefPtr<engine::Node> oldDebug(map->getDebugDrawNode());
    log->clear();
    map->loadResMapByType(CityMap::kHomeCity, false);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(oldDebug->getParent(), nullptr);
    ASSERT_NE(map->getBackgroundPicture(0), nullptr);
    ASSERT_NE(map->getBackgroundPicture(2), nullptr);
    EXPECT_EQ(map->getBackgroundPicture(1), nullptr);
    EXPECT_EQ(map->getBackgroundPicture(3), nullptr);
    EXPECT_TRUE(log->contains("CityMap: no picture map/2.pvr.ccz"));
    EXPECT_TRUE(log->contains("CityMap: no picture map/4.pvr.ccz"));

    // A kind of no place leaves the loaded one.
    map->loadResMapByType(7, true);
    // The kind is checked before anything is replaced, so the map type is still the one loaded
    // before.
    EXPECT_EQ(map->getResMapType(), CityMap::kHomeCity);
    EXPECT_TRUE(log->contains("CityMap: no background of kind 7"));
}

// Each batch looks for its DDS picture first and falls back to the plain one. With neither, the
// batch pointer must be null. The name of the DDS file replaces the ending for the object picture
// but is added after the full name for the walls.
TEST_F(CityMapTest, TheBatchesTakeTheDdsPictureWhenThereIsOneElseThePlainOne) {
    struct Case {
        const char* name;
        bool plain;
        bool dds;
        const char* objectKey; // the end of the texture's key; null: no batch
        const char* wallKey;
    };
    const Case cases[] = {
        // In this order: each case adds files to the same folder.
        {"none", false, false, nullptr, nullptr},
        {"plain pictures", true, false, "Content/map_obj_bg.png", "buildings/WALL.pvr.ccz"},
        {"dds beside them", true, true, "Content/map_obj_bg.dds", "buildings/WALL.pvr.ccz.dds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useOwnResources();
        // Textures are cached by file, so without this the pictures of the case before could still
        // be found and hide which file the current load chose.
        engine::TextureCache::getInstance()->removeAllTextures();
        if (c.plain) {
            writeResource("Content/map_obj_bg.png", testing_support::pngBytes(8, 4));
            writeResource("buildings/WALL.pvr.ccz", testing_support::pngBytes(8, 4));
        }
        if (c.dds) {
            writeResource("Content/map_obj_bg.dds", ddsBytes());
            writeResource("buildings/WALL.pvr.ccz.dds", ddsBytes());
        }
        log->clear();
        map->loadResMapByType(CityMap::kSinglePlayerMap, true);
        // The lower and the top object batch share one picture and differ only in their place:
        // objects at 2, top parts at 4, and walls above both at 5.
        const struct {
            engine::SpriteBatchNode* batch;
            const char* key;
            int zOrder;
        } batches[] = {{map->getObjectBatch(), c.objectKey, 2},
                       {map->getWallBatch(), c.wallKey, 5},
                       {map->getObjectTopBatch(), c.objectKey, 4}};
        for (const auto& b : batches) {
            SCOPED_TRACE(b.zOrder);
            if (!b.key) {
                EXPECT_EQ(b.batch, nullptr);
                continue;
            }
            ASSERT_NE(b.batch, nullptr);
            // The cache key begins with a folder that depends on where the test runs, so only its
            // end is compared. The size check has to come first: a key shorter than the wanted
            // ending would make the subtraction wrap around and substr throw.
            const std::string key = engine::TextureCache::getInstance()->keyForTexture(b.batch->getTexture());
            const std::string want = b.key;
            ASSERT_GE(key.size(), want.size());
            EXPECT_EQ(key.substr(key.size() - want.size()), want);
            EXPECT_EQ(b.batch->getParent(), map);
            EXPECT_EQ(b.batch->getZOrder(), b.zOrder);
            EXPECT_EQ(b.batch->getCapacity(), 29u);
            EXPECT_EQ(b.batch->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
        }
        // The log names the plain picture when neither form is there, not the DDS one that was
        // tried as well.
        if (!c.plain) EXPECT_TRUE(log->contains("CityMap: no picture Content/map_obj_bg.png"));
    }
}

// The second argument of loadResMapByType decides whether the batches are made anew. With false
// even a change of place keeps the same batch node, and resetBatchNodeTroop only removes its
// children, so pointers to the batch stay good.
TEST_F(CityMapTest, LoadingWithoutBatchesKeepsTheOnesThereAndEmptyingThemKeepsThemOnTheMap) {
    useSampleResources();
    map->loadResMapByType(CityMap::kHomeCity, true);
    engine::SpriteBatchNode* objects = map->getObjectBatch();
    ASSERT_NE(objects, nullptr) << "the sample pack's map_obj_bg.png";
    // A batch draws all its children with one texture, so the sprite has to be made from the
    // batch's own.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(objects->getTexture());
    objects->addChild(sprite);
    ASSERT_EQ(objects->getChildrenCount(), 1u);
    map->loadResMapByType(CityMap::kWorldMap, false);
    EXPECT_EQ(map->getObjectBatch(), objects);
    map->resetBatchNodeTroop();
    EXPECT_EQ(objects->getChildrenCount(), 0u);
    EXPECT_EQ(objects->getParent(), map);
}

// Snow needs both the player's USE_THEME setting and the global switch; either one alone gives
// none.
TEST_F(CityMapTest, LoadingTheMapStartsAtItsScaleAndSnowsOnlyWithTheChosenThemeWhereThemesAreOn) {
    struct Case {
        bool useTheme;
        bool themesOn;
        bool snow;
    };
    // The first pair comes twice so that a second load with snow must still leave one view and not
    // two. The third case then has to take away the snow that is already on the map.
    const Case cases[] = {{true, true, true}, {true, true, true}, {true, false, false}, {false, true, false}};
    engine::Texture2D* flake = engine::Texture2D::create("snow.png", 32, 32);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(flake, engine::Rect(0, 0, 16, 16)), "snow_1.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useTheme << c.themesOn);
        engine::UserDefault::getInstance()->setBoolForKey("USE_THEME", c.useTheme);
        PreloadScreen::enableTheme = c.themesOn;
        // Starts from a scale that is not the expected one, so 0.65 can only come from loadMap
        // itself.
        map->setScale(0.3f);
        map->loadMap();
        EXPECT_FLOAT_EQ(map->getScale(), 0.65f);
        int views = 0;
        for (engine::Node* child : map->getChildren())
            if (auto* view = dynamic_cast<FallingView*>(child)) {
                ++views;
                EXPECT_EQ(view->getZOrder(), 100000);
            }
        EXPECT_EQ(views, c.snow ? 1 : 0) << "one snowfall however often the map loads";
    }
}

// ---- quarters ----------------------------------------------------------------------------

TEST_F(CityMapTest, AQuarterShowsOnlyWhileTheViewComesWithinThreeCellsOfItsEdge) {
    // The views are rectangles in map points with y upward, so the top edge of a view is its y
    // plus its height.
    struct Case {
        const char* name;
        engine::Rect view;
        const char* shown; // top-left, top-right, bottom-right, bottom-left
    };
    // Grid coordinates come from isoPoint turned round. The top-left corner (430, 625) gives x - y
    // = -22.5 and x + y = 62.5, so y is 42.5, row 42, and the quarter shows. At (450, 615) y is
    // 41.5, row 41, and it stays hidden. On the low side 2 shows and 3 does not.
    const Case cases[] = {
        {"the whole map", engine::Rect(0, 0, 1760, 880), "1111"},
        {"the middle", engine::Rect(860, 420, 40, 40), "0000"},
        {"top-left corner on row 42", engine::Rect(430, 585, 40, 40), "1000"},
        {"top-left corner on row 41", engine::Rect(450, 575, 40, 40), "0000"},
        {"top-right corner on column 42", engine::Rect(1290, 585, 40, 40), "0100"},
        {"bottom-right corner on row 2", engine::Rect(1190, 225, 40, 40), "0010"},
        {"bottom-left corner on column 2", engine::Rect(530, 225, 40, 40), "0001"},
        {"bottom-left corner on column 3", engine::Rect(550, 235, 40, 40), "0000"},
    };
    useOwnResources();
    for (const char* file : {"map/1.pvr.ccz", "map/2.pvr.ccz", "map/3.pvr.ccz", "map/4.pvr.ccz"})
        writeResource(file, testing_support::pngBytes(4, 4));
    map->loadResMapByType(CityMap::kHomeCity, false);
    for (int q = 0; q < 4; ++q) ASSERT_NE(map->getBackgroundPicture(q), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->showQuartersFor(c.view);
        std::string shown;
        for (int q = 0; q < 4; ++q) shown += map->getBackgroundPicture(q)->isVisible() ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
    }
}

// ---- portal ------------------------------------------------------------------------------

TEST_F(CityMapTest, ThePortalHasParticlesOnlyAboveMapScaleZeroPointSix) {
    // The limit is strict: 0.6 gives no particles although the file is there, and 0.61 does. The
    // first and last cases have the same scale and differ only in the particle file.
    struct Case {
        double scale;
        bool plist;
        bool particles;
    };
    // The particle file is written from the second case on.
    const Case cases[] = {{1.0, false, false}, {0.6, true, false}, {0.61, true, true}, {1.0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        useOwnResources();
        writeResource("spark.png", testing_support::pngBytes(2, 2));
        if (c.plist) writeResource("particles/roll.plist", particleList());
        MapMgr::scale = c.scale;
        log->clear();
        map->loadResMapByType(CityMap::kHomeCity, false);
        engine::ParticleSystem* particles = map->getPortalParticles();
        EXPECT_EQ(particles != nullptr, c.particles);
        if (particles) {
            EXPECT_EQ(particles->getParent(), map);
            EXPECT_EQ(particles->getSourceFile(), "particles/roll.plist");
        }
        // At 0.6 there must be no log line either, because the particle file isn't even looked
        // for; the message belongs to a wanted but missing file only.
        EXPECT_EQ(log->contains("CityMap: no particles particles/roll.plist"), c.scale > 0.6 && !c.plist);
    }
}

// The theme picks the base picture, and the portal starts exactly where the base stands. Only the
// portal moves afterwards, the base is not part of the motion.
TEST_F(CityMapTest, ThePortalStandsBesideTheMiddleOfItsThemeAndFloatsTenPointsDownAndBack) {
    useOwnResources();
    writeResource("port_base_1.png", testing_support::pngBytes(20, 10));
    writeResource("pt.png", testing_support::pngBytes(40, 50));
    GameDataMgr::currentTheme = 1;
    MapMgr::scale = 0.5;
    map->loadResMapByType(CityMap::kHomeCity, false);
    engine::Sprite* base = map->getPortalBase();
    engine::Node* portal = map->getPortalButton();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(base->getSourceName(), "port_base_1.png");
    // With the middle at (880, 440) this is (820, 417.5). The offset holds for theme 1 at a map
    // scale of 0.5, so changing either setting above needs new numbers here.
    const engine::Vec2 at(kMapWidth / 2.f - 60, kMapHeight / 2.f - 22.5f);
    EXPECT_EQ(base->getPosition(), at);
    EXPECT_EQ(portal->getPosition(), at);
    // The portal sinks 5 points in each second for two seconds and takes two more to rise, so a
    // whole round is four seconds. The halfway checks show an even speed, and the fifth second
    // shows that the motion repeats.
    step(1.f);
    EXPECT_NEAR(portal->getPosition().y, at.y - 5, 1e-3);
    step(1.f);
    EXPECT_NEAR(portal->getPosition().y, at.y - 10, 1e-3);
    step(2.f);
    EXPECT_NEAR(portal->getPosition().y, at.y, 1e-3);
    step(1.f);
    EXPECT_NEAR(portal->getPosition().y, at.y - 5, 1e-3) << "and again";

    // Another place takes the portal away.
    engine::RefPtr<engine::Node> kept(portal);
    map->loadResMapByType(CityMap::kIsland, false);
    EXPECT_EQ(map->getPortalButton(), nullptr);
    EXPECT_EQ(kept->getParent(), nullptr);
}

// The cases follow the order of the checks in onClickPortal. Layout editing stops everything, a
// missing clan comes before the island event, and the notice comes before the visit but only until
// it has been shown.
TEST_F(CityMapTest, ThePortalAsksForAClanThenShowsTheIslandNoticeOnceThenGoesOut) {
    struct Case {
        const char* name;
        int state;
        int clanId;
        bool islandEvent;
        bool noticeShown;
        int joinDialogs, notices, visits;
    };
    const Case cases[] = {
        {"layout editing", 7, 5, true, false, 0, 0, 0},
        {"no clan", 0, 0, true, false, 1, 0, 0},
        {"island event, notice not shown", 0, 5, true, false, 0, 1, 0},
        {"island event, notice shown", 0, 5, true, true, 0, 0, 1},
        {"no island event", 0, 5, false, false, 0, 0, 1},
    };
    // The controller has to be replaced before the click, since onClickPortal reaches it through
    // the shared instance and the counters exist only in this subclass.
    PortalCity* city = CityMgr::makeInstanceAs<PortalCity>();
    ASSERT_NE(city, nullptr);
    GameDataMgr* data = GameDataMgr::getInstance();
    const int now = static_cast<int>(Utility::getCurTime());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->joinClanDialogs = city->worldVisits = 0;
        // A notice left open by one case would be counted in the next, so it is destroyed first.
        // The shown flag, the game state and the clan live in shared objects too and are set anew
        // for each case.
        ResIslandWorldMapNotify::destroyInstance();
        ResIslandMgr::getInstance()->notifyShown = c.noticeShown;
        GameDataMgr::gameState = c.state;
        data->myInfo.clan.id = c.clanId;
        // Set to exactly the level the event asks for, so that the event's time window alone
        // decides whether it is on. The ASSERT below checks that this worked.
        data->myInfo.townHallLevel = EventConfig::resIslandTownHallLevelRequire;
        // An event that is on began ten seconds ago; one that is off begins in ten seconds. The
        // time is read once before the loop, so a slow run has ten seconds to spare before the off
        // case would turn on.
        EventConfig::resIslandEventStart = c.islandEvent ? now - 10 : now + 10;
        EventConfig::resIslandEventEnd = now + 20;
        ASSERT_EQ(data->isResIslandEvent(), c.islandEvent);
        map->onClickPortal(nullptr, 0);
        EXPECT_EQ(city->joinClanDialogs, c.joinDialogs);
        ResIslandWorldMapNotify* notice = ResIslandWorldMapNotify::getCurInstance();
        EXPECT_EQ(notice != nullptr && notice->isVisible() ? 1 : 0, c.notices);
        EXPECT_EQ(city->worldVisits, c.visits);
        // Going out marks the notice as shown even when there is no island event; the last case
        // starts with the flag false and still ends with it true.
        if (c.visits) EXPECT_TRUE(ResIslandMgr::getInstance()->notifyShown);
    }
}

// With a loading curtain in place the visit is put off until it has closed, whereas the click
// itself already marks the notice as shown. Without a curtain, as in the test before, the visit is
// counted at once.
TEST_F(CityMapTest, TheWorldMapIsVisitedOnceTheLoadingCloudsHaveClosed) {
    PortalCity* city = CityMgr::makeInstanceAs<PortalCity>();
    ASSERT_NE(city, nullptr);
    LoadingGui* clouds = city->giveClouds(scene);
    ASSERT_NE(clouds, nullptr);
    GameDataMgr::getInstance()->myInfo.clan.id = 5;
    map->onClickPortal(nullptr, 0);
    EXPECT_TRUE(ResIslandMgr::getInstance()->notifyShown);
    EXPECT_EQ(city->worldVisits, 0) << "not before the clouds meet";
    // The extra 0.2 seconds carry the run past the end of the slide, so the result does not hang
    // on the exact frame in which the clouds meet.
    runFor(LoadingGui::kSlideSeconds + 0.2);
    EXPECT_EQ(city->worldVisits, 1);
}

// ---- selecting and deselecting -------------------------------------------------------------

TEST_F(CityMapTest, SelectingRemembersTheCellAndShowsTheObjectPicked) {
    MapObject* hut = building<MapObject>(3, "BDH_1", 8, 9, 2);
    map->setSelectedBuilding(hut);
    EXPECT_EQ(map->getSelectedBuilding(), hut);
    EXPECT_TRUE(hut->isSelected());
    // This cell is the one an object goes back to when it is put down on a place that isn't valid,
    // so it must be recorded at selection, before any finger moves.
    EXPECT_EQ(map->getSelectedStartCell(), engine::Vec2(8, 9));
    EXPECT_TRUE(map->isLastPositionValid());

    map->deselectBuilding();
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_EQ(map->getPreviousSelected(), hut);
    EXPECT_FALSE(hut->isSelected());
    // Move state 0 means the object stands in the grid. A carried object has 2 over a free place
    // and 1 over a place where it can't stand.
    EXPECT_EQ(hut->getMoveState(), 0);
}

// Only step 62 moves on, and only while the tutorial is running. The object is selected in all
// three cases, so the tutorial never gets in the way of the selection.
TEST_F(CityMapTest, TheTutorialsSelectionStepAdvancesWhenAnObjectIsSelected) {
    struct Case {
        bool doing;
        int step;
        int after;
    };
    const Case cases[] = {{true, 62, 63}, {true, 61, 61}, {false, 62, 62}};
    MapObject* hut = building<MapObject>(3, "BDH_1", 8, 9, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TutorialMgr::getInstance()->setDoing(c.doing);
        GameDataMgr::getInstance()->myInfo.tutorialStep = c.step;
        map->setSelectedBuilding(hut);
        EXPECT_EQ(GameDataMgr::getInstance()->myInfo.tutorialStep, c.after);
        EXPECT_EQ(map->getSelectedBuilding(), hut);
        // Puts the hut down so that the next case selects it afresh.
        map->deselectBuilding();
    }
}

// The map asks a producer to collect before selecting it, and a successful collection uses up the
// tap. During the tutorial or in the layout editor it isn't asked at all, which the zero taps show
// even though it would have collected.
TEST_F(CityMapTest, AProducerThatCollectsOnTheTapIsNotSelected) {
    struct Case {
        const char* name;
        bool collects;
        bool tutorial;
        bool editing;
        int taps;
        bool selected;
    };
    const Case cases[] = {
        {"collects", true, false, false, 1, false},
        {"nothing to collect", false, false, false, 1, true},
        {"tutorial running", true, true, false, 0, true},
        {"layout editing", true, false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* producer = building<TappedProducer>(4, "RES_1", 8, 9, 3);
        producer->collects = c.collects;
        TutorialMgr::getInstance()->setDoing(c.tutorial);
        GameDataMgr::isEditMode = c.editing;
        map->setSelectedBuilding(producer);
        EXPECT_EQ(producer->taps, c.taps);
        EXPECT_EQ(map->getSelectedBuilding() == producer, c.selected);
        // The selection is dropped before the city is emptied, so that the map doesn't keep
        // pointing at a producer that is no longer there. The next case then adds a new one under
        // the same id.
        map->setSelectedBuilding(nullptr);
        GameDataMgr::isEditMode = false;
        testing_support::setCity({});
    }
}

// Picking an object in erase mode puts its id in the editor's queue and leaves nothing selected.
// It takes the editor started, game state 7 and the erase flag together to set this up.
TEST_F(CityMapTest, TheEraseModeOfTheLayoutEditorQueuesInsteadOfSelecting) {
    MapObject* hut = building<MapObject>(3, "BDH_1", 8, 9, 2);
    MapObject* stone = building<MapObject>(4, "OBS_1", 20, 9, 2);
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    editor->startSortMode(1);
    GameDataMgr::gameState = 7;
    GameDataMgr::isEraseMode = true;
    map->setSelectedBuilding(hut);
    map->setSelectedBuilding(stone);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_EQ(editor->getQueue(), std::vector<int>{3}) << "obstacles stay out of the editor";
    GameDataMgr::isEraseMode = false;
}

// A wall picked right after another one becomes a ListWall over all walls between the two,
// provided they share a row or column and each cell between holds a wall. If not, the second wall
// is selected by itself.
TEST_F(CityMapTest, AWallPickedAfterAnotherInLineSelectsTheRowBetweenThem) {
    struct Case {
        const char* name;
        int secondX, secondY;
        int gapX, gapY; // a cell between: empty at x 12, a barrack at 13; -1 none
        int rowWalls;   // 0: the wall alone
        int rowX, rowY, rowWidth, rowHeight;
    };
    // The row's position is its lowest cell, whichever end was picked first: from (10, 10) back to
    // (10, 6) gives position (10, 6), width 1 and height 5. In the last case both coordinates
    // differ, so the two walls share no line.
    const Case cases[] = {
        {"along x", 14, 10, -1, -1, 5, 10, 10, 5, 1},
        {"along y, picked backwards", 10, 6, -1, -1, 5, 10, 6, 1, 5},
        {"a gap in the line", 14, 10, 12, 10, 0, 0, 0, 0, 0},
        {"a building in the line", 14, 10, 13, 10, 0, 0, 0, 0, 0},
        {"not in line", 14, 11, -1, -1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the grid and the list of city objects are emptied, because the walls, gaps and
        // barrack of one case would otherwise change the lines of the next.
        map->clearMap();
        testing_support::setCity({});
        // The ids go up with each wall and run on to the barrack, so no two objects of a case
        // share one.
        int id = 100;
        auto wallAt = [&](int x, int y) {
            auto* wall = building<Wall>(id++, "WAL_1", x, y, 1);
            map->setIsoObj(x, y, wall);
            return wall;
        };
        // The walls form an L with its corner at (10, 10): five along x, four more along y below
        // it, and one at (14, 11) that lies on neither line.
        for (int x = 10; x <= 14; ++x) wallAt(x, 10);
        for (int y = 6; y < 10; ++y) wallAt(10, y);
        wallAt(14, 11);
        // Only the grid entry is cleared; the wall object stays in the city. The row is therefore
        // found by looking at the grid cells and not at the list of walls.
        if (c.gapX == 12) map->setIsoObj(c.gapX, c.gapY, nullptr);
        if (c.gapX == 13) map->setIsoObj(c.gapX, c.gapY, building<MapObject>(id++, "BAR_1", 13, 10, 1));
        auto* first = dynamic_cast<Wall*>(map->getIsoObj(10, 10));
        auto* second = dynamic_cast<Wall*>(map->getIsoObj(c.secondX, c.secondY));
        ASSERT_NE(second, nullptr);
        map->setSelectedBuilding(first);
        // Deselecting is what makes the first wall the previous selection, which the next pick
        // looks at to find the other end of the line.
        map->deselectBuilding();
        map->setSelectedBuilding(second);
        MapObject* chosen = map->getSelectedBuilding();
        auto* row = dynamic_cast<ListWall*>(chosen);
        if (!c.rowWalls) {
            EXPECT_EQ(chosen, second);
            map->deselectBuilding();
            continue;
        }
        ASSERT_NE(row, nullptr);
        // The count includes both picked ends: x from 10 to 14 is five walls.
        EXPECT_EQ(row->walls.size(), static_cast<size_t>(c.rowWalls));
        EXPECT_EQ(row->posX, c.rowX);
        EXPECT_EQ(row->posY, c.rowY);
        EXPECT_EQ(row->width, c.rowWidth);
        EXPECT_EQ(row->height, c.rowHeight);
        EXPECT_EQ(row->getMoveState(), 2);
        for (Wall* wall : row->walls) EXPECT_EQ(wall->getMoveState(), 2);
        // Put down outside the editor, the row tells the server where it stands.
        sent.clear();
        map->deselectBuilding();
        EXPECT_EQ(sentOf(city_cmd::MOVE_LIST_WALL).size(), 1u);
        for (Wall* wall : row->walls) EXPECT_EQ(wall->getMoveState(), 0);
    }
}

// Deselecting after a carry has three outcomes: a new object (state 255) is destroyed even on a
// free cell, a placed one stays where the last place was valid, and over an obstacle it goes back
// to the cell remembered at selection.
TEST_F(CityMapTest, DeselectingDestroysANewObjectAndPutsAPlacedOneBackWhereItWasValid) {
    struct Case {
        const char* name;
        int state;
        bool valid;
        bool destroyed;
        int endX, endY;
    };
    const Case cases[] = {
        {"new from the shop", 255, true, true, 20, 20},
        {"placed, last place valid", 2, true, false, 20, 20},
        {"placed, last place not valid", 2, false, false, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made by hand and held by a reference, since the map takes a new object off its parent on
        // deselecting and the checks below still have to read it.
        engine::RefPtr<MapObject> object(engine::create<MapObject>());
        object->state = c.state;
        object->width = object->height = 2;
        object->canShowInfo = false;
        object->setPosition(8, 9);
        map->addChild(object.get());
        map->setSelectedBuilding(object.get());
        // Carried over to (20, 20), over an obstacle or not.
        map->setIsoType(20, 20, c.valid ? 0 : BaseMap::OBSTACLE);
        const engine::Vec2 from = screenAt(8, 9), to = screenAt(20, 20);
        engine::Touch* t = fingers.down(from.x, from.y);
        fingers.move(t, to.x, to.y);
        ASSERT_EQ(object->posX, 20);
        EXPECT_EQ(map->isLastPositionValid(), c.valid);
        EXPECT_EQ(object->getMoveState(), c.valid ? 2 : 1);
        // The touch is cancelled and not lifted, so no drop is handled and deselectBuilding alone
        // decides where the object ends up.
        fingers.cancel(t);
        fingers.clear();
        map->deselectBuilding();
        EXPECT_EQ(object->getParent() == nullptr, c.destroyed);
        EXPECT_EQ(object->posX, c.endX);
        EXPECT_EQ(object->posY, c.endY);
        if (!c.destroyed) EXPECT_EQ(object->getMoveState(), 0) << "back in the grid";
        EXPECT_FALSE(object->isSelected());
        EXPECT_EQ(map->getSelectedBuilding(), nullptr);
        // Frees the cell again, as the obstacle was put into the grid that all cases share.
        map->setIsoType(20, 20, 0);
        object->removeFromParentAndCleanup(true);
    }
}

// In the layout editor a new wall is not destroyed as it would be in the city. It becomes an
// ordinary placed wall, its state going from 255 to 2, and its id enters the editor's queue.
TEST_F(CityMapTest, DeselectingInTheLayoutEditorHandsNewWallsAndInvalidMovesToItsQueue) {
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    editor->startSortMode(1);
    GameDataMgr::gameState = 7;
    engine::RefPtr<Wall> wall(engine::create<Wall>());
    wall->id = 40;
    wall->type = "WAL_1";
    wall->state = 255;
    map->setSelectedBuilding(wall.get());
    map->deselectBuilding();
    EXPECT_EQ(wall->state, 2);
    EXPECT_FALSE(wall->isSelected());
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_EQ(editor->getQueue(), std::vector<int>{40});
}

// ---- fingers -----------------------------------------------------------------------------

TEST_F(CityMapTest, AFingerThatMovesFourteenPointsTapsAndFifteenMoves) {
    struct Case {
        float dx, dy;
        bool tap;
    };
    // The limit holds for each axis by itself: (-14, 14) is almost 20 points away in a straight
    // line and is still a tap, while 15 on either axis alone makes a move.
    const Case cases[] = {{14, 0, true},   {15, 0, false},  {0, 14, true},
                          {0, -15, false}, {-14, 14, true}, {-15, 3, false}};
    // Four cells wide, so that even the longest of these moves ends over the barrack. A missing
    // selection then comes from the movement and not from a finger that slid off.
    MapObject* barrack = building<MapObject>(5, "BAR_1", 10, 10, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Nothing may be selected when the finger goes down, or it would pick up the barrack and
        // carry it instead of moving the view.
        map->setSelectedBuilding(nullptr);
        barrack->setSelected(false);
        const engine::Vec2 p = screenAt(11, 11);
        engine::Touch* t = fingers.down(p.x, p.y);
        fingers.move(t, p.x + c.dx, p.y + c.dy);
        fingers.up(t, p.x + c.dx, p.y + c.dy);
        fingers.clear();
        EXPECT_EQ(map->getSelectedBuilding() == barrack, c.tap);
    }
}

// The barrack covers cells 10 to 12 and the hut 20 to 21, so (12, 10) is another cell of the
// selection and (21, 20) lies on the hut but not on its first cell. A tap on empty ground
// deselects, and the object let go becomes the previous one.
TEST_F(CityMapTest, ATapOnTheSelectionKeepsItAndATapElsewhereSelectsWhatStandsThere) {
    MapObject* barrack = building<MapObject>(5, "BAR_1", 10, 10, 3);
    MapObject* hut = building<MapObject>(6, "BDH_1", 20, 20, 2);
    tap(11, 11);
    EXPECT_EQ(map->getSelectedBuilding(), barrack);
    tap(12, 10);
    EXPECT_EQ(map->getSelectedBuilding(), barrack);
    EXPECT_TRUE(sent.empty()) << "a tap moves nothing";
    tap(21, 20);
    EXPECT_EQ(map->getSelectedBuilding(), hut);
    EXPECT_FALSE(barrack->isSelected());
    tap(30, 30);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_EQ(map->getPreviousSelected(), hut);
}

// State 0 is a castle in ruins. In the own city the tap starts its upgrade and selects nothing. On
// a visit the same castle does neither, so the game state has to be checked as well as the
// castle's.
TEST_F(CityMapTest, ATapOnARuinedClanCastleInTheOwnCityRebuildsItInsteadOfSelectingIt) {
    struct Case {
        const char* name;
        int gameState;
        int castleState;
        int upgrades;
        bool selected;
    };
    const Case cases[] = {
        {"ruined, own city", 0, 0, 1, false},
        {"standing, own city", 0, 2, 0, true},
        {"ruined, visiting", 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::setCity({});
        map->setSelectedBuilding(nullptr);
        GameDataMgr::gameState = c.gameState;
        auto* castle = building<CountingCastle>(9, "CLC_1", 15, 15, 3, c.castleState);
        tap(16, 16);
        EXPECT_EQ(castle->upgrades, c.upgrades);
        EXPECT_EQ(map->getSelectedBuilding() == castle, c.selected);
    }
}

// A drop does several things in turn: it sets the building down in the grid, makes the new cell
// the remembered one, sends one move, and gives a new home to the troops and builders that belong
// to it. A drop on the old cell sends nothing.
TEST_F(CityMapTest, DroppingAPlacedBuildingOnAFreeCellSendsItsMoveAndItsWalkersFollow) {
    ArmyCampObject* camp = building<ArmyCampObject>(12, "AMC_1", 10, 10, 3);
    CityTroop* troop = CityTroop::create();
    troop->campId = 12;
    CityMgr::getInstance()->addCityTroop(troop);
    // Only a selected building can be picked up, so without this the drag would leave the camp
    // where it is.
    map->setSelectedBuilding(camp);
    // The camp goes to the cell under the finger.
    drag(11, 11, 21, 16);
    EXPECT_EQ(camp->posX, 21);
    EXPECT_EQ(camp->posY, 16);
    EXPECT_EQ(camp->getMoveState(), 0) << "back in the grid";
    EXPECT_EQ(map->getSelectedBuilding(), camp);
    EXPECT_EQ(map->getSelectedStartCell(), engine::Vec2(21, 16));
    EXPECT_FALSE(map->isDragging());
    const std::vector<Sent> moves = sentOf(city_cmd::MOVE_OBJ);
    ASSERT_EQ(moves.size(), 1u);
    wire_bytes::Body want;
    // The body holds the object's type as a string, its id as an int, then x and y in one byte
    // each. The server reads the fields in this order, so the expected bytes are built in the same
    // order.
    want.str("AMC_1").intv(12).byte(21).byte(16);
    EXPECT_EQ(moves[0].body, std::string(want.bytes().begin(), want.bytes().end()));
    // The camp's troops take its new place as their home and run there at once.
    EXPECT_EQ(troop->homeX, 3 * 21);
    EXPECT_EQ(troop->homeY, 3 * 16);
    EXPECT_EQ(troop->homeMode, 1);

    // A building at work takes its builder along; a drop where it stood sends nothing.
    camp->state = MapObject::kStateUpgrading;
    // A builder belongs to a building through targetId, just as a troop does through campId.
    // Walkers count three steps to a cell, so a drop at (25, 18) gives the builder a home at (75,
    // 54).
    Builder* builder = Builder::create();
    builder->targetId = 12;
    CityMgr::getInstance()->addBuilder(builder);
    // The finger has to start on the camp's present cell, (21, 16), which is where the first drag
    // left it.
    drag(21, 16, 25, 18);
    EXPECT_EQ(builder->homeX, 3 * 25);
    EXPECT_EQ(builder->homeY, 3 * 18);
    EXPECT_EQ(builder->homeMode, 1);
    // The moves sent so far are dropped, so that the empty result below speaks for the last drag
    // alone.
    sent.clear();
    drag(25, 18, 25, 18);
    EXPECT_TRUE(sentOf(city_cmd::MOVE_OBJ).empty());

    // A hut with no job of its own still takes the builder walking home to it.
    BuilderHutObject* hut = building<BuilderHutObject>(13, "BDH_1", 30, 30, 2);
    Builder* returning = Builder::create();
    returning->targetId = 13;
    // The hut is not upgrading, so it is this flag together with the matching targetId that makes
    // the builder follow the hut.
    returning->isReturning = true;
    CityMgr::getInstance()->addBuilder(returning);
    map->setSelectedBuilding(hut);
    drag(30, 30, 34, 36);
    EXPECT_EQ(returning->homeX, 3 * 34);
    EXPECT_EQ(returning->homeY, 3 * 36);
}

// Lifting the finger over an obstacle leaves the barrack drawn there with move state 1, still
// selected, and (10, 10) stays the remembered cell. The tap on empty ground then deselects it and
// sends it back. The server hears nothing, as for it the barrack never moved.
TEST_F(CityMapTest, ADropOnAnInvalidCellWaitsAndDeselectingReturnsToTheRememberedCell) {
    MapObject* barrack = building<MapObject>(5, "BAR_1", 10, 10, 2);
    map->setIsoType(20, 20, BaseMap::OBSTACLE);
    map->setSelectedBuilding(barrack);
    drag(10, 10, 20, 20);
    EXPECT_EQ(barrack->posX, 20);
    EXPECT_EQ(barrack->getMoveState(), 1) << "shown over an invalid place";
    EXPECT_FALSE(map->isLastPositionValid());
    EXPECT_TRUE(sentOf(city_cmd::MOVE_OBJ).empty());
    tap(30, 30);
    EXPECT_EQ(map->getSelectedBuilding(), nullptr);
    EXPECT_EQ(barrack->posX, 10);
    EXPECT_EQ(barrack->posY, 10);
    EXPECT_EQ(barrack->getMoveState(), 0);
    EXPECT_TRUE(sentOf(city_cmd::MOVE_OBJ).empty());
}

// Three conditions must hold for a finger to pick up the selection: the city is the player's own,
// the object is not an obstacle, and the finger lands on one of its cells. The object is 2 x 2, so
// it covers 10 and 11, and 13 lies beside it.
TEST_F(CityMapTest, OnlyTheOwnCitysSelectionUnderTheFingerIsPickedUp) {
    struct Case {
        const char* name;
        int gameState;
        const char* code;
        int fingerX, fingerY;
        bool drags;
    };
    const Case cases[] = {
        {"own city, on it", 0, "BAR_1", 10, 10, true},
        {"own city, beside it", 0, "BAR_1", 13, 10, false},
        {"an obstacle", 0, "OBS_1", 10, 10, false},
        {"visiting", 2, "BAR_1", 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::setCity({});
        GameDataMgr::gameState = c.gameState;
        MapObject* object = building<MapObject>(5, c.code, 10, 10, 2);
        map->setSelectedBuilding(object);
        const engine::Vec2 p = screenAt(c.fingerX, c.fingerY);
        engine::Touch* t = fingers.down(p.x, p.y);
        EXPECT_EQ(map->isDragging(), c.drags);
        // The move state goes to 2 as soon as the finger lands, before it has moved. In the other
        // cases the object stays in the grid, and the later move of the finger must not shift it
        // from x 10.
        EXPECT_EQ(object->getMoveState(), c.drags ? 2 : 0);
        const engine::Vec2 to = screenAt(30, 30);
        fingers.move(t, to.x, to.y);
        EXPECT_EQ(object->posX, c.drags ? 30 : 10);
        // Cancelling ends the touch without a drop, so no move is sent from here and the next case
        // starts with no finger down.
        fingers.cancel(t);
        fingers.clear();
        map->setSelectedBuilding(nullptr);
    }
}

} // namespace
