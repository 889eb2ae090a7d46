#pragma once
// A defensive building in the city. Here it only shows itself: the idle turn, its range while
// selected, its information, and the player's mode and direction changes. Its fighting is the
// battle building's.
#include "Game/Data/DataDefenseStruct.h"
#include "Game/MapObject/MapObject.h"

class DefenseObject : public MapObject {
public:
    std::string typeName() const override { return "DefenseObject"; }

    void changeMode(engine::Ref* sender, unsigned event) override;
    void changeDirection(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void loadAvatar() override;
    void loop() override;
    void addShadow() override;
    void effectSelect(bool showLabels) override;
    void effectDeselect() override;
    void addInfo() override;
    void addInfoUpgrade() override;
    void setTooltipNamePos(int offset) override;
    void addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                        float opacity = 255.f, bool flag = false) override;

    // The idle turn on every object loop; the directional and the heavy kinds never turn.
    virtual void showIdle();
    // Becomes the other type code of its pair and is rebuilt on the map (the layout editor
    // passes `withBackground` for its war-theme tile).
    virtual void setMode(const std::string& newType, bool withBackground);
    // The layout editor's facing of a directional defence; other kinds ignore it.
    virtual void setDirect(int dir);
    virtual void showAttackRange();

    // The other type code of a mode pair; the same code for kinds without modes.
    static std::string otherModeOf(const std::string& code);
    // The stage the idle turn goes to from stage `stage`.
    static int nextIdleStage(int stage);
    // The next facing of a turn: 8 is followed by 1.
    static int nextDirection(int dir);
    // The shadow picture's offset (x, y) in points for that type and level; false when the kind
    // draws the plain shadow of every building.
    static bool shadowOffsetOf(const std::string& code, int level, int& x, int& y);
    // The kind draws its own shadow picture, offset by its table.
    static bool drawsOwnShadow(const std::string& code);

    static constexpr int kIdleTicks = 600;
    static constexpr int kIdleSpread = 120; // the countdown restarts within +-this
    static constexpr int kDirections = 8;
    static constexpr int kModeLabelRaise = 30;
    static constexpr double kFrameRate = 2;

    DataDefenseStruct current;
    DataDefenseStruct next;
    DataDefenseStruct most;
    int idleCountdown = 0; // object loops to the next idle turn
    int mode = 0;          // defence mode from the city reply (not for "DEF_11")

    // Offsets (x, y) in points between a defence's picture and its shadow picture, by the
    // shadow number - 1 of the type and level.
    static constexpr int P_CANON[12][2] = {{61, 45},  {57, 51},  {65, 68},  {66, 69}, {80, 78},  {81, 66},
                                           {101, 79}, {102, 80}, {100, 81}, {96, 74}, {102, 73}, {102, 73}};
    static constexpr int P_ACHER_TOWER[5][2] = {{68, 43}, {68, 43}, {68, 43}, {68, 43}, {68, 43}};
    static constexpr int P_WIZARD_TOWER[4][2] = {{82, 43}, {78, 105}, {78, 105}, {78, 115}};
    static constexpr int P_INFERNO_TOWER[3][2] = {{63, 29}, {47, 27}, {58, 31}};
    static constexpr int P_INFERNO_TOWER_MULTI[3][2] = {{63, 37}, {61, 37}, {51, 36}};

protected:
    void restartIdleCountdown();
};
