/*
 * Decides what may be done with a decoration's jewels, applies it to the local data and tells the
 * server. The query functions take the decoration together with the window's pending choices and
 * change nothing. requestOpen, insertPending, upgradeSocket and merge check first, then adjust the
 * held counts and send their message without waiting for an answer. An opening is finished later
 * by onSocketOpened, which makes the socket usable. Sockets count from 0 here and from 1 in the
 * messages.
 */
#include "Game/Items/JewelSockets.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/ItemsView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace jewel_sockets {

namespace {

GameDataMgr* data() { return GameDataMgr::getInstance(); }

bool validSocket(int i) { return i >= 0 && i < kSockets; }

// The decoration's part of the player's buff is taken out around a change and put back after.
template <class Change> void withBuffOut(DecorationObject& decoration, Change change) {
    // The activity is read once so that the removal and the return always pair up. The buff value
    // is read again after the change: with 5 before and 8 after, the player's buff moves by -5 + 8
    // = 3. Changing the jewels before the first update would subtract the new value instead of the
    // one that was added.
    const bool active = decoration.isActive();
    if (active) data()->updateBuff(decoration.config.typeBuff, -decoration.getBuffValue());
    change();
    if (active) data()->updateBuff(decoration.config.typeBuff, decoration.getBuffValue());
}

int heldOfLevel(int level) {
    const DataInventoryItem* stack = data()->getDataItem(DataInventoryItem::kJewel, level);
    return stack ? stack->count : 0;
}

} // namespace

Pending nonePending() {
    Pending p;
    p.fill(kNoPending);
    return p;
}

int shownStatus(const DecorationObject& decoration, const Pending& pending, int i) {
    if (!validSocket(i)) return DecorationObject::kSlotLocked;
    const int state = decoration.jewelSlots[i];
    // The pending choice counts only where the decoration's own state is empty; on a locked or
    // filled socket a leftover choice is ignored.
    return state == DecorationObject::kSlotEmpty ? pending[i] : state;
}

int socketForJewel(const DecorationObject& decoration, const Pending& pending) {
    // The level limits the usable sockets: at level 2 only indexes 0 and 1 are looked at, and
    // levels above kSockets add none.
    const int last = std::min(decoration.level, kSockets);
    for (int i = 0; i < last; ++i)
        if (shownStatus(decoration, pending, i) == kNoPending) return i;
    return -1;
}

int openedSockets(const DecorationObject& decoration, const Pending& pending) {
    int k = 0;
    for (int i = 0; i < kSockets; ++i) {
        const int s = shownStatus(decoration, pending, i);
        // The comparison adds 1 or 0. kSlotOpen counts as not opened yet: it is the state
        // onSocketOpened looks for and turns into kSlotEmpty.
        k += s != DecorationObject::kSlotLocked && s != DecorationObject::kSlotOpen;
    }
    return k;
}

int pendingOfLevel(const Pending& pending, int level) {
    int n = 0;
    for (int id : pending) {
        if (id == kNoPending) continue;
        // Pending holds stack ids, not levels, so each is looked up; an id without a stack is
        // skipped, and one id chosen for two sockets counts twice.
        const DataInventoryItem* stack = data()->getDataItemById(id);
        n += stack && stack->type == DataInventoryItem::kJewel && stack->level == level;
    }
    return n;
}

int openChance(const DecorationObject& decoration, const DataDecorationSlotStruct& next) {
    return next.percentOpenSlot + decoration.openSlotBonus;
}

float buffWithPending(const DecorationObject& decoration, const Pending& pending) {
    float buff = decoration.getBuffValue();
    // Adds the configured buff of each pending stack's level to the present one: 10 with two
    // pending jewels of 1.5 each shows 13. Nothing is stored.
    for (int id : pending)
        if (const DataInventoryItem* stack = id == kNoPending ? nullptr : data()->getDataItemById(id))
            buff += JsonMgr::getInstance()->configUpgradeJewel(stack->level).buff;
    return buff;
}

// Done means that the request was sent, not that the socket is open. With two sockets open, the
// price, the bonus and the message are all those of socket 3.
Outcome requestOpen(DecorationObject& decoration, const Pending& pending) {
    const int k = openedSockets(decoration, pending);
    if (k >= kSockets) return Outcome::Nothing;
    const DataDecorationSlotStruct next = JsonMgr::getInstance()->configUpgradeDEC(k + 1);
    if (data()->getNumOfItem(DataInventoryItem::kSocketKey) < next.requirePrick) return Outcome::NeedKeys;
    // The bonus is raised before the answer is known, so a failure needs no further change; a
    // success clears it in onSocketOpened.
    decoration.openSlotBonus += next.addPercentIfOpenFail;
    data()->addNumOfItem(DataInventoryItem::kSocketKey, -next.requirePrick);
    ServerCommunication::getInstance()->sendOpenSlotDEC(decoration.id, k + 1);
    return Outcome::Done;
}

void onSocketOpened(int decorationId, bool opened) {
    if (!opened) {
        // The keys stay spent and the bonus raised for the next try.
        reply_reading::floatNotice("NOTIFY_OPEN_SLOT_FAIL");
        return;
    }
    // The answer carries only an id. The cast yields null for a building of another kind as well
    // as for a null pointer, and both end in the log line.
    auto* decoration = dynamic_cast<DecorationObject*>(data()->getBuilding(decorationId));
    if (!decoration) {
        engine::log("socket opened on %d, which is no decoration of the city", decorationId);
        return;
    }
    decoration->openSlotBonus = 0;
    for (int i = 0; i < kSockets; ++i)
        if (decoration->jewelSlots[i] == DecorationObject::kSlotOpen) {
            decoration->jewelSlots[i] = DecorationObject::kSlotEmpty;
            ItemsView::get().socketOpened(*decoration, i);
            // One answer opens one socket, the lowest that is waiting, so the search must stop
            // here.
            return;
        }
}

// Collects the valid choices first and changes the decoration only afterwards, so a call with
// nothing to insert sends nothing and leaves the buff alone.
Outcome insertPending(DecorationObject& decoration, const Pending& pending) {
    std::vector<std::array<int, 3>> sockets;
    std::vector<DataInventoryItem*> stacks;
    const int last = std::min(decoration.level, kSockets);
    for (int i = 0; i < last; ++i) {
        if (decoration.jewelSlots[i] != DecorationObject::kSlotEmpty || pending[i] == kNoPending) continue;
        DataInventoryItem* stack = data()->getDataItemById(pending[i]);
        if (!stack || stack->type != DataInventoryItem::kJewel || stack->count <= 0) {
            engine::log("socket %d: jewel stack %d is not held", i, pending[i]);
            continue;
        }
        // Each entry is the socket number from 1, the item type and the jewel's level. stacks
        // grows in step with it, so the same index finds the stack to charge.
        sockets.push_back({i + 1, DataInventoryItem::kJewel, stack->level});
        stacks.push_back(stack);
    }
    if (sockets.empty()) return Outcome::Nothing;
    withBuffOut(decoration, [&] {
        ServerCommunication::getInstance()->sendInsertJewels(decoration.id, sockets);
        for (size_t j = 0; j < sockets.size(); ++j) {
            const int i = sockets[j][0] - 1;
            // The item type serves as the socket's filled state, while the level is kept
            // separately in jewelLevels.
            decoration.jewelSlots[i] = DataInventoryItem::kJewel;
            decoration.jewelLevels[i] = sockets[j][2];
            stacks[j]->count -= 1;
        }
    });
    return Outcome::Done;
}

Outcome canUpgradeSocket(const DecorationObject& decoration, int socket) {
    // Only a positive slot state counts as a jewel in place; the range check must come first
    // because it guards the array index.
    if (!validSocket(socket) || decoration.jewelSlots[socket] <= 0) return Outcome::Nothing;
    const int level = decoration.jewelLevels[socket];
    if (level >= kMaxJewelLevel) return Outcome::MaxLevel;
    if (heldOfLevel(level) < 2) return Outcome::NeedJewels;
    return Outcome::Done;
}

Outcome upgradeSocket(DecorationObject& decoration, int socket) {
    const Outcome allowed = canUpgradeSocket(decoration, socket);
    if (allowed != Outcome::Done) return allowed;
    const int level = decoration.jewelLevels[socket];
    withBuffOut(decoration, [&] {
        ServerCommunication::getInstance()->sendUpgradeJewelInDEC(decoration.id, socket + 1);
        // The stack can be used unchecked because canUpgradeSocket has just found at least two
        // jewels in it. The level was copied beforehand, so the lookup does not depend on the
        // socket's new level.
        data()->getDataItem(DataInventoryItem::kJewel, level)->count -= 2;
        decoration.jewelLevels[socket] = level + 1;
    });
    return Outcome::Done;
}

// Never below 1, even when the jewels do not suffice: 10 held at 3 each give 3, while 2 held still
// give 1. A requireUp of 0 or less also gives 1 and avoids the division.
int mergeMaximum(int held, int requireUp) { return std::max(1, requireUp > 0 ? held / requireUp : 1); }

int mergeCost(int n, int held, int requireUp) {
    // Multiplied as long long so that a large n cannot overflow; the cap at held brings the result
    // back into int range.
    return static_cast<int>(std::min<long long>(static_cast<long long>(n) * requireUp, held));
}

int mergePlus(int n, int held, int requireUp) {
    ++n;
    // With 10 held at 3 each, going from 3 to 4 would need 12, so n returns to 3.
    if (static_cast<long long>(held) < static_cast<long long>(requireUp) * n) n = mergeMaximum(held, requireUp);
    return n;
}

int mergeMinus(int n) { return std::max(1, n - 1); }

Outcome merge(DataInventoryItem& stack, int n) {
    if (stack.level >= kMaxJewelLevel) return Outcome::MaxLevel;
    // The price stands in the entry of the level being made: merging level 3 jewels reads level 4.
    const int requireUp = JsonMgr::getInstance()->configUpgradeJewel(stack.level + 1).requireUp;
    if (requireUp <= 0 || stack.count < requireUp) return Outcome::NeedJewels;
    // The check above makes the upper bound at least 1, as std::clamp needs. With 10 held at 3
    // each, a request for 5 becomes 3, spending 9 and leaving 1.
    n = std::clamp(n, 1, stack.count / requireUp);
    stack.count -= requireUp * n;
    if (DataInventoryItem* next = data()->getDataItem(DataInventoryItem::kJewel, stack.level + 1)) next->count += n;
    ServerCommunication::getInstance()->sendUpgradeJewel(stack.id, n);
    return Outcome::Done;
}

} // namespace jewel_sockets
