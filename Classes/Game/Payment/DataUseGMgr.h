#pragma once
// The spend-G board's state: the G spent today towards the "money" thresholds of
// "json/SpentG.json", the dice they earned, the marker on the ring of 20 gift slots and how often
// each slot paid out today. The server is the source of the state (1035); the client walks the
// marker, pays a landing's gift and keeps the mark on the head-up display's "GiftForUseG" button.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include <rapidjson/document.h>

#include <array>
#include <string>
#include <vector>

class CPacket;

class DataUseGMgr : public ManagerInstance<DataUseGMgr> {
public:
    static constexpr const char* kConfigFile = "json/SpentG.json";
    static constexpr const char* kMark = "GiftForUseG";
    static constexpr int kSlotCount = 20;
    static constexpr int kTripleType = 100;
    static constexpr int kDieType = 24;
    // Beyond this many positions a reply is taken as malformed (a day's rolls stay far below).
    static constexpr int kMaxPosition = kSlotCount * 1000;
    // A state reply lists at most this many landings.
    static constexpr int kMaxLandings = 4096;

    virtual ~DataUseGMgr() = default;

    // Reads the board's configuration: the lap multipliers, the thresholds (ascending, numbers
    // that are not whole or not positive are left out) and the 20 slots' gifts. False, with the
    // board left without slots, when "gift" does not hold 20 slots.
    virtual bool loadConfig(const rapidjson::Value& doc);
    virtual bool loadConfig();

    // G paid anywhere in the game: counted towards the next threshold; the mark goes up when
    // the payment reaches it or a die is held. Negative amounts are no spending.
    virtual void useG(int amount);
    // The 1035 state. Out-of-range values (negative counts, a position beyond kMaxPosition, a
    // slot index outside the ring) leave everything as it was and answer false.
    virtual bool onGetDataUseG(int spent, int dice, int position, const std::vector<int>& landed);
    // Reads the 1035 body and applies it; false (logged) on a short or malformed body.
    virtual bool onGetDataUseG(CPacket& reply);
    // The end of the local day: no dice, no G counted, the marker home, no slot received.
    virtual void resetDay();

    // The first threshold above the G spent; 0 when none is left.
    int nextThreshold() const;
    // The multiplier of the lap that `position` lies on; 1 on a lap beyond those listed.
    float lapFactor(int position) const;
    // The slot's gifts (empty for an index outside the ring).
    const std::vector<DataInventoryItem>& slotGifts(int slot) const;
    bool isTripleSlot(int slot) const;
    // Slots not received yet today.
    int countRemain() const;

    // The marker landed on `position`: the slot counts one receipt more; the triple slot sets
    // tripleNext and gives nothing; any other slot gives its gifts (tripled when tripleNext was
    // set, then the lap's multiplier on all but dice, which are added to the dice held) and
    // clears tripleNext. Answers the gifts to show.
    virtual std::vector<DataInventoryItem> receiveAt(int position);
    // A die was thrown: one die less (false, nothing changed, without one).
    bool takeDie();
    // The 1036 die value: handed to the board while it is open; a value off the die is logged
    // and dropped.
    static constexpr int kMaxDieValue = 6;
    virtual void onRollDice(int value);
    // The board closed: with no die left its mark goes down.
    virtual void boardClosed();

    int diceCount = 0;
    long long spentG = 0;
    int position = 0;
    bool tripleNext = false;
    std::array<int, kSlotCount> receivedCounts{};
    std::vector<float> roundFactors;
    std::vector<long long> thresholds;

    // G counted since the instance was made, whatever the days.
    long long getSpentG() const { return totalSpent; }
    bool hasSlots() const { return slots.size() == static_cast<size_t>(kSlotCount); }

protected:
    friend class ManagerInstance<DataUseGMgr>;
    DataUseGMgr() = default;
    void updateMark(long long threshold) const;

    std::vector<std::vector<DataInventoryItem>> slots;
    long long totalSpent = 0;
};
