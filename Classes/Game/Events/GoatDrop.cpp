// The answer to a goat sent to a clan mate's city.
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

constexpr int kOwnCity = 0;
constexpr int kVisiting = 2;
constexpr int kGiftMin = 1 + 1 + 4;
constexpr int kLuckyItem = 30;

// The handler's own notice of a refusal; the other codes only get the common error message.
const char* refusalNotice(int code) {
    switch (code) {
    case 3: return "FRIEND_RECEIVE_GOAT_FULL";
    case 4: return "FULL_DROP_GOAT";
    case 12: return "FULL_FRIEND_GOAT_CAMP";
    default: return nullptr;
    }
}

} // namespace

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
    if (reply->hasOverrun() || !reply_reading::countFits(*reply, n, kGiftMin)) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", *reply);
        return;
    }
    std::vector<DataInventoryItem> gifts;
    for (int i = 0; i < n; ++i) {
        const int type = reply->getByte();
        const int level = reply->getByte();
        const int count = reply->getInt();
        if (count <= 0) continue;
        DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
        item.count = count;
        gifts.push_back(item);
    }
    sentTo.push_back(userId);
    if (GameDataMgr::gameState == kVisiting) {
        // The drop effect on the visited city shows them; until it is built, the reward dialog.
        UpgradeTHGiftDialog::getInstance()->startWithItem(gifts, false);
    } else if (GameDataMgr::gameState == kOwnCity) {
        showGetLuckyItem();
    }
    refreshGoatList();
}

void GoatEventMgr::showGetLuckyItem() {
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(kLuckyItem, 1);
    item.count = 1;
    UpgradeTHGiftDialog::getInstance()->startWithItem({item}, false);
}
