/*
 * Passes each call of ResIslandView on to the dialog concerned. Calls that show something use the
 * getter that builds the dialog when needed, while updates ask for the current instance and do
 * nothing without one, so a refresh does not bring up a screen the player has not opened.
 */
#include "Game/GUIs/ResIsland/ResIslandScreens.h"

#include "Game/GUIs/Event/EventDailyGiftGUI.h"
#include "Game/GUIs/ResIsland/ResIslandRankingGUI.h"
#include "Game/GUIs/ResIsland/ResIslandShops.h"
#include "Game/GUIs/ResIsland/SelectIslandGUI.h"

void ResIslandScreens::showScreen() {
    if (SelectIslandGUI* screen = SelectIslandGUI::getInstane()) screen->startDialog();
}

void ResIslandScreens::updateScreen() {
    if (SelectIslandGUI* screen = SelectIslandGUI::getCurInstance()) screen->updateGUI();
}

void ResIslandScreens::bounceItem(int type) {
    if (SelectIslandGUI* screen = SelectIslandGUI::getCurInstance()) screen->bounce(type);
}

void ResIslandScreens::enableRaids(bool on) {
    if (SelectIslandGUI* screen = SelectIslandGUI::getCurInstance()) screen->enableRaids(on);
}

void ResIslandScreens::updateShops() {
    if (BuyTicketGUI* shop = BuyTicketGUI::getCurInstance()) shop->updateGUI();
    if (BuyAresSwordGUI* shop = BuyAresSwordGUI::getCurInstance()) shop->updateGUI();
}

void ResIslandScreens::showDailyGift(const std::vector<DataInventoryItem>& gifts) {
    if (EventDailyGiftGUI* gift = EventDailyGiftGUI::getInstance())
        gift->startDialog("L_ROSE_EVENT_DAILY_GIFT_TITLE", "L_RES_ISLAND_EVENT_DAILY_GIFT_MSG", gifts);
}

void ResIslandScreens::rankingChanged() {
    // The dialog is kept after closing, so having a parent is what tells that it is on screen. A
    // closed one can skip the reload, as startDialog redraws the rows anyway.
    ResIslandRankingGUI* ranking = ResIslandRankingGUI::getCurInstance();
    if (ranking && ranking->getParent()) ranking->updateGUI();
}
