#pragma once
// The goat of the goat event, kept in the player's city until it is sent home. It takes no grid
// cells: it walks on the fine grid from one building to the next and eats beside it. Fed with goat
// food it grows from level 1 to 3; harvested, it goes and leaves its gifts.
#include "Game/Battle/BaseMoving.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/WalkerStop.h"

#include <optional>
#include <string>
#include <vector>

class GoatCity : public MapObject {
public:
    static constexpr const char* kType = "GOA";
    static constexpr int kMaxLevel = 3;
    static constexpr int kSpeed = 70;
    static constexpr int kPathMode = 2;
    static constexpr int kStartIdleTicks = 100;
    static constexpr int kRestTicks = 240;
    static constexpr int kStand = 0;
    static constexpr int kWalk = 1;
    static constexpr int kEat = 2;
    static constexpr int kAvatarDepth = 11000;
    static constexpr float kGiftDelaySeconds = 2.f;

    // A goat of that id, level and giver, with its picture, arrows and name on the fine map; null
    // when it cannot be made. One reference for the caller.
    static GoatCity* create(int id, int level, int giverId, const std::string& giverName);
    ~GoatCity() override;
    std::string typeName() const override { return "GoatCity"; }

    // Its picture, arrows and name label, at a cell beside its building.
    void create(int goatId);
    void infoBuilding(engine::Ref* sender, unsigned event) override;
    void loadAvatar() override;
    void loop() override;
    void destroy() override;
    void effectDeselect() override;
    // A goat never marks grid cells: only its move ends.
    void addToMapLogic() override;

    virtual void setAction(int action, int direction);
    // Walks to a cell beside another building; stays where it is when the city has none.
    virtual void autoRunAway();
    virtual engine::Vec2 randomCell() { return stop.randomCell(); }
    // The send button: asks the server for the harvest.
    virtual void harvestGoat(engine::Ref* sender, unsigned event);
    // The feed button: feeds with the food held, or offers the missing food for G.
    virtual void feedGoat(engine::Ref* sender, unsigned event);

    // A random building of the city; none when there is none.
    std::optional<StopBuilding> getRandomHouse() const;
    // The building becomes home; mode 1 walks there at once.
    void updateCellBuilding(const StopBuilding& building, int mode);
    // Stands beside a random building; nothing when the city has none.
    void randomHouseStart();
    // The missing food was offered and accepted: paid in G, then fed.
    void doAcceptBuyFood();
    // One level more: the food taken, the picture of the new level.
    void upgradeGoat();
    // The picture of that level (1 to 3), keeping the action and the facing; selected again when
    // it was, and the goat list refreshed.
    void setGoatLevel(int newLevel);
    // The eight gifts of the goat's level.
    std::vector<DataInventoryItem> getListGift() const;
    // Stands on that fine-grid point and, two seconds later, shows the gifts.
    void setStartPoint(const engine::Vec2& cell, const std::vector<DataInventoryItem>& gifts);

    // The picture drawn for the goat and its shadow; null without them.
    engine::Node* getPicture() const;
    engine::Node* getShadowPicture() const;
    int getCurrentAction() const { return currentAction; }
    int getFacing() const { return facing; }

    // The name label's colour.
    static const engine::Color3B kNameColour;

    int giverId = 0;
    std::string giverName;
    BaseMoving mover;
    WalkerStop stop;
    int speed = kSpeed;
    int foodPrice = 0;
    int missingFood = 0;
    int idleTicks = kStartIdleTicks;

private:
    // The picture, arrows and label follow the mover.
    void follow();
    int currentAction = kStand;
    int facing = BaseMoving::kStartDirection;
};
