#pragma once
// The rose of the rose event: planted from a seed item, it grows for its grow time, may then be
// harvested once for gold, elixir or dark elixir (and maybe a chest), and dies into remains (an
// obstacle) when its life time passes without a harvest.
#include "Game/Data/DataRose.h"
#include "Game/MapObject/MapObject.h"

#include <string>

namespace engine {
class Sprite;
}

class Rose : public MapObject {
public:
    // What a rose is at: new, planted and growing, grown (harvestable), marked to die; -1 only
    // while the life time's bar is set up.
    static constexpr int kStageNew = 0;
    static constexpr int kStagePlanted = 1;
    static constexpr int kStageGrown = 2;
    static constexpr int kStageDying = 3;
    static constexpr int kStageSettingUp = -1;

    // Seeds: type numbers 1 to 3 grow from item 6, higher ones from item 20.
    static constexpr int kSeedItem = 6;
    static constexpr int kBetterSeedItem = 20;
    static constexpr int kLastPlainSeedRose = 3;
    // Holy water (item 10): three finish the growing at once.
    static constexpr int kHolyWaterItem = 10;
    static constexpr int kHolyWaterNeeded = 3;
    // The chest a harvest may bring: item 21 at level 1, shown with a count of 2.
    static constexpr int kChestItem = 21;
    static constexpr int kChestShownCount = 2;
    static constexpr int kIconDepth = 30000;
    static constexpr int kBarOverIconDepth = 29999;
    static constexpr int kParticlesPerUnit = 5;

    Rose();
    ~Rose() override;
    std::string typeName() const override { return "Rose"; }

    // The type code, from the city description or the server's later choice.
    virtual void setType(const std::string& roseType);
    // "RES_1", "RES_2" or "RES_3" (gold, elixir, dark elixir) by the type number modulo 3.
    static std::string resourceKindOf(const std::string& roseType);
    // 6 for type numbers 1 to 3, 20 above.
    static int seedItemOf(const std::string& roseType);
    // The code the planting is sent with: "SEE_1", or "SEE_2" above type number 2.
    static std::string seedCodeOf(const std::string& roseType);
    const std::string& getResourceKind() const { return resourceKind; }
    int getSeedItemType() const { return seedItemType; }
    int getStage() const { return stage; }
    const DataRose& getRecord() const { return record; }

    // The harvest: the amount (dark elixir cut to its room) is booked, the request sent, the
    // rose takes no more touches.
    virtual void collectRose();
    // The server's answer to the harvest: the rose leaves the city (a chest flies out when true).
    virtual void finishHavrest(bool chest);
    virtual void createFlyChest();
    // Whether a tap at that map point hits the shown collect icon of a rose that takes touches.
    virtual bool checkTouchIcon(const engine::Vec2& mapPoint) const;
    // The holy-water button: three items finish the growing at once.
    virtual void useHolyWater(engine::Ref* sender, unsigned event);
    // The rose dies: its remains, an obstacle, take its place.
    virtual void setToDeath();
    engine::Sprite* getCollectIcon() const { return collectIcon; }

    // ---- MapObject
    void quickFinish(engine::Ref* sender, unsigned event) override;
    void accept(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void loadAvatar() override;
    void addToCity() override;
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    void setSelected(bool selected) override;
    void loop() override;
    void destroy() override;
    void addShadow() override {}
    void effectSelect(bool showLabels) override;
    void finishUpgrade(bool sendRequest) override;
    void setUpgrade() override;
    void doUpgrade() override;
    void addInfo() override;
    void addInfoUpgrade() override {}
    void setUpgradeBarPos() override;

    int roseValue = 0; // the city description's value of the rose

protected:
    void setCollectIconPos();
    void showCollectIcon(bool shown);
    // An unplanted rose ends the series of seeds being placed.
    void endSeedSeries();
    // Leaves the grids, the map and the player state.
    void leaveCity();

    engine::Sprite* collectIcon = nullptr; // one reference; on the map's effect layer
    DataRose record;
    std::string resourceKind = "RES_1";
    int stage = kStageNew;
    int seedItemType = kSeedItem;
};
