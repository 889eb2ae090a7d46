#pragma once
// The hidden tesla ("DEF_8"): invisible until its first shot, then a red bolt from its tip to the
// target, redrawn a few times while the shot is on. The damage rides an unseen projectile.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class Lightning;

class HiddenTesla : public BuildingDefenses {
public:
    // The bolt is redrawn this many ticks apart after the shot delay and goes after the last.
    static constexpr int kReplayStep = 2;
    static constexpr int kBoltTicks = 10;
    // The reveal: animation and frame set, played once; the spark at the tip.
    static constexpr int kRevealAction = 1;
    static constexpr int kRevealFrameSet = 5;
    static constexpr int kSparkFrames = 6;
    // The tip stands this far above the plate (points, times the map scale).
    static constexpr double kMuzzleRaise = 130;

    HiddenTesla();
    ~HiddenTesla() override;
    std::string typeName() const override { return "HiddenTesla"; }

    // The common one; a tesla that is not upgrading then hides.
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    // The common shot; the first one reveals the tesla.
    void beginAttackTarget() override;
    void destroy() override;
    // Plate, figure, attached effects and the bolt.
    void show(bool visible) override;
    // The bolt at the shot delay; the shot stays pending for the redraws.
    void showBullet() override;
    engine::Vec2 getSourcePoint() const override;

    void genLightning(const engine::Vec2& from, const engine::Vec2& to);
    void replayLightning();
    void destroyLightning();

    // Whether the tesla shows (also without a figure).
    bool isShown() const { return shown; }
    Lightning* getLightning() const { return lightning; }

private:
    Lightning* lightning = nullptr; // one reference, or none
    engine::Vec2 boltFrom, boltTo;
    bool shown = true;
};
