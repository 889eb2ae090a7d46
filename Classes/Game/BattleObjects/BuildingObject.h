#pragma once
// A building of the defender's city in a battle: a battle object that is also a scene node. The
// battle manager makes one per building record of the battle description, copies the record in
// and enters it into the battle.
#include "Engine/Utility/CityFootprint.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Avatar/StandInBox.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>
#include <utility>

class BuildingObject : public BattleObject, public engine::Node, public CityFootprint {
public:
    BuildingObject();
    ~BuildingObject() override;
    std::string typeName() const override { return "BuildingObject"; }
    void freeObject() override { release(); }

    int getCityColumn() const override { return cell % MapMgr::kGridSize; }
    int getCityRow() const override { return cell / MapMgr::kGridSize; }
    int getCityWidth() const override { return width; }
    int getCityHeight() const override { return height; }
    int getStatus() const override { return status; }

    // The object kind of a building code: "TOW" 0, "DEF" 2, "WAL" 3, "RES" and "STO" 5, "OBS" 7,
    // "TRA" 8, "DEC" and "ROS" 10, any other 1.
    static int kindOf(const std::string& code);
    // Width and height in city cells of the code's type at that level; {0, 0} for an unknown type.
    static std::pair<int, int> footprintOf(const std::string& code, int level);

    // Id, code, city cell, level, the three loot amounts and the status of the record; the kind
    // (and the clan castle's and hero altars' target layers) follow from the code.
    void copyObject(const BattleBuilding& record);
    // Width, height and hit points from the configuration record of the code's type (with the
    // battle's building hit-point bonus).
    virtual void loadConfigData();
    virtual void loadAvatar() {}
    // The plate, the battle cell (its centre), the rubble, the avatar, the health bar, the shadow
    // and the upgrading sign.
    virtual void addToBattle();
    void loop() override;
    void beginAttackTarget() override {}
    // The base's, then the plate is forgotten (the battle's picture list takes it off the map).
    void destroy() override;
    void onDealDamage(BattleObject* dealer, int damage, int hitKind) override;
    // Rubble and the destruction effects; the destroyed total gains the maximum hit points (not
    // for walls and traps) and the footprint is freed; then the object leaves the list.
    void death() override;
    // Shown or hidden by whether the plate lies in the visible screen (traps and "DEF_8" stay).
    void viewInScreen() override;
    void show(bool visible) override;
    virtual void addAvatarRender();
    virtual void addShadow();
    virtual void addImageDie();
    // The position follows the grid: nothing to set.
    virtual void setPosition() {}
    engine::Node* getDisplayNode() const override;

    // Picture names. `pick` is the display draw of the rubble variants.
    static std::string plateName(const std::string& code, int height, int gameState, int theme);
    static std::string avatarName(const std::string& code, int level, int status, int gameState, int theme);
    static std::string shadowName(const std::string& code, int width, int gameState);
    static std::string rubbleName(const std::string& code, int pick);

    int buildingId = 0;
    int gridX = 0;
    int gridY = 0;
    int width = 0;
    int height = 0;
    int status = 0;
    engine::Node* groundSprite = nullptr; // one reference, the battle's picture list holds another
    engine::Node* rubbleSprite = nullptr; // one reference, the battle's picture list holds another
    engine::Vec2 shadowOffset;
    engine::Size groundSize;
    int cell = 0; // the city cell: x + y * 44
    int level = 1;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;

protected:
    // A picture that may be missing from the pack: null then, with a line naming `owner`.
    static engine::Sprite* picture(const std::string& name, const char* owner = "BuildingObject");
    // Once: the plate picture `name` under the footprint, kept in the battle's picture list, then
    // the rubble.
    void addPlate(const std::string& name);
    // The rubble picture, hidden on the plate below the buildings until the building falls, and
    // kept in the battle's picture list.
    void placeRubble(engine::Sprite* rubble);
    // Grid x and y from the city cell, and the battle cell distances to the building are measured
    // from.
    void placeOnGrid();
    // The footprint's battle cells and city cells become CAN_MOVE.
    void freeFootprint();
    // The explosions, the sound, the shake and the burning smoke of a destroyed building.
    void playDestruction();
    void forgetPictures();
    // The plate's place: the footprint's centre on the battle map.
    engine::Vec2 platePoint() const;
    // The diamond of the footprint on the battle map, painted where a picture is missing.
    StandIn footprintStandIn() const;
    // The figure (made once): that picture, flags and action, at the plate on the battle map.
    void makeFigure(const std::string& name, bool first, bool second, int action, int frameSet);
};
