#pragma once
// A burst of particles of one kind from one map point (collecting, clearing an obstacle, a hit).
class EffectHarvestResources {
public:
    // A burst never throws more particles than this.
    static constexpr int kMaxCount = 6;

    // Stores the values, the count kept within 0 .. kMaxCount, and launches the burst.
    void create(int type, int count, int x, int y);
    // Launches `count` particles of `type` from (x, y) on the map layer.
    void createEffect();

    int getCount() const { return count; }
    int getType() const { return type; }

private:
    int count = 0;
    int type = 0;
    int x = 0;
    int y = 0;
};
