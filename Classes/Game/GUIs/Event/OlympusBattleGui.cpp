/*
 * Holds the counts of three event spells and turns a button tag into a cast. Slots and tags both
 * run from 0 to 2.
 */
#include "Game/GUIs/Event/OlympusBattleGui.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"

namespace {
// The slot of "SPE_11".."SPE_13", -1 for any other code.
int slotOf(const std::string& code) {
    static const char* const codes[OlympusBattleGui::kSpells] = {"SPE_11", "SPE_12", "SPE_13"};
    for (int i = 0; i < OlympusBattleGui::kSpells; ++i)
        if (code == codes[i]) return i;
    return -1;
}
} // namespace

void OlympusBattleGui::resetGUI() {
    for (int& c : counts) c = 0;
}

void OlympusBattleGui::updateSpell(const std::string& code, int count) {
    // A code outside the three gives -1 and leaves the counts unchanged.
    const int slot = slotOf(code);
    if (slot >= 0) counts[slot] = count;
}

void OlympusBattleGui::useSpell(int tag) {
    if (tag < 0 || tag >= kSpells) return;
    // Tag 2 gives 2 + 11, so "SPE_13" is cast. The count is not lowered here; it changes through
    // updateSpell or resetGUI.
    BattleMgr::getInstance()->addSpellOlympus("SPE_" + std::to_string(tag + kFirstSpell), 1,
                                              BattleObject::SIDE_ATTACKER);
}

std::string OlympusBattleGui::getCountText(int slot) const {
    return slot >= 0 && slot < kSpells ? "x" + std::to_string(counts[slot]) : "";
}
