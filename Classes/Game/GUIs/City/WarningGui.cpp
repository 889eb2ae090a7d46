/*
 * Shows a full-screen notice that the city is under attack and counts down the time left. initGui
 * builds the layout, setAttackingTime starts or corrects the countdown, and a one-second tick
 * lowers it until the application is reset.
 */
#include "Game/GUIs/City/WarningGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

void WarningGui::initGui() {
    // A second call keeps the existing layout; after a failed read, root is still null and a later
    // call tries again.
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayout);
    if (!root) {
        engine::log("WarningGui: %s cannot be read", kLayout);
        return;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    root->setSize(visible);
    setContentSize(visible);
    if (CustomExt::UIWidget* background = layout_widgets::find(root, "bgImage")) {
        background->setScale(ScreenUtils::getInstance()->getMinScale());
        background->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    }
    const char* const texts[][2] = {{"labelNotice", "ATTACKING_NOTICE"},
                                    {"labelTitle", "ATTACKING_TITLE"},
                                    {"labelMsg", "ATTACKING_MSG"},
                                    {"labelTimeRemain", "ATTACKING_TIME_REMAIN"}};
    for (const auto& t : texts) layout_widgets::setLabel(root, t[0], localizedText(t[1]));
}

void WarningGui::setAttackingTime(long long seconds) {
    attackingTime = seconds;
    // Turns time already elapsed into time left: 10 seconds short of kLongestAttack leaves 10. A
    // negative input gives the full length, one past the limit gives 0 and restarts at once.
    remaining = static_cast<float>(std::clamp(kLongestAttack - seconds, 0LL, kLongestAttack));
    ticks = 0;
    showTime();
    if (remaining <= 0.f) {
        restart();
        return;
    }
    // A new time during a countdown replaces the remaining seconds without scheduling a second
    // tick.
    if (!counting) schedule(schedule_selector(WarningGui::onTick), 1.0f);
    counting = true;
}

void WarningGui::onTick(float) {
    if (!counting) return;
    ++ticks;
    remaining -= 1.f;
    if (remaining <= 0.f) {
        remaining = 0.f;
        restart();
        return;
    }
    showTime();
}

std::string WarningGui::getTimeText() const { return Utility::timeToShortString(static_cast<long>(remaining)); }

void WarningGui::showTime() { layout_widgets::setLabel(root, "labelTime", getTimeText()); }

void WarningGui::restart() {
    if (counting) unschedule(schedule_selector(WarningGui::onTick));
    counting = false;
    showTime();
    // Stops the timer every time but resets the application once per object; the flag is set
    // before the reset, so a repeated call ends here.
    if (restarted) return;
    restarted = true;
    engine::log("WarningGui: the attack is over, the application starts again");
    PlatformUtil::resetApp();
}
