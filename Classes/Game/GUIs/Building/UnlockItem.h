#pragma once
// One small item of the information screen's row: a slot with a picture in it, and for some a
// count ("x3") and stars. Filled by exactly one of the four set operations.
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>

namespace engine {
class Sprite;
}
class LabelBM;

class UnlockItem : public engine::Node {
public:
    static constexpr const char* kSlotPicture = "upgrade_building_gui/slot.png";
    static constexpr const char* kHolySlotPicture = "slot_troop_battle.png";
    static constexpr const char* kStarPicture = "star_troop_battle.png";

    static UnlockItem* create();
    // The picture centred in the slot (scaled when asked); the count label when count > 0.
    void setInfo(const std::string& name, int count, bool scaled, float scale);
    // As setInfo, with the picture at a third of the slot's height (the town hall's buildings).
    void setInfoTH(const std::string& name, int count, bool scaled, float scale);
    // A troop's icon at 0.8; with a count of 1 or more its "x" label and that many stars.
    void setInfoWarrior(const std::string& name, int count, int stars);
    // A god's picture in the battle slot.
    void setInfoHoly(const std::string& name);

    engine::Sprite* getSlot() const { return slot; }
    const engine::Size& getSlotSize() const { return slotSize; }
    // The "x" label, or null without a count.
    LabelBM* getCountLabel() const { return countLabel; }
    int getStars() const { return stars; }
    std::string typeName() const override { return "UnlockItem"; }

protected:
    UnlockItem() = default;
    void makeSlot(const char* picture);
    void addCount(int count);
    void fill(const std::string& name, int count, bool scaled, float scale, float heightShare);

    engine::Sprite* slot = nullptr;
    engine::Size slotSize;
    LabelBM* countLabel = nullptr;
    int stars = 0;
};

// A picture from its file, else from the sprite frames; null when the pack has neither.
engine::Sprite* pictureOrFrame(const std::string& name);
