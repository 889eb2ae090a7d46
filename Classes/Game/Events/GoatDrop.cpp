// The answer to a goat sent to a clan mate's city.
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Engine/GUI/FramesEffect.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Views/EventsView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {

// The fewest bytes one gift takes in the reply: a byte of type, a byte of level and a four-byte
// count. Three gifts need 18 bytes.
constexpr int kGiftMin = 1 + 1 + 4;
constexpr int kLuckyItem = 30;
// Three fine cells to a city cell; the search block's side; the flash above the cell.
constexpr int kFineCells = 3;
constexpr int kSearchSide = 20;
constexpr float kFlashAbove = 80.f;
constexpr int kFlashFrames = 14;
constexpr double kFlashDelay = 0.5;

// The handler's own notice of a refusal; the other codes only get the common error message.
const char* refusalNotice(int code) {
    // A null result also means that the goat list is not refreshed.
    switch (code) {
    case 3: return "FRIEND_RECEIVE_GOAT_FULL";
    case 4: return "FULL_DROP_GOAT";
    case 12: return "FULL_FRIEND_GOAT_CAMP";
    default: return nullptr;
    }
}

} // namespace

// Called for refusals too, despite its name: the error code decides. On success the mate is
// recorded, the gifts are shown in the way that suits the current game state, and the goat list is
// refreshed.
void GoatEventMgr::onGetDropGoatSuccess(CmdReceiveErrorCode* reply) {
    const int code = reply->getErrorCode();
    if (code != 0) {
        if (const char* key = refusalNotice(code)) {
            reply_reading::floatNotice(key);
            refreshGoatList();
        }
        return;
    }
    const int userId = reply->getInt();
    const int n = reply->getByte();
    // Tested before the loop and before sentTo changes, so a truncated reply leaves no half-read
    // gifts and no record behind.
    if (reply->hasOverrun() || !reply_reading::countFits(*reply, n, kGiftMin)) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", *reply);
        return;
    }
    std::vector<DataInventoryItem> gifts;
    for (int i = 0; i < n; ++i) {
        const int type = reply->getByte();
        const int level = reply->getByte();
        const int count = reply->getInt();
        // Skipped only after all three fields are read; leaving earlier would shift the reading of
        // the next gift.
        if (count <= 0) continue;
        DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
        item.count = count;
        gifts.push_back(item);
    }
    sentTo.push_back(userId);
    // While visiting, the goat carries the reply's gifts. In the own city the fixed lucky item is
    // shown instead, and in other states nothing is.
    if (GameDataMgr::gameState == GameState::kVisit) {
        showEffectDropGoat(gifts);
    } else if (GameDataMgr::gameState == GameState::kOwnCity) {
        showGetLuckyItem();
    }
    refreshGoatList();
}

void GoatEventMgr::showEffectDropGoat(const std::vector<DataInventoryItem>& gifts) {
    CityMap* city = MapMgr::getInstance()->getCityMap();
    BattleMap* fine = BattleMap::current();
    if (!city || !fine) {
        // No map to stand on: the gifts are shown at once.
        EventsView::get().startGiftDialog(gifts, false);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 middle = director->getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2);
    const engine::Vec2 centre = city->cellUnder(middle);
    // From city cells to fine cells: city cell 12 starts at fine cell 36, and the search then
    // covers 36 to 55.
    const int cx = static_cast<int>(centre.x) * kFineCells;
    const int cy = static_cast<int>(centre.y) * kFineCells;
    engine::Vec2 cell(static_cast<float>(cx), static_cast<float>(cy));
    bool found = false;
    // Takes the first walkable cell, going up in y and then in x from the middle of the screen.
    // isInGrid comes first so that no cell type is looked up outside the grid. If none is found,
    // the starting cell stays.
    for (int x = cx; x < cx + kSearchSide && !found; ++x)
        for (int y = cy; y < cy + kSearchSide && !found; ++y)
            if (fine->isInGrid(x, y) && fine->getCellType(fine->isoToCell(x, y)) <= BaseMap::CAN_MOVE) {
                cell = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
                found = true;
            }
    const engine::Vec2 point = fine->isoToPoint(static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (FramesEffect* flash = FramesEffect::playOnce(fine, "lightingexplosion", kFlashFrames,
                                                     point + engine::Vec2(0, kFlashAbove),
                                                     GameDataMgr::getInstance()->getGameEffect()))
        flash->updatefps(kFlashDelay);
    // The gifts go to the goat along with its starting cell; no dialog is opened here.
    if (GoatCity* goat = createGoat(kDroppedGoatId, 1, 0, GameDataMgr::getInstance()->myInfo.name))
        goat->setStartPoint(cell, gifts);
}

// Shows one piece of a fixed item at level 1, whatever gifts the reply listed.
void GoatEventMgr::showGetLuckyItem() {
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(kLuckyItem, 1);
    item.count = 1;
    EventsView::get().startGiftDialog({item}, false);
}
