#pragma once
// A storage or a resource producer in a battle: the loot it holds is taken as damage is dealt to
// it, in shares that follow its hit points.
#include "Game/BattleObjects/BuildingObject.h"

#include <string>

class BuildingResource : public BuildingObject {
public:
    // Effect kinds of the rising loot pieces.
    static constexpr int kGoldEffect = 22;
    static constexpr int kElixirEffect = 21;
    static constexpr int kDarkElixirEffect = 21;
    // Loot per piece shown, and the most pieces one hit shows.
    static constexpr int kGoldPerPiece = 15;
    static constexpr int kDarkElixirPerPiece = 2;
    static constexpr int kMostPieces = 40;
    // The storage frame sets by fill stage.
    static constexpr int kFirstFillFrameSet = 5;

    std::string typeName() const override { return "BuildingResource"; }
    // The loot it starts with, and the picture of how full it is.
    void setInfo(const std::string& code, int level) override;
    // The loot rule (before the damage itself, which is dealt with impact sparks).
    void onDealDamage(BattleObject* dealer, int damage, int hitKind) override;
    // Whatever loot is left is credited before the building death: a hit sized with buffs the
    // loot rule leaves out may destroy it.
    void death() override;

    // 0..3 for a fill percentage: up to 19, 45, 75, above.
    static int fillStage(long long fill);
    // A storage's fill: ((gold + elixir) x 5 + dark elixir x 20) x 100 / capacity; a producer's:
    // 2 x the larger of gold and elixir x 100 / capacity. No capacity: empty when it holds
    // nothing, full otherwise.
    static long long storageFill(int gold, int elixir, int darkElixir, int capacity);
    static long long producerFill(int gold, int elixir, int capacity);
    static std::string producerFillPicture(const std::string& code, int level, int stage);

    int initialGold = 0;
    int initialElixir = 0;
    int initialDarkElixir = 0;
    int capacity = 0;        // from the storage or producer record
    int fillFrameSet = 0;    // a storage's, 0 for others
    std::string fillPicture; // a producer's, empty for others

protected:
    // The rising pieces of credited loot; display only.
    virtual void showLoot(int effectKind, int pieces, const engine::Vec2& offset);
    void creditRest();
};
