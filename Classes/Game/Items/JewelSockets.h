#pragma once
// The rules of a decoration's jewel sockets and of the jewel merge, below the windows that show
// them: which socket takes a jewel, what opening, inserting and upgrading cost and send, and
// the merge's numbers. The windows (InsertJewels, UpgradeJewels) only draw what these decide.
#include "Game/MapObject/DecorationObject.h"

#include <array>

struct DataInventoryItem;

namespace jewel_sockets {

constexpr int kSockets = DecorationObject::kJewelSlots;
constexpr int kMaxJewelLevel = 9;
// No jewel pending in an open socket.
constexpr int kNoPending = DecorationObject::kSlotEmpty;

// The jewel stack ids chosen for each socket in the open window; kNoPending for none.
using Pending = std::array<int, kSockets>;
Pending nonePending();

// What socket i shows: the decoration's state, or the pending choice of an open empty socket.
int shownStatus(const DecorationObject& decoration, const Pending& pending, int i);
// The first socket below the decoration's level that is open, empty and has nothing pending;
// -1 when none.
int socketForJewel(const DecorationObject& decoration, const Pending& pending);
// Sockets open already (neither locked state); the next opening is socket count + 1.
int openedSockets(const DecorationObject& decoration, const Pending& pending);
// Jewels pending of that level.
int pendingOfLevel(const Pending& pending, int level);
// The chance of the next opening: the configured chance plus the bonus of failed ones.
int openChance(const DecorationObject& decoration, const DataDecorationSlotStruct& next);

// The buff with the pending jewels' buffs.
float buffWithPending(const DecorationObject& decoration, const Pending& pending);

enum class Outcome { Done, NeedKeys, NeedJewels, MaxLevel, NoSocket, Nothing };

// Opens the next socket: takes the keys, raises the bonus of a failure and asks the server (2020).
Outcome requestOpen(DecorationObject& decoration, const Pending& pending);
// The server's answer to an opening (2020) of the decoration with that id.
void onSocketOpened(int decorationId, bool opened);
// Sets the pending jewels (2021 in socket order, only sockets below the decoration's level), one
// jewel of each stack spent; the buff follows while the decoration is active.
Outcome insertPending(DecorationObject& decoration, const Pending& pending);
// Whether the jewel of socket i may be raised: two loose jewels of its level, below level 9.
Outcome canUpgradeSocket(const DecorationObject& decoration, int socket);
// Raises the jewel of socket i a level (2023), spending two loose jewels of its level.
Outcome upgradeSocket(DecorationObject& decoration, int socket);

// ---- the merge --------------------------------------------------------------------------------
// As many as the held jewels make: held / requireUp, at least 1.
int mergeMaximum(int held, int requireUp);
// Jewels the merge of n uses: n x requireUp, at most what is held.
int mergeCost(int n, int held, int requireUp);
// "+": one more, back to the maximum when the held jewels do not make that many.
int mergePlus(int n, int held, int requireUp);
int mergeMinus(int n);
// Merges n jewels of the stack into n of the next level (2022), the jewels spent at once.
Outcome merge(DataInventoryItem& stack, int n);

} // namespace jewel_sockets
