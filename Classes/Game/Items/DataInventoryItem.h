#pragma once
// One item of the player's inventory, one entry of a reward list, a chest's content or a shop's
// ware: its instance id, item type and level, and the count held or granted. The item's figures
// come from the item configuration by type and level.
#include "Engine/GUI/framework/control/FontType.h"

#include <string>

class LabelBM;
class MapObject;

struct DataInventoryItem {
    // Item types the item's own operations act on.
    static constexpr int kPremium = 0;
    static constexpr int kGoldPack = 1;
    static constexpr int kElixirPack = 2;
    static constexpr int kDarkElixirPack = 3;
    static constexpr int kTimeReduction = 4;
    static constexpr int kRose = 6;
    static constexpr int kSocketKey = 8;
    static constexpr int kJewel = 9;
    static constexpr int kMedal = 12;
    static constexpr int kShopCoin = 14;
    static constexpr int kGrantedGold = 16;
    static constexpr int kGrantedElixir = 17;
    static constexpr int kGrantedDarkElixir = 18;
    static constexpr int kEventRose = 20;
    static constexpr int kRoseChest = 21;
    static constexpr int kLuckyItem = 30;
    static constexpr int kFirstDecoration = 32;
    static constexpr int kLastDecoration = 35;
    static constexpr int kEventCard = 39;
    static constexpr int kOlympusHealth = 40;
    static constexpr int kOlympusSpeed = 42;
    static constexpr int kInvestmentChest = 49;
    static constexpr int kAresSword = 53;
    static constexpr int kHiddenCount = 99;
    static constexpr int kUranium = 201;
    // The configuration describes types 1 to 99 only.
    static constexpr int kLastConfiguredType = 99;

    int id = 0;
    int type = 0;
    int level = 0;
    int count = 0;
    // From the item configuration (types 1 to 99): the item's value, its making time in seconds
    // and its dark-elixir price.
    int value = 0;
    int makeTime = 0;
    int darkElixir = 0;
    // How many the resource use spends; 0 at rest.
    int useCount = 0;

    // The item's key: "ITEM_<type>" (byType) or "ITEM_<type>_<level>"; the premium currency
    // (type 0) is "g<level>" either way. Its icon is "kho_do/" + getType(false) + ".png".
    std::string getType(bool byType) const;
    // The icon's frame name.
    std::string iconFrame() const { return "kho_do/" + getType(false) + ".png"; }
    // The localised name, its "%d" filled with the level (an event card's by its level's key).
    std::string getName() const;
    // The localised description, by type.
    std::string getInfo() const;
    // The description as a label of that font and width, its figures coloured.
    LabelBM* getInfoLabelBM(FontType font, int width) const;
    int getValue() const { return value; }

    // Spends n (at most the count): resource packs through useItemRes, others only count down
    // (the caller tells the server).
    void useItem(int n);
    // Resource packs: asks first when the storage cannot take them all, else uses them at once.
    void useItemRes(int n);
    // Spends useCount packs: credits what the storage takes and tells the server (10005).
    void doUseItem();
    // What a tap on a held item does, by type; a type without an action does nothing.
    void showUseGUI();

    // Places an item from the inventory on the map: a new level-1 object of that code (a rose of
    // a seed) on a free place near `near`, handed to the placing mode with the city's panels
    // hidden. A rose's code becomes the code being placed in series. `count` is not used.
    static void useItemOnMap(int count, const std::string& code, MapObject* near);
};
