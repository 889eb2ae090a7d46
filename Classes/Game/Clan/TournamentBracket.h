#pragma once
// What the tournament window's bracket view shows in each of its 15 slots, how a press on a slot
// is read, and which tools the pop-up of a slot offers: all from the manager's bracket and bets,
// so the screens only draw it.
#include <string>
#include <vector>

class TopClanMgr;

namespace tournament_bracket {

constexpr int kSlots = 15;
constexpr int kWinnerSlot = 14;
constexpr int kSlotsBeforeWinner = kWinnerSlot;
// The final group's first slot is the first quarter-final's bracket index.
constexpr int kFinalGroupFirst = 112;
// A 32-clan tournament's slots are read this far into the bracket.
constexpr int kShift32 = 48;
// A press held this long shows the info pop-up; a shorter one is a tap.
constexpr double kHoldSeconds = 0.25;

// The round (0-3) of a slot of the group view.
int roundOfLocal(int local);
int globalToLocal(const TopClanMgr& mgr, int global, int group, int round);
int localToGlobal(const TopClanMgr& mgr, int local, int group, int round);
// The bracket index of a slot of that view (the final group, a group, a 32-clan tournament).
int localToGlobal(const TopClanMgr& mgr, int local, int group);

struct Slot {
    bool shown = false;
    bool placeholder = false; // a quarter-final place not decided yet: the group's letter
    int global = -1;
    std::string name;
    int avatar = 0;
    bool grey = false;
    int betResource = 0;
    bool ownClan = false;
};

// The view's 15 slots for group g (0-7) or the final group (8); the winner slot always shows
// "???" until a champion is drawn in it.
std::vector<Slot> slotsOf(const TopClanMgr& mgr, int group, int ownClanId);
// The title key of the view, and its letter for a group.
std::string titleOf(const TopClanMgr& mgr, int group);
// The group the window is built on: group A before the semi-final's preparation, else the final.
int groupAtBuild(long long now);

enum class Press { kNothing, kTool, kInfo };
// While held: kInfo once the press reaches kHoldSeconds, else kNothing.
Press whileHeld(double heldSeconds);
// At the release inside: kTool for a short tap, else kNothing (the info pop-up was shown).
Press atRelease(double heldSeconds);

struct Tools {
    bool viewClan = true;
    bool viewBattle = false;
    bool betBattle = false;
    bool betWinner = false;
    bool operator==(const Tools& o) const {
        return viewClan == o.viewClan && viewBattle == o.viewBattle && betBattle == o.betBattle &&
               betWinner == o.betWinner;
    }
};
// The tool pop-up's buttons for bracket index `index` at `now`.
Tools toolsFor(const TopClanMgr& mgr, int index, long long now);

} // namespace tournament_bracket
