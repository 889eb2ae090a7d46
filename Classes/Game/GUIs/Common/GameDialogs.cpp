/*
 * Passes dialog requests on to the shared message box, the notices, the waiting overlay and the
 * purchase dialogs, keeping no state of its own. Message setters act on the box that already
 * exists and do nothing before the first one is made. Open a message first and adjust it
 * afterwards, because opening resets the title, text, close label and callbacks.
 */
#include "Game/GUIs/Common/GameDialogs.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Shop/BuyResDialog.h"

#include <utility>

namespace {
// Does not create a box, so the result can be null and has to be checked. A non-null box may still
// be off the stage.
CustomDialog* box() { return CustomDialog::getCurInstance(); }
} // namespace

void GameDialogs::startDialog(CloseCallBack* callBack, const std::string& title, const std::string& text,
                              bool showAccept) {
    CustomDialog::startDialog(callBack, title, text, showAccept);
}

void GameDialogs::startDialog(CloseCallBack* callBack, engine::CallFunc* onAccept, const std::string& title,
                              const std::string& text, bool showAccept) {
    CustomDialog::startDialog(callBack, onAccept, title, text, showAccept);
}

void GameDialogs::showMessage(const std::string& title, const std::string& text, const std::string& acceptLabel,
                              std::function<void()> onAccept, bool onlyAccept) {
    CustomDialog::showMessage(title, text, acceptLabel, std::move(onAccept), onlyAccept);
}

// Still true while the box plays its closing animation.
bool GameDialogs::isMessageShowing() const { return CustomDialog::isShowing(); }

// Hides the box without going through CustomDialog::remove, so its exit handling drops the
// callbacks: a message opened with an accept function loses it here unrun. The isShowing test also
// guarantees that box() is not null.
void GameDialogs::hideMessage() {
    if (!CustomDialog::isShowing()) return;
    if (fr::GuiMgr* guis = fr::GuiMgr::shared()) guis->hidePopup(box(), false);
}

// Takes ready text; unlike startDialog, nothing here looks up a localisation key. The same holds
// for setMessageText.
void GameDialogs::setMessageTitle(const std::string& text) {
    if (CustomDialog* b = box()) b->setTitle(text);
}

void GameDialogs::setMessageText(const std::string& text) {
    if (CustomDialog* b = box()) b->setText(text);
}

void GameDialogs::setAcceptLabel(const std::string& text) {
    if (CustomDialog* b = box()) b->setAcceptLabel(text);
}

// Replaces the accept text by a price; a later setAcceptLabel removes the price again, so the last
// call wins.
void GameDialogs::setAcceptLabelG(int amount) {
    if (CustomDialog* b = box()) b->setAcceptLabelG(amount);
}

void GameDialogs::setCloseLabel(const std::string& text) {
    if (CustomDialog* b = box()) b->setCloseLabel(text);
}

void GameDialogs::showOnlyAcceptButton() {
    if (CustomDialog* b = box()) b->showOnlyAcceptButton();
}

// Replaces the callback given to startDialog. The box does not own it, so it must outlive its use.
void GameDialogs::setCloseCallBack(CloseCallBack* callBack) {
    if (CustomDialog* b = box()) b->setCloseCallBack(callBack);
}

// Null means either no box or no callback. It is also null inside a running callback, since the
// box empties its slots first, unless a new message has set one.
CloseCallBack* GameDialogs::getCloseCallBack() const {
    CustomDialog* b = box();
    return b ? b->getCloseCallBack() : nullptr;
}

// Call it after opening, which clears this slot. It takes precedence over the close callback when
// the box is closed, and null removes it.
void GameDialogs::setCloseCallFunc(engine::CallFunc* callFunc) {
    if (CustomDialog* b = box()) b->setCloseCallFunc(callFunc);
}

// A box that is off the stage has no parent, and then nothing happens.
void GameDialogs::bringMessageToFront() {
    CustomDialog* b = box();
    if (!b) return;
    if (engine::Node* screen = b->getParent()) screen->bringChildToFront(b);
}

void GameDialogs::popUpNotify(const std::string& text, const engine::Color3B& colour) {
    if (TextNotify* notices = TextNotify::getInstance()) notices->popUpNotify(text, colour);
}

void GameDialogs::popUpNotifyTextColor(const std::string& text, const engine::Color3B& colour, const std::string& part1,
                                       const engine::Color3B& colour1, const std::string& part2,
                                       const engine::Color3B& colour2, const std::string& part3,
                                       const engine::Color3B& colour3) {
    if (TextNotify* notices = TextNotify::getInstance())
        notices->popUpNotifyTextColor(text, colour, part1, colour1, part2, colour2, part3, colour3);
}

void GameDialogs::popUpGetDElixir(long paid, long gained, const engine::Color3B& colour) {
    if (TextNotify* notices = TextNotify::getInstance()) notices->popUpGetDElixir(paid, gained, colour);
}

void GameDialogs::popUpBuyUranium(long paid, long gained) {
    if (TextNotify* notices = TextNotify::getInstance()) notices->popUpBuyUranium(paid, gained);
}

void GameDialogs::showWaiting() {
    if (WaitingGUI* overlay = WaitingGUI::getinstance()) overlay->show();
}

// Uses the current overlay only, so hiding without one does nothing.
void GameDialogs::hideWaiting() {
    if (WaitingGUI* overlay = WaitingGUI::getCurInstance()) overlay->hide();
}

void GameDialogs::startBuyResDialog(engine::CallFunc* onBought, int gold, int elixir, int darkElixir, int g) {
    BuyResDialog::startBuyResDialog(onBought, gold, elixir, darkElixir, g);
}

void GameDialogs::startBuyTimeDialog(engine::CallFunc* onBought, const std::string& title, const std::string& text,
                                     int price) {
    BuyResDialog::startBuyTimeDialog(onBought, title, text, price);
}
