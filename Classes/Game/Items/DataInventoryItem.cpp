/*
 * Builds the texts of an inventory item and carries out its use. A tap enters through showUseGUI,
 * which picks an action from a table of type ranges: a dialog, a chest, or placing an object on
 * the map. Resource packs are spent in two stages: useItemRes stores the chosen number in useCount
 * and may ask the player first, then doUseItem takes the packs, credits the resource and tells the
 * server. Names and descriptions come from localised texts whose placeholders are filled by
 * position, so the order of the values must match the texts.
 */
#include "Game/Items/DataInventoryItem.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Items/ItemCounters.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Shop/BuildingFactory.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/ItemsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kFiguresColour = 5;
// The battle buff item's configuration code.
constexpr const char* kAresSwordCode = "ITB_1";
// Types 40 to 42 describe the Olympus spell of type - 29 ("SPE_11" to "SPE_13").
constexpr int kOlympusSpellOffset = 29;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// "%.1f" of a percentage, as the jewel texts show it.
std::string oneDecimal(float value) {
    // snprintf cuts the text at 31 characters, so a huge value is shortened and cannot overrun the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The resource a pack of that type fills, with its name's localisation key.
struct PackResource {
    int type;
    const char* key;
    const char* name;
};
constexpr PackResource kPackResources[] = {
    {DataInventoryItem::kGoldPack, "gold", "Gold"},
    {DataInventoryItem::kElixirPack, "elixir", "Elixir"},
    {DataInventoryItem::kDarkElixirPack, "darkElixir", "dElixir"},
};
// Null means the type is not a resource pack; useItemRes then skips the storage check and
// doUseItem credits nothing.
const PackResource* packOf(int type) {
    for (const PackResource& p : kPackResources)
        if (p.type == type) return &p;
    return nullptr;
}

// The event card's day text and its suffix (see getInfo).
struct CardDays {
    std::string days;
    std::string suffix;
};
// Starts from the configured number of days plus the localised day word, which is what a card the
// player does not hold shows. A held card replaces this with the time it has left: level 1 counts
// days up to its end day, level 2 counts from the current time to its end time.
CardDays cardDays(const DataInventoryItem& card) {
    CardDays out{std::to_string(EventConfig::eventCardGiftDayNumber), " " + localizedText("L_DAY")};
    const GameDataMgr* player = data();
    const long now = Utility::getCurTime();
    if (card.level == 1 && player->getDataItem(DataInventoryItem::kEventCard, 1)) {
        const long today = Utility::timeToTime(now);
        out.days = Utility::getTimeRemainString(player->getGiftCardEndDay(), today);
        // With nothing remaining the day word is dropped, so the remaining-time text stands alone.
        if (Utility::getTimeRemain(player->getGiftCardEndDay(), today) == 0) out.suffix.clear();
    } else if (card.level == 2 && player->getDataItem(DataInventoryItem::kEventCard, 2) &&
               player->getGiftCardEndTime() > now) {
        out.days = Utility::timeToShortString(static_cast<long>(player->getGiftCardEndTime() - now));
        out.suffix.clear();
    }
    return out;
}

// The event card's figure: the daily G or the training reduction.
int cardFigure(const DataInventoryItem& card) {
    // Every level other than 1 gets the training reduction.
    return card.level == 1 ? EventConfig::eventCardDailyGift : EventConfig::eventCardReduceSpellTrainTime;
}

// A text's placeholders filled in order: each "%d" or "%s" by the next value (never used as a
// format, so a text with other markers stays as it is).
std::string fillInOrder(std::string text, const std::vector<std::string>& values) {
    // Given "Get %dG for %s%s" and the values "10", "3" and " day", the result is "Get 10G for 3
    // day". Values left over are ignored, and placeholders left over stay in the text.
    size_t from = 0;
    for (const std::string& value : values) {
        const size_t d = text.find("%d", from);
        const size_t s = text.find("%s", from);
        // A marker that is not found gives npos, the largest size_t, so min picks the one that
        // exists, and npos remains only when both are missing.
        const size_t at = std::min(d, s);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        // The search goes on behind the inserted value, so a "%d" or "%s" inside a value is not
        // filled by the next one.
        from = at + value.size();
    }
    return text;
}

void openLevelInvestmentChest(const DataInventoryItem& chest) {
    LevelInvestmentData* investment = LevelInvestmentData::getInstance();
    // The claim callback below passes no level, so the chest's level is left in the shared
    // investment data. This happens before the town hall check, so a refused chest sets it too.
    investment->claimLevel = chest.level;
    const int townHall = data()->myInfo.townHallLevel;
    if (townHall < chest.level) {
        std::string text = localizedText("TOWNHALL_LEVEL_REQUIRE");
        CStringUtils::replaceAll(text, "@level", chest.level);
        DialogsView::get().popUpNotify(text, engine::Color3B(255, 255, 255));
        return;
    }
    // The content is copied because the next chest is appended for display; the investment data's
    // own list must not grow. A chest without content starts from an empty list.
    std::vector<DataInventoryItem> items;
    if (const std::vector<DataInventoryItem>* content = investment->getListItemInChest(chest.level)) items = *content;
    // The chest of the following level is shown as the last entry, except at the highest town hall
    // level. With a maximum of 10, chest 9 also shows chest 10, and chest 10 shows only its own
    // content.
    if (chest.level < JsonMgr::getInstance()->getMaxLevel("TOW_1")) {
        DataInventoryItem next = JsonMgr::getInstance()->getDataInventoryItem(DataInventoryItem::kInvestmentChest,
                                                                              chest.level + 1);
        next.count = 1;
        items.push_back(next);
    }
    ItemsView::get().startGiftList(
        chest.getName(), "", items, [] { LevelInvestmentData::getInstance()->receiveReward(); }, nullptr,
        ItemsView::kGiftListReceive);
}

// The count goes down right after the request is sent, without looking at an answer, and before
// updateStore so that the store is refreshed with the new number.
void openLuckyItem(DataInventoryItem& item) {
    ServerCommunication::getInstance()->sendOpenLuckyItem();
    item.count -= 1;
    ItemsView::get().updateStore();
}

// What a tap on a held stack does, by type range.
struct UseRow {
    // Both ends belong to the range; a row for a single type names it twice.
    int first;
    int last;
    std::function<void(DataInventoryItem&)> use;
};
// The table is built on the first call and kept. Its ranges do not overlap, so the order of the
// rows does not matter; a new row has to keep it that way, since showUseGUI stops at the first
// match.
const std::vector<UseRow>& useRows() {
    static const std::vector<UseRow> rows = {
        {DataInventoryItem::kLuckyItem, DataInventoryItem::kLuckyItem, openLuckyItem},
        {DataInventoryItem::kRose, DataInventoryItem::kRose,
         [](DataInventoryItem& i) { DataInventoryItem::useItemOnMap(i.count, "ROS_1", nullptr); }},
        {DataInventoryItem::kEventRose, DataInventoryItem::kEventRose,
         [](DataInventoryItem& i) { DataInventoryItem::useItemOnMap(i.count, "ROS_4", nullptr); }},
        {DataInventoryItem::kFirstDecoration, DataInventoryItem::kLastDecoration,
         [](DataInventoryItem& i) {
             // 32 to 35 place "DEC_7" to "DEC_10".
             const int kind = i.type - DataInventoryItem::kFirstDecoration + 7;
             DataInventoryItem::useItemOnMap(i.count, "DEC_" + std::to_string(kind), nullptr);
         }},
        {DataInventoryItem::kMedal, DataInventoryItem::kMedal,
         [](DataInventoryItem& i) { ItemsView::get().startExchangeMedal(i); }},
        {DataInventoryItem::kRoseChest, DataInventoryItem::kRoseChest,
         [](DataInventoryItem&) {
             ItemsView::get().startOpenChest(DataInventoryItem::kRoseChest);
             ItemsView::get().closeStore();
         }},
        {DataInventoryItem::kJewel, DataInventoryItem::kJewel,
         [](DataInventoryItem& i) { ItemsView::get().startUpgradeJewels(i); }},
        {DataInventoryItem::kInvestmentChest, DataInventoryItem::kInvestmentChest, openLevelInvestmentChest},
        {DataInventoryItem::kGoldPack, DataInventoryItem::kDarkElixirPack,
         [](DataInventoryItem& i) { ItemsView::get().startUseItem(i); }},
        {DataInventoryItem::kUranium, DataInventoryItem::kUranium,
         [](DataInventoryItem&) { ItemsView::get().startUseUranium(); }},
    };
    return rows;
}

} // namespace

std::string DataInventoryItem::getType(bool byType) const {
    if (type == kPremium) return "g" + std::to_string(level);
    std::string key = "ITEM_" + std::to_string(type);
    if (!byType) key += "_" + std::to_string(level);
    return key;
}

std::string DataInventoryItem::getName() const {
    // An event card's name is looked up by type and level, so the level is already in the key; the
    // first placeholder, if there is one, gets "0".
    if (type == kEventCard) return fillInOrder(localizedText(getType(false)), {"0"});
    return fillInOrder(localizedText(getType(true)), {std::to_string(level)});
}

std::string DataInventoryItem::getInfo() const {
    const std::string base = localizedText("information_ITEM_" + std::to_string(type));
    if (type == kJewel) {
        const float buff = JsonMgr::getInstance()->configUpgradeJewel(level).buff;
        return localizedText("information_ITEM_9_A") + oneDecimal(buff) + "%" + localizedText("information_ITEM_9_B");
    }
    if (type == kEventCard) {
        const CardDays days = cardDays(*this);
        // The values follow the text's order: figure, days, suffix. An empty suffix still uses up
        // its placeholder, so no stray "%s" is left in the text.
        return fillInOrder(localizedText("information_" + getType(false)),
                           {std::to_string(cardFigure(*this)), days.days, days.suffix});
    }
    if (type == kAresSword) {
        const DataItemBuffStruct sword = JsonMgr::getInstance()->getItemBuffData(kAresSwordCode);
        return fillInOrder(base, {std::to_string(sword.buffHp), std::to_string(sword.buffDamage),
                                  std::to_string(sword.buffAttkSpeed)});
    }
    return base;
}

// The coloured figures are found by their text, so each one must be written as it appears in the
// description. Changing the number format in getInfo means changing it here as well.
LabelBM* DataInventoryItem::getInfoLabelBM(FontType font, int width) const {
    std::string text = getInfo();
    std::vector<std::string> figures;
    // Type 41 reads "SPE_12" at level 1 and puts its total damage in place of "@number". getInfo
    // does not fill this marker, and no figure is coloured for these types.
    if (type >= kOlympusHealth && type <= kOlympusSpeed) {
        text = localizedText("information_ITEM_" + std::to_string(type));
        const int damage =
            JsonMgr::getInstance()->getDataSpell("SPE_" + std::to_string(type - kOlympusSpellOffset), 1).totalDamage;
        CStringUtils::replaceAll(text, "@number", damage);
    } else if (type == kJewel) {
        figures.push_back(oneDecimal(JsonMgr::getInstance()->configUpgradeJewel(level).buff) + "%");
    } else if (type == kEventCard) {
        figures.push_back(std::to_string(cardFigure(*this)) + (level == 1 ? "G" : "%"));
        figures.push_back(cardDays(*this).days);
    } else if (type == kAresSword) {
        const DataItemBuffStruct sword = JsonMgr::getInstance()->getItemBuffData(kAresSwordCode);
        for (int v : {sword.buffHp, sword.buffDamage, sword.buffMoveSpeed}) figures.push_back(std::to_string(v) + "%");
    }
    LabelBM* label = LabelBM::create(text, font, static_cast<float>(width));
    if (!label) return nullptr;
    for (const std::string& figure : figures)
        if (!figure.empty()) label->setColorSegment(Utility::getColor(kFiguresColour), figure);
    return label;
}

// Types up to 3 take the resource path, which includes the premium type 0.
void DataInventoryItem::useItem(int n) {
    if (type <= kDarkElixirPack) {
        useItemRes(n);
        return;
    }
    // The inner max keeps the upper bound at 0 or more, as clamp is undefined when the bounds are
    // reversed. With 3 held, n = 5 spends 3 and n = -1 spends none.
    count -= std::clamp(n, 0, std::max(0, count));
}

void DataInventoryItem::useItemRes(int n) {
    useCount = std::clamp(n, 0, std::max(0, count));
    const PackResource* resource = packOf(type);
    GameDataMgr* player = data();
    // The cast comes before the multiplication, so a large stack does not overflow int. With packs
    // of 1000, 3 chosen, 7500 held and a capacity of 10000, the sum is 10500 and the player is
    // asked; with 2 chosen it is 9500 and the packs are used at once.
    if (!resource || static_cast<long long>(value) * useCount + player->getMoney(resource->key) <=
                         player->getMaxCapacity(resource->key)) {
        doUseItem();
        return;
    }
    // The stack is found again on the yes: the inventory may have been replaced meanwhile.
    const int stackId = id;
    // The id alone does not prove that it is still the same stack, so type and level are kept and
    // compared too.
    const int stackType = type;
    const int stackLevel = level;
    const int chosen = useCount;
    // The choice lives in the callback while the dialog is open. Resetting useCount means that a
    // declined dialog leaves nothing pending on the item.
    useCount = 0;
    auto onAccept = engine::CallFunc::create([stackId, stackType, stackLevel, chosen] {
        DataInventoryItem* held = GameDataMgr::getInstance()->getDataItemById(stackId);
        if (!held || held->type != stackType || held->level != stackLevel) {
            engine::log("useItemRes: stack %d is no longer held", stackId);
            return;
        }
        // The stack may have shrunk while the dialog was open, so the choice is limited to what is
        // held now.
        held->useCount = std::min(chosen, held->count);
        held->doUseItem();
    });
    DialogsView& dialogs = DialogsView::get();
    std::string text = localizedText("OVER_LIMIT_STORAGE");
    CStringUtils::replace(text, "%s", localizedText(resource->name));
    dialogs.startDialog(nullptr, onAccept, "NOTIFY_TITLE", "OVER_LIMIT_STORAGE", true);
    // This has to follow startDialog, which is given only the text's key; the message set here has
    // the resource's name filled in.
    dialogs.setMessageText(text);
    dialogs.setAcceptLabel(localizedText("CONFIRM"));
}

void DataInventoryItem::doUseItem() {
    // useCount is clamped again because this method can be called without useItemRes having
    // checked it.
    const int used = std::clamp(useCount, 0, std::max(0, count));
    count -= used;
    useCount = 0;
    // When nothing is spent, no money is credited and no message goes to the server.
    if (used <= 0) return;
    GameDataMgr* player = data();
    const long long amount = static_cast<long long>(value) * used;
    if (const PackResource* resource = packOf(type)) {
        // With packs of 100, 3 used and room for 250, only 250 is credited, yet all 3 packs are
        // gone and the server is told 3.
        long long credit = amount;
        // Dark elixir is not capped by addMoney: only the free room is filled.
        if (type == kDarkElixirPack) credit = std::min(amount, item_counters::freeRoom(resource->key));
        player->addMoney(resource->key, credit);
    }
    ServerCommunication::getInstance()->sendUseItemRes(id, used);
    ItemsView::get().updateStore();
}

void DataInventoryItem::showUseGUI() {
    for (const UseRow& row : useRows())
        if (type >= row.first && type <= row.last) {
            row.use(*this);
            return;
        }
}

void DataInventoryItem::useItemOnMap(int, const std::string& code, MapObject* near) {
    GameDataMgr* player = data();
    // Any code that is not a rose clears the series, so placing a decoration ends an earlier run
    // of roses.
    player->repeatBuildType = Utility::getObjectType(code) == "ROS" ? code : "";
    engine::RefPtr<MapObject> object = building_factory::createBuilding(code, 1);
    if (!object) {
        engine::log("useItemOnMap: no map object for %s", code.c_str());
        return;
    }
    // The free place is searched for this object, so the object must exist first, and its position
    // must be set before addBuilding hands it on.
    const GridPos at = player->getAvaiablePositionOnMap(object.get(), near);
    object->posX = at.x;
    object->posY = at.y;
    CityHudView::get().addBuilding(object.get());
    ItemsView::get().closeStore();
    // There may be no current city; the object is then still handed over and only the hiding of
    // the panels is skipped.
    if (CityMgr* city = CityMgr::getCurInstance()) city->showCityGUI(false);
}
