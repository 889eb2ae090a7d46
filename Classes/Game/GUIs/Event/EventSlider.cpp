#include "Game/GUIs/Event/EventSlider.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Event/CollectStarGUI.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"
#include "Game/Events/OlympusMgr.h"

void EventSlider::initGUI() {
    if (!eventButtons.empty()) return;
    // The buttons that open their event's window; the others are marks only.
    const struct {
        const char* name;
        engine::SEL_ControlHandler open;
    } openers[] = {
        {kVicStar, control_selector(EventSlider::openVicStar)},
        {kRockMaze, control_selector(EventSlider::openRockMaze)},
        {kOlympus, control_selector(EventSlider::openOlympus)},
    };
    for (const char* name : {kGoat, kRose, kVicStar, kRockMaze, kOlympus, kResIsland}) {
        engine::Node* button = nullptr;
        for (const auto& o : openers) {
            if (name != std::string(o.name)) continue;
            if (fr::Button* opener = BattleScreenParts::plainButton()) {
                opener->addTargetWithActionForControlEvents(this, o.open, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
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

void EventSlider::openRockMaze(engine::Ref*, unsigned) {
    if (RockMazeGUI* board = RockMazeGUI::getInstance()) board->startDialog();
}
void EventSlider::openOlympus(engine::Ref*, unsigned) { OlympusMgr::getInstance()->showOlympusGUI(); }
