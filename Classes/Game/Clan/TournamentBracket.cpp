/*
 * Maps the tournament's flat bracket list onto the slots of one group's view and works out what a
 * press on a slot may offer. A view is either one of the eight groups or the final group, and
 * index arithmetic converts between a slot's local place and its global index in the manager's
 * clanList. slotsOf fills the slots through that conversion, and toolsFor takes a global index
 * back to the manager's betting and viewing rules. Nothing here keeps state or changes the
 * manager.
 */
#include "Game/Clan/TournamentBracket.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Clan/TopClanMgr.h"

#include <algorithm>

namespace tournament_bracket {

namespace {

constexpr const char* kLetters = "ABCDEFGH";
constexpr int kSemiFinalRound = 4;
constexpr int kQuarterFinalRound = 3;

int size(const TopClanMgr& mgr) { return static_cast<int>(mgr.clanList.size()); }

// The caller must have checked that global lies inside clanList. Clearing placeholder lets a real
// entry replace a label set earlier on the same slot.
void draw(const TopClanMgr& mgr, Slot& slot, int global, int ownClanId) {
    const TopWorldClan& clan = mgr.clanList[static_cast<size_t>(global)];
    slot.shown = true;
    slot.placeholder = false;
    slot.global = global;
    slot.name = TopClanMgr::solveClanName(clan.name);
    slot.avatar = clan.avatar;
    slot.grey = !mgr.isInPlayingRound(global);
    slot.betResource = clan.myBetResource;
    slot.ownClan = clan.clanId == ownClanId;
}

} // namespace

// Local places run round after round: 0-7 are round 0, 8-11 round 1, 12-13 round 2 and 14 round 3.
// Anything higher also gives round 3.
int roundOfLocal(int local) {
    for (int r = 0; r < TopClanMgr::FINAL_ROUND; ++r)
        if (local < TopClanMgr::NUM_CLAN_IN_ROUND_LOCAL[r + 1]) return r;
    return TopClanMgr::FINAL_ROUND - 1;
}

int globalToLocal(const TopClanMgr& mgr, int global, int group, int round) {
    // The final group's entries lie in one unbroken run, so a single offset serves and round is
    // not used.
    if (group == TopClanMgr::NUM_GROUP) return global - kFinalGroupFirst;
    return global + TopClanMgr::NUM_CLAN_IN_ROUND_LOCAL[round] - mgr.NUM_CLAN_IN_ROUND_GLOBAL[round] -
           group * TopClanMgr::NUM_ROUND_SIZE[round];
}

// Inverse of globalToLocal for the same group and round. With 64 clans, local 9 of group 2 in
// round 1 is 9 - 8 + 64 + 2 * 4 = 73.
int localToGlobal(const TopClanMgr& mgr, int local, int group, int round) {
    if (group == TopClanMgr::NUM_GROUP) return local + kFinalGroupFirst;
    return local - TopClanMgr::NUM_CLAN_IN_ROUND_LOCAL[round] + mgr.NUM_CLAN_IN_ROUND_GLOBAL[round] +
           group * TopClanMgr::NUM_ROUND_SIZE[round];
}

int localToGlobal(const TopClanMgr& mgr, int local, int group) {
    // A short bracket has one view, so group is ignored.
    if (mgr.is32Clan()) return local + kShift32;
    return localToGlobal(mgr, local, group, roundOfLocal(local));
}

std::vector<Slot> slotsOf(const TopClanMgr& mgr, int group, int ownClanId) {
    std::vector<Slot> slots(kSlots);
    Slot& winner = slots[kWinnerSlot];
    winner.shown = true;
    winner.placeholder = true;
    winner.name = "???";
    const int n = size(mgr);
    if (n == 0) return slots;
    const bool final = group == TopClanMgr::NUM_GROUP;
    if (n < TopClanMgr::NUM_CLAN) {
        // A 32-clan tournament has the final group only.
        if (!final) return slots;
        for (int local = 0; local < kSlots; ++local)
            if (local + kShift32 < n) draw(mgr, slots[local], local + kShift32, ownClanId);
        return slots;
    }
    // Until all eight group winners are in the list, their places carry group labels; the loop
    // below then draws over those already known.
    if (final && n < kFinalGroupFirst + 8)
        for (int local = 0; local < 8; ++local) {
            Slot& s = slots[local];
            s.shown = true;
            s.placeholder = true;
            s.global = local + kFinalGroupFirst;
            s.name = localizedText("L_GROUP") + " " + kLetters[local];
        }
    for (int local = 0; local < kSlots; ++local) {
        const int global = localToGlobal(mgr, local, group, roundOfLocal(local));
        if (global >= 0 && global < n) draw(mgr, slots[local], global, ownClanId);
    }
    return slots;
}

std::string titleOf(const TopClanMgr& mgr, int group) {
    if (group >= 0 && group < TopClanMgr::NUM_GROUP) return localizedText("L_GROUP") + " " + kLetters[group];
    if (mgr.round == kQuarterFinalRound) return localizedText("L_QUATERFINAL");
    if (mgr.round == kSemiFinalRound) return localizedText("L_SEMIFINAL");
    return localizedText("L_FINAL");
}

int groupAtBuild(long long now) {
    const TournamentCalendar c = TournamentCalendar::fromEventConfig();
    return now < c.ready[kSemiFinalRound] ? 0 : TopClanMgr::NUM_GROUP;
}

// Shares its threshold with atRelease, so a hold of exactly kHoldSeconds counts as info and its
// release does nothing.
Press whileHeld(double heldSeconds) { return heldSeconds >= kHoldSeconds ? Press::kInfo : Press::kNothing; }

Press atRelease(double heldSeconds) { return heldSeconds < kHoldSeconds ? Press::kTool : Press::kNothing; }

Tools toolsFor(const TopClanMgr& mgr, int index, long long now) {
    Tools t;
    // An index outside the bracket gets the default Tools.
    if (index < 0 || index >= size(mgr)) return t;
    const int r = mgr.convertFromGlobal2Round(index);
    const int clan = mgr.clanList[static_cast<size_t>(index)].clanId;
    t.betBattle = mgr.canBetBattle(r, clan, now);
    t.betWinner = mgr.canBetChampion(r, now);
    t.viewBattle = mgr.canViewBattle(r, clan, now);
    return t;
}

} // namespace tournament_bracket
