#pragma once
// The event's battle panel over the head-up display: the three event spells ("SPE_11" to
// "SPE_13") with the counts the army holds; a tap casts one at the map centre.
#include "engine/nodes/Layer.h"

#include <string>

class OlympusBattleGui : public engine::Layer {
public:
    static OlympusBattleGui* create() { return engine::create<OlympusBattleGui>(); }
    std::string typeName() const override { return "OlympusBattleGui"; }

    static constexpr int kSpells = 3;
    static constexpr int kFirstSpell = 11;

    // Every count back to 0.
    virtual void resetGUI();
    // "x" and the count in the label of the spell (code number − 11); other codes are ignored.
    virtual void updateSpell(const std::string& code, int count);
    // The spell button of tag 0 to 2: "SPE_" + (tag + 11) is cast at level 1 for the attacker.
    virtual void useSpell(int tag);

    // The count shown for the spell of that slot (0 to 2), -1 outside.
    int getCount(int slot) const { return slot >= 0 && slot < kSpells ? counts[slot] : -1; }
    // What the slot's label shows ("x3").
    std::string getCountText(int slot) const;

protected:
    int counts[kSpells] = {0, 0, 0};
};
