#include "Game/GUIs/Event/EventSlider.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Event/CollectStarGUI.h"
#include "Game/Events/OlympusMgr.h"

void EventSlider::initGUI() {
    if (!eventButtons.empty()) return;
    for (const char* name : {kGoat, kRose, kVicStar, kRockMaze, kOlympus, kResIsland}) {
        engine::Node* button = nullptr;
        // The victory-star button opens its window.
        if (name == std::string(kVicStar)) {
            if (fr::Button* opener = BattleScreenParts::plainButton()) {
                opener->addTargetWithActionForControlEvents(this, control_selector(EventSlider::openVicStar),
                                                            engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
                button = opener;
            }
        }
        // The Olympus button opens the event's map.
        if (name == std::string(kOlympus)) {
            if (fr::Button* opener = BattleScreenParts::plainButton()) {
                opener->addTargetWithActionForControlEvents(this, control_selector(EventSlider::openOlympus),
                                                            engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
                button = opener;
            }
        }
        if (!button) button = engine::Node::create();
        button->setName(name);
        button->setContentSize(engine::Size(kButtonSize, kButtonSize));
        button->setVisible(false);
        addChild(button);
        eventButtons.push_back(button);
    }
}

void EventSlider::reset() {
    for (engine::Node* button : eventButtons) button->setVisible(false);
}

void EventSlider::showEvent(const char* name, bool show) {
    for (engine::Node* button : eventButtons)
        if (button->getName() == name) button->setVisible(show);
}

void EventSlider::reorder() {
    float x = 0;
    for (engine::Node* button : eventButtons) {
        if (!button->isVisible()) continue;
        button->setPosition(engine::Vec2(x, 0));
        x += button->getContentSize().width;
    }
    setContentSize(engine::Size(x, kButtonSize));
}

void EventSlider::showNotify(const std::string& name) {
    for (engine::Node* button : eventButtons) {
        if (button->getName() != name || button->getChildByTag(kNoticeTag)) continue;
        if (NotifyIcon* badge = NotifyIcon::create()) button->addChild(badge, 0, kNoticeTag);
    }
}

std::vector<std::string> EventSlider::shownEvents() const {
    std::vector<std::string> names;
    for (const engine::Node* button : eventButtons)
        if (button->isVisible()) names.push_back(button->getName());
    return names;
}

void EventSlider::openVicStar(engine::Ref*, unsigned) {
    if (CollectStarGUI* window = CollectStarGUI::getInstance()) window->showDialog();
}

void EventSlider::openOlympus(engine::Ref*, unsigned) { OlympusMgr::getInstance()->showOlympusGUI(); }
