#pragma once
// The six saved arrangements of the city's buildings: slots 0 to 2 the home city (main camp),
// 3 to 5 the war base (clan camp). Each camp has one slot in use. Layouts live in the stored user
// defaults ("<slot>keyMapID/PosX/PosY" followed by the user id, each a list of numbers each
// followed by a comma) and are mirrored to the game server (2025 "ids|xs|ys"; 2026 at log-in).
// Using a layout rearranges the city through the layout editor and tells the server (2024 for
// the home city, the war-base request answered by 15006); each answer belongs to the oldest use
// still waiting, and only a yes makes the slot the camp's slot in use.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/GameDataMgr.h"

#include <deque>
#include <string>
#include <vector>

struct DataBaseHouse;
class MapObject;

struct BaseLayout {
    std::vector<int> ids;
    std::vector<GridPos> points;
    size_t size() const { return ids.size(); }
    bool operator==(const BaseLayout& o) const { return ids == o.ids && points == o.points; }
};

namespace layout_codec {
// Each number in decimal followed by a comma; no numbers give the empty string.
std::string writeList(const std::vector<int>& values);
// The numbers of a stored list; empty pieces (the one after the last comma) are skipped. False
// for a piece that is not a whole number of 32 bits.
bool readList(const std::string& text, std::vector<int>* out);
// The layout of three stored lists; an unreadable list or lists of unequal length give none.
BaseLayout decode(const std::string& ids, const std::string& xs, const std::string& ys);
// The three lists of a layout: ids, xs, ys.
struct Lists {
    std::string ids, xs, ys;
};
Lists encode(const BaseLayout& layout);
} // namespace layout_codec

class BaseLayouts : public ManagerInstance<BaseLayouts> {
public:
    static constexpr int kSlots = 6;
    static constexpr int kSlotsPerCamp = 3;
    static constexpr int kMainCamp = 0;
    static constexpr int kClanCamp = 1;
    static constexpr int kFirstClanSlot = 3;
    static constexpr int kGridSize = 44;
    static constexpr const char* kCurMainKey = "keyCurMap";
    static constexpr const char* kCurClanKey = "keyCurMapClanWar";
    static constexpr const char* kIdsKey = "keyMapID";
    static constexpr const char* kXsKey = "keyMapPosX";
    static constexpr const char* kYsKey = "keyMapPosY";

    virtual ~BaseLayouts() = default;

    static int campOf(int slot) { return slot / kSlotsPerCamp; }
    static bool isClanSlot(int slot) { return campOf(slot) == kClanCamp; }
    static bool isSlot(int slot) { return slot >= 0 && slot < kSlots; }

    // Kinds no layout holds: obstacles, roses and a clan castle in ruins (state 0).
    static bool isIgnoredKind(const std::string& code, int state);
    // Left out of every layout: an object not placed, or of a kind above.
    static bool isLeftOut(const MapObject* object);

    // A stored key: the key and then the player's decimal user id.
    static std::string userKey(const std::string& key);
    static std::string slotKey(int slot, const char* key) { return userKey(std::to_string(slot) + key); }

    // The camp's slot in use (0 and 3 when none is stored; `writeMissing` stores that default).
    int curMainSlot(bool writeMissing = false) const;
    int curClanSlot(bool writeMissing = false) const;
    bool isSlotInUse(int slot) const { return slot == curMainSlot() || slot == curClanSlot(); }

    // The live city: every building the editor does not leave alone and that is not in its tray.
    static BaseLayout getCurrentData();
    // The stored layout; the clan camp's slot in use without one reads the main camp's in use.
    BaseLayout getCacheData(int slot) const;
    // A layout is stored for the slot (its id list is not empty).
    bool hasStored(int slot) const;
    // The live city for the main slot in use in the own city, else the stored layout.
    BaseLayout getDataMap(int slot) const;
    // Stores the lists and sends them (2025) when any differs from the stored ones.
    void saveData(int slot, const std::string& ids, const std::string& xs, const std::string& ys);
    void saveDataNoCheck(int slot, const std::string& ids, const std::string& xs, const std::string& ys);
    void saveData(int slot, const BaseLayout& layout);
    void saveData(int slot, const std::vector<DataBaseHouse>& houses);
    // The live city into the main slot in use (before an edit or the war map).
    void saveCurrentData();
    // Whether the layout can be used: a place for every building of the city, inside the grid and
    // overlapping none; for the clan camp every building of the war base.
    bool checkValidMap(const BaseLayout& layout, int camp) const;

    // Applies the stored layout of `slot` to the city and, with `send`, tells the server, whose
    // answer `onResortMap` takes. False for a slot outside 0 to 5.
    virtual bool useMap(int slot, bool send);
    // The answer to the oldest use sent: a refusal puts the camp's layout in use back, a yes makes
    // the slot the camp's one in use. An answer with no use waiting is logged and dropped.
    virtual void onResortMap(int code);
    // The server's layouts of one camp (2026): a text "ids|xs|ys" per position in the camp.
    // Returns how many were stored.
    virtual int onGetDataMap(const std::vector<std::string>& texts, int camp);

    // The current edit or use was started from the clan-war map.
    static bool isClanWarMap;

    // A use sent and not answered yet; `cancelled`: the editor put the home city back itself (a
    // clan slot used from the own city) and reopens the list.
    struct Pending {
        int slot = 0;
        bool cancelled = false;
    };
    const std::deque<Pending>& pendingUses() const { return pending; }
    // Layouts sent to the server (2025) since the start.
    int sentSaves() const { return saves; }

protected:
    friend class ManagerInstance<BaseLayouts>;
    BaseLayouts() = default;
    // Applies the stored layout of `slot` without telling the server.
    void applyStored(int slot, bool* cancelled);
    std::deque<Pending> pending;
    int saves = 0;
};
