/*
 * Counts down the seconds left of a recording from the battle's tick. setTime stores the length
 * and the starting tick and resets the cached value; loop then works out the time left and writes
 * the label only when the whole second changes. updateEffectTheme is independent of the clock and
 * shows or hides the theme label.
 */
#include "Game/GUIs/Replay/GuiTimeReplayBattle.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "engine/base/Director.h"
#include "widgets/UIWidget.h"

using namespace replay_panels;

bool GuiTimeReplayBattle::init() { return engine::Layer::init(); }

void GuiTimeReplayBattle::initGui() {
    if (!root) {
        root = loadLayout(this, kLayoutFile, "GuiTimeReplayBattle");
        if (!root) return;
        root->setSize(engine::Director::getInstance()->getVisibleSize());
    }
    setLabel(root, "label_Text", localizedText(kCaptionKey));
}

void GuiTimeReplayBattle::setTime(long seconds, int tick) {
    duration = seconds;
    startTick = tick;
    // The time left is never below 0, so -1 matches nothing and the next loop is sure to write the
    // label.
    remaining = -1;
    timeText.clear();
}

void GuiTimeReplayBattle::loop() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // Without a battle the tick equals the start, so nothing has elapsed and the full duration
    // shows.
    const long long tick = battle ? battle->getTick() : startTick;
    // Whole seconds by truncating division; a tick before the start shows the whole recording.
    const long long elapsed = (tick - static_cast<long long>(startTick)) / BattleMgr::kTicksPerSecond;
    // With a duration of 180, kTicksPerSecond ticks after the start give 179, and one tick earlier
    // still 180. Past the end the value stays at 0.
    long long left = static_cast<long long>(duration) - (elapsed > 0 ? elapsed : 0);
    if (left < 0) left = 0;
    if (left == remaining) return;
    remaining = left;
    timeText = Utility::timeToShortString(static_cast<long>(left));
    setLabel(root, "label_Time", timeText);
}

void GuiTimeReplayBattle::updateEffectTheme() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const int theme = battle ? battle->theme : 0;
    CustomExt::UIWidget* label = find(root, "label_Effect_Theme");
    if (!label) return;
    // Whatever kind of replay: the theme changed the battle being shown.
    label->setVisible(theme > 0);
    if (theme > 0) setLabel(root, "label_Effect_Theme", BattleScreenParts::themeText(theme));
}

std::string GuiTimeReplayBattle::getLabelText(const std::string& name) const { return labelText(root, name); }

bool GuiTimeReplayBattle::isThemeShown() const {
    const CustomExt::UIWidget* label = find(root, "label_Effect_Theme");
    return label && label->isVisible();
}
