/*
 * Gives the rest of the game one set of calls for the event windows, so callers need not include
 * them. Calls that bring news look up the current instance and do nothing for a window that does
 * not exist, so news never opens one. Calls that open a window ask for an instance to be made if
 * needed. What happens to a window that exists but is off screen differs from call to call.
 */
#include "Game/GUIs/Event/EventScreens.h"

#include "Game/Events/TownHallGiftMgr.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Event/CollectStarGUI.h"
#include "Game/GUIs/Event/DailyQuestGUI.h"
#include "Game/GUIs/Event/EventDailyGiftGUI.h"
#include "Game/GUIs/Event/EventSlider.h"
#include "Game/GUIs/Event/GitfForUseGGUI.h"
#include "Game/GUIs/Event/GoblinShop.h"
#include "Game/GUIs/Event/Login7dayGUI.h"
#include "Game/GUIs/Event/FreeGoatGui.h"
#include "Game/GUIs/Event/ListGoatGUI.h"
#include "Game/GUIs/Event/RankGoat.h"
#include "Game/GUIs/Event/UpgradeTHGUI.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"

void EventScreens::startGiftDialog(const std::vector<DataInventoryItem>& items, bool townHallGift) {
    // Without a free window the gifts are not shown; nothing is queued here for later.
    if (UpgradeTHGiftDialog* window = UpgradeTHGiftDialog::freeWindow()) window->startWithItem(items, townHallGift);
}

void EventScreens::startTownHallGift(int level) {
    if (UpgradeTHGiftDialog* window = UpgradeTHGiftDialog::freeWindow()) window->startWithLevel(level);
}

void EventScreens::startGratefulGift(const std::vector<DataInventoryItem>& items) {
    if (UpgradeTHGiftDialog* window = UpgradeTHGiftDialog::freeWindow()) window->receiveGratefulGift(items);
}

void EventScreens::townHallGiftShared() { TownHallGiftMgr::getInstance()->shareSuccess(); }

void EventScreens::updateTownHallEventTime() {
    if (UpgradeTHGUI* overview = UpgradeTHGUI::getCurInstance()) overview->updateTimeEvent();
}

void EventScreens::refreshGoatList() {
    ListGoatGUI* list = ListGoatGUI::getCurInstance();
    if (!list) return;
    // A list off screen would keep its old rows, so it is dropped and the next opening builds a
    // new one.
    if (list->isShowing())
        list->updateTableView();
    else
        ListGoatGUI::destroyInstance();
}

void EventScreens::updateDailyQuest() {
    if (DailyQuestGUI* screen = DailyQuestGUI::getCurInstance())
        if (screen->isOpen()) screen->updateData();
}

void EventScreens::victoryStarsChanged(int collectedTier) {
    CollectStarGUI* window = CollectStarGUI::getCurInstance();
    if (!window || !window->isRunning()) return;
    // Tiers count from 0, so 0 is a collected first tier, and a negative value means that the
    // stars changed without a collection.
    if (collectedTier >= 0)
        window->onGetReward(collectedTier);
    else
        window->reload();
}

void EventScreens::showVictoryStarMark() {
    CityScreens* city = CityScreens::getCurInstance();
    // City screen, panel and slider may each be absent, for example outside the city; the mark is
    // then not set.
    CityGUITopLeft* panel = city ? city->getCityGUITopLeft() : nullptr;
    if (EventSlider* slider = panel ? panel->getEventSlider() : nullptr) slider->showNotify(EventSlider::kVicStar);
}

void EventScreens::spendGRolled(int value) {
    GitfForUseGGUI* board = GitfForUseGGUI::getCurInstance();
    if (board && board->isRunning())
        board->onRollDice(value);
    else
        GitfForUseGGUI::destroyInstance();
}

void EventScreens::spendGStateArrived() {
    GitfForUseGGUI* board = GitfForUseGGUI::getCurInstance();
    if (board && board->isRunning())
        board->onStateArrived();
    else
        GitfForUseGGUI::destroyInstance();
}

void EventScreens::dailyChestAnswered(int code) {
    // Unlike updateDailyQuest this does not ask whether the track is open. A kept window may be
    // closed before the answer comes, and a refusal missed then would leave its chest pending.
    if (DailyQuestGUI* track = DailyQuestGUI::getCurInstance()) track->onChestAnswer(code);
}

void EventScreens::goblinShopContents(CPacket& reply) {
    GoblinShop* shop = GoblinShop::getCurInstance();
    // The reply is handed on unread, so the shop does the parsing; with no shop running its
    // contents are ignored.
    if (shop && shop->isRunning()) shop->onRenewShop(reply);
}

void EventScreens::startEventDailyGift(const std::string& title, const std::string& message,
                                       const std::vector<DataInventoryItem>& gifts,
                                       std::function<void()> acceptCallback, std::function<void()> closeCallback,
                                       bool flyToInventory) {
    // If no window can be made, neither callback is ever called.
    if (EventDailyGiftGUI* window = EventDailyGiftGUI::getInstance())
        window->startDialog(title, message, gifts, std::move(acceptCallback), std::move(closeCallback), flyToInventory);
}

void EventScreens::openLoginGift() {
    if (Login7dayGUI* window = Login7dayGUI::getInstance()) window->startDialog();
}

void EventScreens::openFreeGoatGift() {
    if (FreeGoatGui* window = FreeGoatGui::getInstance()) window->startDialog();
}

// Only a ranking window on screen takes the list.
void EventScreens::goatRankArrived(std::vector<UserInfoStruct>& list) {
    // The caller's list is given up only when there is a window; otherwise it stays as it was.
    if (RankGoat* window = RankGoat::getCurInstance()) window->setRankList(std::move(list));
}
