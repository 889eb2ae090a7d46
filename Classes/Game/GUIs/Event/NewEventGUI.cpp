/*
 * Keeps the event notices and their pictures and shows them as tabs in a window shared through
 * BGTabSmall. startDialog makes the tabs; choosing one leads through onTab to showTab, which puts
 * the picture on the page as a button. showTab also stores the notice's link, which
 * openEventNotify opens when that button is pressed.
 */
#include "Game/GUIs/Event/NewEventGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/Mail/Inbox.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

NewEventGUI::~NewEventGUI() { resetData(); }

void NewEventGUI::resetData() {
    for (engine::Ref*& picture : pictures) {
        if (picture) picture->release();
        picture = nullptr;
    }
}

void NewEventGUI::setTab(engine::Ref* picture, int index) {
    if (index < 0 || index >= kPictureSlots) return;
    // The new picture is retained before the old one is released, so setting the same object again
    // cannot free it in between. A null picture empties the slot.
    if (picture) picture->retain();
    if (pictures[index]) pictures[index]->release();
    pictures[index] = picture;
}

engine::Ref* NewEventGUI::getTab(int index) const {
    return index >= 0 && index < kPictureSlots ? pictures[index] : nullptr;
}

// ---- the window ----

void NewEventGUI::startDialog() {
    ++openings;
    BGTabSmall* window = BGTabSmall::getInstance();
    if (!window) {
        engine::log("NewEventGUI: no tabbed window");
        return;
    }
    // Clears the shared window first, so that tabs from an earlier opening do not remain beside
    // the new ones.
    window->resetGui();
    for (size_t i = 0; i < messages.size(); ++i) {
        TabButton* tab = TabButton::create();
        if (!tab) continue;
        tab->setText(localizedText(messages[i].subject));
        // The index into messages goes along with the callback, and showTab uses it for both the
        // picture and the notice.
        tab->setCallBack(engine::CallFuncN::create(this, callfuncN_selector(NewEventGUI::onTab)), static_cast<int>(i));
        window->addTab(tab);
    }
    window->startDialog();
}

void NewEventGUI::onTab(engine::Node* tab) {
    if (tab) showTab(tab->getTag());
}

void NewEventGUI::showTab(int tab) {
    BGTabSmall* window = BGTabSmall::getCurInstance();
    if (!window) return;
    // The old page goes first, so a tab whose picture is absent shows an empty page instead of the
    // previous notice. In that case the stored link is left unchanged.
    window->removeGUI();
    auto* picture = dynamic_cast<engine::Texture2D*>(getTab(tab));
    if (!picture || tab < 0 || static_cast<size_t>(tab) >= messages.size()) return;
    link = messages[static_cast<size_t>(tab)].link;
    fr::Button* button = fr::Button::create(engine::Sprite::createWithTexture(picture));
    if (!button) return;
    button->setZoomOnTouchDown(false);
    button->setDefaultTouchPriority(0);
    button->addTargetWithActionForControlEvents(this, control_selector(NewEventGUI::openEventNotify),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    window->setPage(button);
    if (engine::Node* content = window->getContentPanel()) {
        const engine::Size size = content->getContentSize();
        // Centred in the panel, then moved down by three border widths.
        button->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 3.f * static_cast<float>(BORDER_SIZE)));
    }
}

void NewEventGUI::openEventNotify(engine::Ref*, unsigned) {
    if (TutorialMgr::getInstance()->isDoing()) {
        engine::log("notice link kept: the tutorial runs");
        return;
    }
    Inbox::openMessageLink(link);
}
