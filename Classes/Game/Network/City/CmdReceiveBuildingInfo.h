#pragma once
// Reply 1002: the whole city. The lists belong to the reply until a handler takes them over
// (moves them out); the destructor releases whatever is still held.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/TroopStruct.h"

#include <string>
#include <utility>
#include <vector>

class MapObject;
class RIPStoneObject;

class CmdReceiveBuildingInfo : public CPacket {
public:
    CmdReceiveBuildingInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    ~CmdReceiveBuildingInfo() override;

    // The castle's section ends with the clan's avatar and name only when the shown player is in
    // a clan; the dispatcher sets this from the shown profile before reading.
    bool shownPlayerHasClan = false;

    // Header, then the body when the error byte is 0. False (reported, lists empty) when the body
    // is short or a count or slot number is impossible.
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<MapObject*> objects;          // owned references, in reading order
    std::vector<RIPStoneObject*> graveStones; // owned references
    std::vector<TroopStruct> researchLevels;  // type and level
    std::vector<int> modeIds;                 // defence ids, paired with modes
    std::vector<int> modes;
    std::vector<TroopStruct> spellList; // the player's new spell list: type and level
    int shownClanAvatar = 0;            // when shownPlayerHasClan
    std::string shownClanName;

    // Releases every object still held and empties the lists.
    void clearLists();

private:
    bool readBody();
    void readHead(MapObject* object);
    void readTail(MapObject* object);
    bool complete = false;
};
