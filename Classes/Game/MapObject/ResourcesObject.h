#pragma once
// A gold mine, elixir collector or dark-elixir drill: it produces on the synchronised clock from
// its production start, shows a collect icon once there is enough to take, and books a
// collection here at once (the server's answer then sets the player's total).
#include "Game/Data/ResourcesStruct.h"
#include "Game/Data/StoredResources.h"
#include "Game/Effects/EffectHarvestResources.h"
#include "Game/MapObject/MapObject.h"

#include <string>

namespace engine {
class Sprite;
}

class ResourcesObject : public MapObject {
public:
    // What differs between the three producers.
    struct Kind {
        const StoredResource* stored; // its code, money key, storages and icon word
        const char* buttonFrame;      // the object dialog's collect button
        const char* sound;
        const char* analyticsItem; // null: not reported
        int effectKind;            // burst and floating text
    };
    static const Kind* kindOf(const std::string& code);

    // Nothing produced during the first seconds after a collection.
    static constexpr long long kGraceSeconds = 5;
    static constexpr double kSecondsPerHour = 3600.0;
    // The icon shows once more than this share of the capacity (1/100) is stored.
    static constexpr int kIconShareDivisor = 100;
    // A tap on a full producer keeps its icon away this long.
    static constexpr int kFullIconPauseSeconds = 10;
    static constexpr int kParticlesPerUnit = 5;
    static constexpr int kIconDepth = 30000;
    static constexpr int kIconLift = 6; // times BORDER_SIZE
    static constexpr float kPictureOverIcon = 7.f;
    static constexpr int kBuildingAnimationFrames = 10;
    static constexpr int kButtonOpacityOn = 255;
    static constexpr int kButtonOpacityOff = 153;

    ResourcesObject();
    ~ResourcesObject() override;
    std::string typeName() const override { return "ResourcesObject"; }

    void collect(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void loadAvatar() override;
    void addToCity() override;
    using MapObject::setPosition;
    void setPosition(int x, int y) override;
    void loop() override;
    void destroy() override;
    bool isInside(const engine::Vec2& cell) const override;
    void finishUpgrade(bool sendRequest) override;
    void acceptCallBack() override;
    void addInfo() override;
    void addInfoUpgrade() override;

    // The city map's tap on the producer: collects when the icon shows; true when it did.
    virtual bool collectByTouch();
    // The server's answer to a collection: the production start and the player's total.
    virtual void collected(int total, long long time);
    // The player's stock of this resource fills its storages.
    virtual bool checkFull() const;
    // The full-storage badge on the icon, switched for every producer of a type at once.
    virtual void showIconHarvest(bool full);

    void showCollectIcon(bool visible);
    void setCollectIconPos();
    // Books a collection of `amount` here: the production start, the money (within the
    // capacity), the sound, the burst and the floating number.
    void collectedEffect(int amount, long long time);
    // The production step of the loop.
    void produce();
    // Units produced since the production start at `now` (before clipping to the capacity).
    double producedAt(long long now) const;

    const Kind* kind() const { return kindOf(type); }
    bool isCollectIconVisible() const { return iconVisible; }
    int getStoredAmount() const { return storedAmount; }
    engine::Sprite* getCollectIcon() const { return collectIcon; }
    engine::Sprite* getFullBadge() const { return fullBadge; }
    const EffectHarvestResources& getLastBurst() const { return lastBurst; }

    ResourcesStruct current;
    ResourcesStruct next;
    ResourcesStruct maxRecord;
    int storedAmount = 0;
    int iconHiddenUntil = -1;
    bool fullIconShown = false;

private:
    engine::Sprite* collectIcon = nullptr; // one reference; on the map's effect layer
    engine::Sprite* fullBadge = nullptr;   // one reference; a child of the icon
    bool iconVisible = false;
    EffectHarvestResources lastBurst;
};
