/*
 * Keeps the player's side of the bomber event: the bombers held, the G charged and the one spin
 * that may be under way. A spin runs from spinGacha to the server's answer, then to the chest's
 * gift and giftDone, which frees the next spin. Two members track it: spinPending covers the whole
 * run, spinSentAt only the wait for the answer. The server picks the chest; the gifts come from
 * the local file read by loadConfig.
 */
#include "Game/Events/BomberMgr.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventGuide.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BomberView.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>

int BomberMgr::NUM_G_BUY_ONE_BOMBER = BomberMgr::kDefaultGPerBomber;
ENGINE_RESETS_TO_START(BomberMgr::NUM_G_BUY_ONE_BOMBER);

namespace {

BomberView& view() { return BomberView::get(); }

} // namespace

// The list is sized to kChests first, so a missing or short file still leaves an empty gift for
// each chest.
void BomberMgr::loadConfig() {
    chestGifts.assign(kChests, {});
    const auto config = JsonMgr::loadJsonFile(kConfigFile);
    if (config->IsObject()) {
        const auto gifts = config->FindMember("gift");
        if (gifts != config->MemberEnd() && gifts->value.IsArray()) {
            int i = 0;
            for (const auto& gift : gifts->value.GetArray()) {
                if (i >= kChests) break;
                if (gift.IsObject()) chestGifts[static_cast<size_t>(i)] = gift_lists::itemsOf(gift);
                // Counted for an entry that is not an object too, so later gifts keep their chest:
                // a bad third entry leaves chest 2 empty and the fourth still fills chest 3.
                ++i;
            }
        }
        const auto settings = config->FindMember("config");
        if (settings != config->MemberEnd() && settings->value.IsObject()) {
            const auto point = settings->value.FindMember("gPoint");
            if (point != settings->value.MemberEnd() && point->value.IsInt() && point->value.GetInt() > 0)
                NUM_G_BUY_ONE_BOMBER = point->value.GetInt();
            else if (point != settings->value.MemberEnd())
                engine::log("bomber: gPoint must be a whole number above 0; %d kept", NUM_G_BUY_ONE_BOMBER);
        }
    }
    loadTutorialUrlConfig();
}

void BomberMgr::loadTutorialUrlConfig() { tutorialUrls = event_guide::pagesOf("bomber"); }

void BomberMgr::loop() {
    checkSpinAnswer(Utility::getCurTime());
    if (view().isDialogShown()) view().loop();
}

// Does nothing while spinSentAt is 0. A spin sent at 100 is still awaited at 114 and fails at 115.
void BomberMgr::checkSpinAnswer(long long at) {
    if (spinSentAt == 0 || at - spinSentAt < kAnswerSeconds) return;
    engine::log("bomber: no answer to the spin");
    onSpinFailed();
}

void BomberMgr::getInfo() {
    infoRequested = true;
    ServerCommunication::getInstance()->sendCustomMessage(event_cmd::BOMBER_INFO);
}

void BomberMgr::showBomberGui() {
    getInfo();
    view().showDialog();
}

bool BomberMgr::spinGacha() {
    // A spin costs a bomber, so none held refuses it.
    if (spinPending || bombers < 1) return false;
    spinPending = true;
    // At least 1, because 0 in spinSentAt means that no answer is awaited.
    spinSentAt = std::max<long long>(Utility::getCurTime(), 1);
    ServerCommunication::getInstance()->sendCustomMessage(event_cmd::BOMBER_SPIN);
    return true;
}

void BomberMgr::onGetBomberEventInfo(int held, int charged) {
    spinPending = false;
    spinSentAt = 0;
    // State that arrives without getInfo having asked for it is announced to the player; a
    // requested one is taken silently.
    if (!infoRequested)
        DialogsView::get().popUpNotify(
            Utility::replaceString(localizedText(kReceiveNoticeKey), "@number", Utility::standardNumber(held)),
            engine::Color3B(255, 255, 255));
    bombers = held;
    gCharged = charged;
    infoRequested = false;
    if (bombers > 0) GameDataMgr::getInstance()->notifyBadgeRaised(kBadge);
    if (view().isDialogShown()) view().refresh();
}

void BomberMgr::onGetBomberSpinGacha(int chest) {
    // Stops the timeout but leaves spinPending set, so no second spin starts while the chest is
    // being opened.
    spinSentAt = 0;
    if (!isChest(chest)) {
        engine::log("bomber: chest %d of the answer is not one of the %d", chest, kChests);
        onSpinFailed();
        return;
    }
    // Taken off only once the chest is known to be valid; a failed spin leaves the count as it
    // was.
    --bombers;
    if (view().isDialogShown()) {
        view().openChest(chest);
    } else {
        // Nobody watches the walk: the gift is credited at once.
        receiveGift(chest);
        giftDone();
    }
}

void BomberMgr::onSpinFailed() {
    spinSentAt = 0;
    spinPending = false;
    if (view().isDialogShown()) view().refresh();
}

void BomberMgr::receiveGift(int chest) { gift_lists::credit(giftOf(chest)); }

void BomberMgr::giftDone() {
    spinPending = false;
    if (view().isDialogShown()) view().refresh();
}

// With 200 G per bomber, 0 and 199 give 200, while 200 gives 400. Division cuts toward zero, so
// without the check for negatives -250 would give 0.
long long BomberMgr::nextGoal(long long charged) {
    const long long step = NUM_G_BUY_ONE_BOMBER > 0 ? NUM_G_BUY_ONE_BOMBER : kDefaultGPerBomber;
    if (charged < 0) return step;
    return (charged / step + 1) * step;
}

const std::vector<DataInventoryItem>& BomberMgr::giftOf(int chest) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<DataInventoryItem> none;
    return isChest(chest) && static_cast<size_t>(chest) < chestGifts.size() ? chestGifts[static_cast<size_t>(chest)]
                                                                            : none;
}
