#pragma once
// One item of the queue strip of the troop and spell pages: the troop's (or spell's) picture on
// its slot, its count at the top left and the cancel mark at the top right. The item forwards
// its button's events.
#include "Game/Data/DataSpell.h"
#include "Game/Data/TroopStruct.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <string>

class LabelBM;
namespace fr {
class Button;
}
namespace CustomExt {
class UIWidget;
}

class TrainningTroopObj : public engine::Sprite {
public:
    static constexpr const char* kSlotFrame = "train_troop_gui/small_icon/slot.png";
    static constexpr const char* kTroopIconFolder = "train_troop_gui/small_icon/";
    static constexpr const char* kSpellIconFolder = "spell/spell_icon_small/";
    static constexpr const char* kCancelMark = "train_troop_gui/cancel.png";

    static TrainningTroopObj* create(const TroopStruct& troop);
    static TrainningTroopObj* create(const DataSpell& spell);
    std::string typeName() const override { return "TrainningTroopObj"; }

    // The count label reads "x" and n.
    void setNum(int n);
    // Places the item in the page's queue strip: the first where the training bar stands, the later
    // ones from the strip's right end leftwards, `border` apart.
    void placeInStrip(CustomExt::UIWidget* root, CustomExt::UIWidget* queue, int position, float border);
    void addTargetWithActionForControlEvents(engine::Ref* target, engine::SEL_ControlHandler action, unsigned events);

    fr::Button* getButton() const { return button; }
    LabelBM* getLabel() const { return label; }
    const TroopStruct& getTroop() const { return troop; }
    const DataSpell& getSpell() const { return spell; }
    // The troop's or the spell's type code.
    const std::string& getType() const { return spell.type.empty() ? troop.type : spell.type; }

protected:
    bool build(fr::Button* made, const std::string& picture, int count);

    fr::Button* button = nullptr;
    TroopStruct troop;
    DataSpell spell;
    LabelBM* label = nullptr;
};
