/*
 * Turns the city reply into map objects and lists in one pass over its body, front to back.
 * readData hands clearLists and readBody to the shared reader, and readBody walks the sections in
 * a fixed order, using the section and queue helpers for the repeated parts. The body carries no
 * section tags, so every getter must keep its place: one byte too many or too few shifts all that
 * follows. Each object joins an owning list before its fields are read, so a reading that stops
 * halfway leaves nothing beyond clearLists' reach.
 */
#include "Game/Network/City/CmdReceiveBuildingInfo.h"

#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/ReplyReading.h"

using namespace reply_reading;

namespace {

constexpr int kHeadTail = kObjectHeadMin + kObjectTailMin;
// Buff start 8, hit points 2, mark time 8, flag 1, item count 2, time reduction 4: 25 bytes after
// the head, matching heroAltar below.
constexpr int kHeroTailMin = 8 + 2 + 8 + 1 + 2 + 4;

// One section: a short count, then that many objects of class T, each read by `one` (false on an
// impossible value). The count is checked against the bytes left before any object is made.
template <class T, class F> bool readSection(CmdReceiveBuildingInfo& reply, int minBytes, F one) {
    const int n = reply.getShort();
    if (reply.hasOverrun() || !countFits(reply, n, minBytes)) return false;
    for (int i = 0; i < n; ++i) {
        T* o = new T();
        reply.objects.push_back(o);
        // minBytes takes strings at their shortest, so a count that fits can still run out of
        // bytes; hence the test after each object.
        if (!one(o) || reply.hasOverrun()) return false;
    }
    return true;
}

// A short count, then that many (string type, byte level).
bool readTypeLevels(MessageBuffer& in, std::vector<TroopStruct>& out) {
    const int n = in.getShort();
    if (in.hasOverrun() || !countFits(in, n, kStringMin + 1)) return false;
    // The loop does not test for an overrun; a string that runs past the end is caught by the next
    // hasOverrun test in readBody or readSection.
    for (int i = 0; i < n; ++i) {
        TroopStruct t;
        t.type = in.getString();
        t.level = in.getByte();
        out.push_back(t);
    }
    return true;
}

// A job queue: a short count, then that many (string type, short count), each at the given level.
bool readQueue(MessageBuffer& in, std::vector<TroopStruct>& out, int level) {
    const int m = in.getShort();
    if (in.hasOverrun() || !countFits(in, m, kStringMin + 2)) return false;
    for (int j = 0; j < m; ++j) {
        TroopStruct t;
        t.type = in.getString();
        t.count = in.getShort();
        t.level = level;
        out.push_back(t);
    }
    return true;
}

// The spell factory's queue: as a job queue, each spell type taken as its level-1 record.
bool readSpellQueue(MessageBuffer& in, std::vector<DataSpell>& out) {
    const int m = in.getShort();
    if (in.hasOverrun() || !countFits(in, m, kStringMin + 2)) return false;
    for (int j = 0; j < m; ++j) {
        const std::string type = in.getString();
        // The record comes from the game data; only the type and count come from the reply.
        DataSpell spell = JsonMgr::getInstance()->getDataSpell(type, 1);
        spell.count = in.getShort();
        out.push_back(spell);
    }
    return true;
}

} // namespace

CmdReceiveBuildingInfo::~CmdReceiveBuildingInfo() { clearLists(); }

// shownPlayerHasClan is left alone: it is an input set before reading, not a result. Lists a
// handler has moved out are empty here, so their objects are not released.
void CmdReceiveBuildingInfo::clearLists() {
    for (MapObject* o : objects) o->release();
    objects.clear();
    for (RIPStoneObject* o : graveStones) o->release();
    graveStones.clear();
    researchLevels.clear();
    modeIds.clear();
    modes.clear();
    spellList.clear();
    shownClanAvatar = 0;
    shownClanName.clear();
}

bool CmdReceiveBuildingInfo::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveBuildingInfo", complete, [this] { clearLists(); }, [this] { return readBody(); });
}

// The type is a string, so a head has no fixed length and kObjectHeadMin is only its lower bound.
void CmdReceiveBuildingInfo::readHead(MapObject* o) {
    o->id = getInt();
    o->type = getString();
    o->startTime = getDouble();
    o->pausedElapsed = getDouble();
    o->state = getByte();
    o->level = getByte();
    o->posX = getByte();
    o->posY = getByte();
}

void CmdReceiveBuildingInfo::readTail(MapObject* o) {
    o->timeBuffStart = getDouble();
    o->reduceItemCount = getShort();
    o->timeReduction = getInt();
}

bool CmdReceiveBuildingInfo::readBody() {
    getShort(); // not used

    // The town hall has no count or presence mark before it, so it is always read and is always
    // the first entry in objects.
    auto* townHall = new TownHallObject();
    objects.push_back(townHall);
    readHead(townHall);
    readTail(townHall);
    if (hasOverrun()) return false;

    auto headTail = [this](MapObject* o) {
        readHead(o);
        readTail(o);
        return true;
    };

    // The queue sits between head and tail, so headTail cannot be used here. The extra 2 bytes are
    // the queue's own count, present even when the queue is empty.
    if (!readSection<BarrackObject>(*this, kHeadTail + 2, [&](BarrackObject* o) {
            readHead(o);
            // A queue entry carries no level, so these troops are stored with level 0.
            if (!readQueue(*this, o->realQueue, 0)) return false;
            readTail(o);
            return true;
        }))
        return false;

    if (!readSection<ArmyCampObject>(*this, kHeadTail, headTail)) return false;
    if (!readTypeLevels(*this, researchLevels)) return false;

    // This short only says whether a laboratory follows; when it is 0 no object is made.
    if (getShort() != 0) {
        auto* lab = new LaboratoryObject();
        objects.push_back(lab);
        readHead(lab);
        lab->researchType = getString();
        // The cast keeps the low 16 bits as an unsigned number: a count read as -1 becomes 65535.
        lab->researchItemCount = static_cast<std::uint16_t>(getShort());
        lab->researchReduction = getInt();
        // The reply has no separate flag for running research; a non-empty type stands for it.
        lab->isResearching = !lab->researchType.empty();
        readTail(lab);
    }
    if (hasOverrun()) return false;

    if (!readSection<ResourcesObject>(*this, kHeadTail, headTail)) return false;
    if (!readSection<StorageObject>(*this, kHeadTail, headTail)) return false;
    if (!readSection<DefenseObject>(*this, kHeadTail, headTail)) return false;
    // Walls come in a short form without times or tail. The 3 extra bytes are level, x and y.
    if (!readSection<Wall>(*this, kShortFormMin + 3, [&](Wall* o) {
            o->id = getInt();
            o->type = getString();
            o->level = getByte();
            o->posX = getByte();
            o->posY = getByte();
            // The state is not in the wall's bytes, so each wall gets this fixed one.
            o->state = 2;
            return true;
        }))
        return false;

    // The castle is listed before its presence short is read, so objects holds one even when that
    // short is 0; it then keeps its constructed values.
    auto* castle = new ClanCastleObject();
    objects.push_back(castle);
    if (getShort() != 0) {
        readHead(castle);
        readTail(castle);
        castle->lastRequestTime = getDouble();
        getByte(); // not used
        const int m = getShort();
        if (hasOverrun() || !countFits(*this, m, kSmallTroopMin)) return false;
        for (int j = 0; j < m; ++j) castle->troops.push_back(readSmallTroop(*this));
        // The bytes do not tell whether these two fields are there. With the wrong flag, the
        // builder huts' section would start at the wrong byte.
        if (shownPlayerHasClan) {
            shownClanAvatar = getByte();
            shownClanName = getString();
        }
    }
    if (hasOverrun()) return false;

    // After the short form come x, y, the target's id, its type at its shortest, and the 8-byte
    // end time.
    if (!readSection<BuilderHutObject>(*this, kShortFormMin + 1 + 1 + 4 + kStringMin + 8, [&](BuilderHutObject* o) {
            o->id = getInt();
            o->type = getString();
            o->posX = getByte();
            o->posY = getByte();
            o->workTargetId = getInt();
            o->workTargetType = getString();
            o->busyUntil = getDouble();
            return true;
        }))
        return false;
    if (!readSection<TrapObject>(*this, kHeadTail, headTail)) return false;

    {
        const int n = getShort();
        if (hasOverrun() || !countFits(*this, n, 3)) return false;
        for (int i = 0; i < n; ++i) {
            auto* stone = new RIPStoneObject();
            graveStones.push_back(stone);
            stone->cell = getShort();
            stone->kind = getByte();
            // The cell number runs along x first on a map 44 cells wide: cell 100 gives x 12 and y
            // 2, as 2 * 44 + 12 = 100.
            stone->posX = stone->cell % 44;
            stone->posY = stone->cell / 44;
        }
    }

    if (getShort() != 0) {
        auto* factory = new SpellFactoryObject();
        objects.push_back(factory);
        readHead(factory);
        // The queue again lies between head and tail, so the tail can be read only after the whole
        // queue.
        if (!readSpellQueue(*this, factory->spellQueue)) return false;
        readTail(factory);
    }
    if (hasOverrun()) return false;

    if (!readTypeLevels(*this, spellList)) return false;

    // The 8 is the start time; the 7 are the single bytes from state to the jewel count. The
    // jewels, 3 bytes each, are checked by their own count.
    if (!readSection<DecorationObject>(*this, kShortFormMin + 8 + 7, [&](DecorationObject* o) {
            o->id = getInt();
            o->type = getString();
            o->startTime = getDouble();
            o->state = getByte();
            o->level = getByte();
            o->posX = getByte();
            o->posY = getByte();
            o->valueA = getByte();
            o->valueB = getByte();
            const int k = getByte();
            if (hasOverrun() || !countFits(*this, k, 3)) return false;
            for (int j = 0; j < k; ++j) {
                const int slot = getByte();
                const int jewelType = getByte();
                const int jewelLevel = getByte();
                // Slots are numbered 1 to 9; any other number would index outside the slots.
                if (slot < 1 || slot > DecorationObject::kJewelSlots) return false;
                o->jewelSlots[slot - 1] = jewelType;
                o->jewelLevels[slot - 1] = jewelLevel;
            }
            return true;
        }))
        return false;

    auto heroAltar = [this](KQBarrack* o) {
        readHead(o);
        o->timeBuffStart = getDouble();
        o->hitPointsAtMark = static_cast<float>(getShort());
        o->markTime = getDouble();
        o->heroFlag = getBool();
        o->reduceItemCount = getShort();
        o->timeReduction = getInt();
        return true;
    };
    // Two altar sections follow each other and a third comes after the roses. All three land in
    // objects, told apart only by what each object's own fields say.
    if (!readSection<KQBarrack>(*this, kObjectHeadMin + kHeroTailMin, heroAltar)) return false;
    if (!readSection<KQBarrack>(*this, kObjectHeadMin + kHeroTailMin, heroAltar)) return false;

    if (!readSection<Rose>(*this, 4 + kStringMin + 8 + 8 + 4 + kObjectTailMin, [&](Rose* o) {
            o->id = getInt();
            // The type goes through setType here, not by plain assignment as in readHead.
            o->setType(getString());
            o->startTime = getDouble();
            o->pausedElapsed = getDouble();
            o->roseValue = getByte();
            // The state is derived from the byte just read: 2 gives state 3, any other value gives
            // state 1.
            o->state = o->roseValue == 2 ? 3 : 1;
            getByte(); // not used
            o->posX = getByte();
            o->posY = getByte();
            readTail(o);
            return true;
        }))
        return false;

    if (!readSection<KQBarrack>(*this, kObjectHeadMin + kHeroTailMin, heroAltar)) return false;

    {
        const int n = getShort();
        // Each entry is an int and a byte, 5 bytes. Both lists grow together, so equal indexes
        // belong to one defence.
        if (hasOverrun() || !countFits(*this, n, 5)) return false;
        for (int i = 0; i < n; ++i) {
            modeIds.push_back(getInt());
            modes.push_back(getByte());
        }
    }
    // The last loop has no test of its own, so the final word on the body is given here.
    return !hasOverrun();
}
