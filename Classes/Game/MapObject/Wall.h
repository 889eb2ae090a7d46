#pragma once
// One wall segment ("WAL_1", 1 x 1). Built and upgraded at once, paid in gold or (where its record
// has an elixir price) in elixir; its picture joins it to the walls after it on the grid.
#include "Game/Data/DataWallStruct.h"
#include "Game/MapObject/MapObject.h"

class ListWall;

class Wall : public MapObject {
public:
    Wall();
    ~Wall() override;
    std::string typeName() const override { return "Wall"; }

    // The records of the current level, of the next job's level and of the last level.
    void loadConfigData() override;
    // The town hall allows the next level and the wall is below the last one.
    virtual bool isUpgradeable() const;

    // Tapped while another wall of the own city is the map's selection: the row of walls from
    // one to the other when they share a column or a row and every cell between holds a wall,
    // else this wall.
    virtual MapObject* CheckCreateListWall();
    // The wall alone as a row, selected on the map and moving.
    ListWall* changeToListWall();
    // Consecutive wall cells through this wall's cell along (dx, dy), both ways.
    int countWallBy(int dx, int dy) const;

    // The connection type from the city grid: 1 when the cell at +x is a wall, plus 2 when the
    // cell at +y is. With `propagate` the walls at -x and -y work theirs out again too.
    virtual void updateConnectType(bool propagate);
    // 0 alone, 1 joined towards +x, 2 towards +y, 3 both: the picture's stage 5 + type. A type
    // outside 0..3 changes nothing.
    void setConnect(int type);
    int connectType = 0;
    // The stage the picture shows for a connection type.
    static constexpr int kFirstConnectStage = 5;

    // The bar's select-line button: the row through this wall along its longer run (y on a tie).
    void selectLine(engine::Ref* sender, unsigned event) override;
    void accept(engine::Ref* sender, unsigned event) override;
    void cancel(engine::Ref* sender, unsigned event) override;

    void addToCity() override;
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    void addShadow() override {}
    void effectSelect(bool showLabels) override;
    void setMoveState(int m) override;
    void finishUpgrade(bool sendRequest) override;
    // Gold (or elixir) and dark elixir go at once: a placed wall sends its upgrade (2008), a new
    // one from the shop its placement (2001); then the job is finished.
    void doUpgrade() override;
    // What a wall's job and a row's job share. The bar closes; the builder's id for the server,
    // 0 when the job takes none or no hut was free.
    static int startJob(MapObject& job);
    // The price goes at once (gold, or elixir when its button was pressed, and dark elixir), the
    // time items are cleared and the job finishes: walls take no time.
    static void payAndFinish(MapObject& job);
    void addInfo() override;
    void addInfoUpgrade() override;
    void setVisible(bool visible) override;
    void finishDeselect(engine::Node* arrows) override;

    // The picture at the wall's point on the wall layer, in its drawing order.
    void placePicture();

    DataWallStruct current;
    DataWallStruct next;
    DataWallStruct last;

    // Pictures drawn in front of lower ones on the wall layer.
    static constexpr int kWallLayerDepth = 10000;
    // The level-up flash over the picture.
    static constexpr const char* kLevelUpEffect = "construct_levelup";
    static constexpr int kLevelUpFrames = 7;
    static constexpr float kLevelUpRise = 40.f;
};
