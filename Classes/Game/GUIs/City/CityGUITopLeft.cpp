#include "Game/GUIs/City/CityGUITopLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

void CityGUITopLeft::initGUI() {
    if (!levelPanel) {
        levelPanel = engine::Node::create();
        addChild(levelPanel);
    }
    makeTutorialButtons(kTutorialButtons);
    if (inboxButton) return;
    engine::Sprite* picture = engine::Sprite::create(kInboxPicture);
    if (!picture) {
        // Without its picture the button is still there to be pressed.
        picture = engine::Sprite::create();
        picture->setContentSize(engine::Size(kInboxButtonSize, kInboxButtonSize));
    }
    inboxButton = fr::Button::create(picture);
    if (!inboxButton) {
        engine::log("CityGUITopLeft: the inbox button cannot be made");
        return;
    }
    inboxButton->setName(kInboxButtonName);
    inboxButton->setTag(kInboxTag);
    const engine::Size size = inboxButton->getContentSize();
    const float top = engine::Director::getInstance()->getVisibleSize().height;
    inboxButton->setPosition(engine::Vec2(kMargin + size.width / 2, top - kLevelPanelHeight - size.height / 2));
    inboxButton->addTargetWithActionForControlEvents(this, control_selector(CityGUITopLeft::onInbox),
                                                     engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    buttons->addChild(inboxButton);
    drawInboxBadge();
}

void CityGUITopLeft::showInboxNotice(int count) {
    inboxNotice = count > 0 ? count : 0;
    drawInboxBadge();
}

void CityGUITopLeft::hideInboxNotice() {
    inboxNotice = 0;
    drawInboxBadge();
}

void CityGUITopLeft::drawInboxBadge() {
    if (!inboxButton) return;
    if (!inboxBadge && inboxNotice > 0) {
        inboxBadge = LabelBM::create("", FONT_TYPE_2);
        if (!inboxBadge) return;
        const engine::Size size = inboxButton->getContentSize();
        inboxBadge->setPosition(engine::Vec2(size.width, size.height));
        inboxButton->addChild(inboxBadge, 1);
    }
    if (!inboxBadge) return;
    inboxBadge->setText(std::to_string(inboxNotice));
    inboxBadge->setVisible(inboxNotice > 0);
}

void CityGUITopLeft::onInbox(engine::Ref*, unsigned) {
    hideInboxNotice();
    BattleReportGUI::startDialog();
}
