/*
 * Builds one tab and keeps a row of tabs exclusive: a touch deselects all tabs under the same
 * parent, selects this one and then runs the stored call func. The tabs share no state besides
 * that parent, so they must be its direct children. Calling setSelected alone changes only the
 * looks of one tab and runs no page. The badge works apart from selection.
 */
#include "Game/GUIs/Clan/TabButton.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GuiFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

TabButton* TabButton::create() {
    auto* tab = new TabButton();
    if (tab->init()) {
        tab->autorelease();
        return tab;
    }
    delete tab;
    return nullptr;
}

TabButton::~TabButton() {
    // Matches the retain in storeCallFunc.
    if (callFunc) callFunc->release();
}

bool TabButton::init() {
    if (!engine::Sprite::init()) return false;
    // Without its picture (a log line) the tab still selects and runs its page.
    button = GuiFactory::createButtonWithFrameName("", kButtonFrame);
    if (!button) return false;
    setContentSize(button->getContentSize());
    const engine::Size size = getContentSize();
    // The middle of the tab, one unit lower: a button of 100 by 40 sits at (50, 19).
    const engine::Vec2 at(size.width / 2, size.height / 2 - 1);
    button->setPosition(at);
    // Acts on touch-down, so the page changes before the finger is lifted.
    button->addTargetWithActionForControlEvents(this, control_selector(TabButton::tabCallBack),
                                                engine::CONTROL_EVENT_TOUCH_DOWN);
    button->setZoomOnTouchDown(false);
    button->setTouchPriority(0);
    addChild(button);

    const engine::Vec2 labelAt(at.x, at.y + BORDER_SIZE);
    selectedBackground = engine::Sprite::createWithSpriteFrameName(kSelectedLabelFrame);
    if (selectedBackground) {
        selectedBackground->setPosition(at);
        selectedBackground->setVisible(false);
        addChild(selectedBackground);
    }
    normalBackground = engine::Sprite::createWithSpriteFrameName(kNormalLabelFrame);
    if (normalBackground) {
        normalBackground->setPosition(labelAt);
        addChild(normalBackground);
    }
    // The label wraps at the width of its background; without that picture -1 is passed instead.
    const float wrap = normalBackground ? normalBackground->getContentSize().width : -1.f;
    label = LabelBM::create("", FONT_TYPE_2, wrap, engine::TextHAlignment::CENTER);
    if (label) {
        label->setPosition(labelAt);
        label->setScale(0.9f);
        addChild(label);
    }
    return true;
}

float TabButton::getNormalBackgroundHeight() const {
    return normalBackground ? normalBackground->getContentSize().height : 0.f;
}

void TabButton::setText(const std::string& text) {
    if (label) label->setText(text);
}

void TabButton::storeCallFunc(engine::ActionInstant* f) {
    // Retained before the old one is released, so setting the same call func again cannot destroy
    // it in between. Null just clears the callback.
    if (f) f->retain();
    if (callFunc) callFunc->release();
    callFunc = f;
}

void TabButton::setCallBack(engine::CallFunc* f) { storeCallFunc(f); }

void TabButton::setCallBack(engine::CallFuncN* f, int tag) {
    storeCallFunc(f);
    // The tag goes on the button and not on the tab, because the button is the node the call func
    // is started with.
    button->setTag(tag);
}

void TabButton::setSelected(bool select) {
    selected = select;
    if (selectedBackground) selectedBackground->setVisible(select);
    if (normalBackground) normalBackground->setVisible(!select);
    // Removed in both cases, so selecting a tab twice does not stack two pictures.
    button->removeChildByTag(kSelectedPictureTag, true);
    if (!select) return;
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kSelectedFrame)) {
        const engine::Size size = button->getContentSize();
        picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        button->addChild(picture, 0, kSelectedPictureTag);
    }
}

void TabButton::tabCallBack(engine::Ref*, unsigned) {
    if (engine::Node* bar = getParent()) {
        const std::vector<engine::Node*> siblings = bar->getChildren();
        // Children of the parent that are not tabs are skipped. This tab is deselected too and
        // selected again after the loop.
        for (engine::Node* child : siblings)
            if (auto* tab = dynamic_cast<TabButton*>(child)) tab->setSelected(false);
    }
    setSelected(true);
    // Last: the page shown may reset the window and so drop this tab.
    if (callFunc) {
        // Sets the node that a CallFuncN passes to its handler, so it has to come before execute.
        callFunc->startWithTarget(button);
        callFunc->execute();
    }
}

void TabButton::showNotify() {
    if (!badge) {
        badge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
        if (!badge) return;
        const engine::Vec2 at = button->getPosition();
        const float buttonWidth = button->getContentSize().width;
        // Places the badge one badge width in from the button's right edge: a button 100 wide at x
        // 50 and a badge 20 wide give 50 + 50 - 20 = 80.
        badge->setPosition(engine::Vec2(at.x + buttonWidth / 2 - badge->getContentSize().width, at.y));
        addChild(badge, kBadgeZOrder);
    }
    // An earlier blink is stopped first; two running at once would both toggle the badge and spoil
    // the rhythm. Made visible before the new blink, it shows for half a second, then hides for
    // half a second, and so on.
    badge->stopAllActions();
    badge->setVisible(true);
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kBlinkHalfPeriod), engine::ToggleVisibility::create()})));
}

void TabButton::hideNotify() {
    if (!badge) return;
    // Hiding alone would not last, as the running blink would toggle the badge back on. The sprite
    // is kept for the next showNotify.
    badge->stopAllActions();
    badge->setVisible(false);
}

void TabButton::describe(std::string& out) const {
    engine::Sprite::describe(out);
    if (selected) out += " selected";
}
