/*
 * Fills an action menu with four buttons that act on one friend. init builds the buttons once;
 * startDialog stores the friend and places the menu, and the handlers later take the user id from
 * that stored copy. It must therefore be set before a button can be tapped. The visit is the only
 * action that first waits for the clouds to close.
 */
#include "Game/GUIs/Friends/FriendActionDialog.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Friends/FriendActions.h"
#include "Game/GuiFactory.h"
#include "Game/GUIs/Friends/SendMessageGUI.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Director.h"

namespace {
// Must equal the number of entries in the table in init: the loop there indexes the table by it,
// and the menu reserves this many places.
constexpr int kButtons = 4;
const engine::Size kPlainButton(150, 34);
} // namespace

bool FriendActionDialog::init() {
    if (!ActionMenu::init()) return false;
    initWithSize(kButtons);
    const struct {
        const char* key;
        engine::SEL_ControlHandler handler;
    } buttons[] = {{"CLAN_ACTION_VISIT", control_selector(FriendActionDialog::visitPlayer)},
                   {"L_Send_Message", control_selector(FriendActionDialog::sendMessage)},
                   {"L_Send_Gift", control_selector(FriendActionDialog::sendGift)},
                   {"L_Un_Friend", control_selector(FriendActionDialog::unFriend)}};
    for (int i = 0; i < kButtons; ++i) {
        fr::Button* b = GuiFactory::createButtonWithFrameName("", kButtonFrame);
        // A pack without the button's picture still gets a box a person can see and tap.
        if (b && b->getContentSize().height <= 0) b->setContentSize(kPlainButton);
        // Places count down while the table counts up: the visit gets place 4 and unfriend place
        // 1. A button the menu does not take gets no name and no handler.
        if (!addButton(b, localizedText(buttons[i].key), kButtons - i)) continue;
        // Named by its text's key, so a script can find it.
        b->setName(buttons[i].key);
        b->addTargetWithActionForControlEvents(this, buttons[i].handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    return true;
}

void FriendActionDialog::startDialog(const InGameDunmarchUser& friendUser, const engine::Vec2& point) {
    user = friendUser;
    if (LabelBM* name = getTitle()) name->setString(user.name);
    ActionMenu::startDialog(point);
    // A menu near the top comes down until its top is visible.
    const float height = getContentSize().height;
    // The part of the menu below its anchor. With height 200, anchor 0.5 and a visible height of
    // 640, a menu at y 600 would reach 700; it moves to 640 + 100 - 200 = 540, so its top lies
    // exactly at 640.
    const float below = getAnchorPoint().y * height;
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    if (visible < getPosition().y + height - below)
        setPosition(engine::Vec2(getPosition().x, visible + below - height));
}

void FriendActionDialog::visitPlayer(engine::Ref* sender, unsigned) {
    // The same menu is shown again later, so a scale left on the button by the tap must not
    // remain.
    if (auto* b = dynamic_cast<engine::Node*>(sender)) b->setScale(1.f);
    removeFromParentAndCleanup(true);
    // A false result means the clouds will not make the call, so the visit is sent at once. The
    // menu is already detached by then and has to stay alive until the callback.
    if (!CityHudView::get().closeCurtain(callfunc_selector(FriendActionDialog::sendVisitPlayer), this))
        sendVisitPlayer();
}

void FriendActionDialog::sendVisitPlayer() {
    if (CityMgr* city = CityMgr::getInstance()) city->sendVisitPlayer(user.userId);
}

void FriendActionDialog::sendMessage(engine::Ref*, unsigned) {
    if (SendMessageGUI* dialog = SendMessageGUI::getInstance()) dialog->startWithFriend(user.userId);
    removeFromParentAndCleanup(true);
}

void FriendActionDialog::sendGift(engine::Ref*, unsigned) {
    // Any result other than waiting closes the menu.
    if (FriendActions::getInstance()->sendGift(user.userId, Utility::getCurTime()) == FriendActions::kGiftWaiting)
        return;
    removeFromParentAndCleanup(true);
}

void FriendActionDialog::unFriend(engine::Ref*, unsigned) {
    FriendActions::getInstance()->unFriend(user.userId);
    removeFromParentAndCleanup(true);
}
