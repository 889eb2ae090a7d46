/*
 * Shows what the next stable level brings, starts the upgrade and celebrates it. Both windows read
 * GoatEventMgr afresh in startDialog and compare cap(), the figures of now, with getCap of the
 * level given by shownLevel. The order in upgrade matters, because the celebration window must
 * read the figures while the old level still holds. Its fireworks run on a timer from finishStart
 * until their number is reached or the window leaves.
 */
#include "Game/GUIs/Event/StableInfo.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

enum Tag { kClose = 1, kUpgrade = 2 };
constexpr float kSmallScreen = 0.6f;
constexpr int kGameScreen = 2;
constexpr int kFireworkZOrder = 10001;
constexpr float kFireworkGap = 0.5f;

GoatEventMgr* goats() { return GoatEventMgr::getInstance(); }

// The text, the figure now, " + " and what the level shown adds; the bars of the level shown and
// of now against the top level.
void figure(CustomExt::UIWidget* root, const char* key, int now, int next, int top, const char* nextBar,
            const char* nowBar) {
    // The gain is the difference, not the new total: 10 now and 15 next reads "10 + 5".
    setLabel(root, key, localizedText(key) + std::to_string(now) + " + " + std::to_string(next - now));
    // A top the file lacks leaves the bars empty, not full.
    table_rows::setBar(root, nextBar, top > 0 ? table_rows::percentOf(next, top) : 0);
    table_rows::setBar(root, nowBar, top > 0 ? table_rows::percentOf(now, top) : 0);
}

} // namespace

int StableInfo::shownLevel(int campLevel) {
    // One level ahead, but never past the top. With a top of 5, level 3 shows 4, and both 4 and 5
    // show 5.
    return campLevel < GoatEventMgr::kTopCampLevel - 1 ? campLevel + 1 : GoatEventMgr::kTopCampLevel;
}

bool StableInfo::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(StableInfo::close));
    wireButton(root, "upgrade", kUpgrade, control_selector(StableInfo::upgrade));
    return true;
}

void StableInfo::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

void StableInfo::startDialog() {
    GoatEventMgr* m = goats();
    const int level = m->campLevel;
    const int n = shownLevel(level);
    const GoatEventMgr::Cap next = m->getCap(n);
    const GoatEventMgr::Cap top = m->getCap(GoatEventMgr::kTopCampLevel);
    const GoatEventMgr::Cap now = m->cap();
    char title[128];
    // The localized text is itself the format and has to take exactly one int. Text longer than
    // the buffer is cut at 127 characters.
    std::snprintf(title, sizeof title, localizedText("L_TRAI_DE_CAP").c_str(), n);
    setLabel(root, "L_TRAI_DE_CAP", title);
    figure(root, "L_DE_GIVE_PER_DAY", now.numCanDrop, next.numCanDrop, top.numCanDrop, "de_per_day_new", "de_per_day");
    figure(root, "L_DE_RECEIVE_PER_DAY", now.numCanReceive, next.numCanReceive, top.numCanReceive, "num_de_new",
           "num_de");
    figure(root, "L_MAX_NUM_DE", now.maxCapacity, next.maxCapacity, top.maxCapacity, "max_num_de_new", "max_num_de");
    // The price is that of the level shown, not of the present one.
    setLabel(root, "upgrade_button_label", std::to_string(next.requireMedal));
    goat_screens::enableButton(root, "upgrade", m->canUpgradeStable());
    BasePopupDialog::startDialog();
}

void StableInfo::upgrade(engine::Ref*, unsigned) {
    GoatEventMgr* m = goats();
    // Asked again on the touch, since the button's state dates from startDialog.
    if (!m->canUpgradeStable()) return;
    // The celebration shows the figures before the new level.
    if (MapMgr::scale > kSmallScreen) {
        // On a scale of 0.6 or less a plain message takes the place of this window.
        if (StableLevelUpGUI* window = StableLevelUpGUI::getInstance()) window->startDialog();
    } else {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "L_NOTIFY_STABLE_LEVEL_UP", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) {
            box->showOnlyAcceptButton();
            box->setAcceptLabel(localizedText("L_CONFIRM"));
        }
    }
    // Runs after the celebration has read campLevel and cap(). With the level raised first, that
    // window would show the step after the one just bought.
    m->upgradeStable();
    remove();
}

void StableInfo::close(engine::Ref*, unsigned) { closeDialog(); }

bool StableLevelUpGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(StableLevelUpGUI::close));
    return true;
}

void StableLevelUpGUI::onExit() {
    // Stops the timer when the window leaves before all the fireworks have gone off.
    unschedule(schedule_selector(StableLevelUpGUI::fireworks));
    BasePopupDialog::onExit();
    dropInstance(this);
}

void StableLevelUpGUI::startDialog() {
    GoatEventMgr* m = goats();
    const int n = StableInfo::shownLevel(m->campLevel);
    const GoatEventMgr::Cap next = m->getCap(n);
    const GoatEventMgr::Cap now = m->cap();
    setLabel(root, "L_NUM_DE_DROP_PER_DAY", std::to_string(now.numCanDrop));
    setLabel(root, "L_NUM_DE_REC_PER_DAY", std::to_string(now.numCanReceive));
    setLabel(root, "L_NUM_CAPACITY_DE", std::to_string(now.maxCapacity));
    setLabel(root, "L_NUM_DE_DROP_PER_DAY_NEW", std::to_string(next.numCanDrop));
    setLabel(root, "L_NUM_DE_REC_PER_DAY_NEW", std::to_string(next.numCanReceive));
    setLabel(root, "L_NUM_CAPACITY_DE_NEW", std::to_string(next.maxCapacity));
    // The level is written as that many strokes: 3 gives "III".
    setLabel(root, "lb_level", localizedText("LEVEL") + std::string(static_cast<size_t>(n), 'I'));
    BasePopupDialog::startDialog();
}

void StableLevelUpGUI::finishStart() {
    BasePopupDialog::finishStart();
    // The count starts over for each opening. The first firework goes off at once and the rest
    // follow every half second, so five of them would take two seconds.
    fireworksShot = 0;
    fireworks(0);
    schedule(schedule_selector(StableLevelUpGUI::fireworks), kFireworkGap);
}

void StableLevelUpGUI::fireworks(float) {
    if (fireworksShot >= kFireworks) return;
    // Counted before the screen and the particles are checked, so a firework that can't be made
    // still uses up its turn and the timer is sure to end.
    if (++fireworksShot == kFireworks) unschedule(schedule_selector(StableLevelUpGUI::fireworks));
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    engine::ParticleSystem* p = screen ? engine::ParticleSystemQuad::create(kFirework) : nullptr;
    if (!p) return;
    // Nothing here keeps the particle system, so it has to remove itself when it has burnt out.
    p->setAutoRemoveOnFinish(true);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Scattered around the centre, a little further to the right and up: on 1280 x 720, x runs
    // from 540 to 790 and y from 260 to 510.
    p->setPosition(engine::Vec2(visible.width / 2 + static_cast<float>(Utility::randomBetween(-100, 150)),
                                visible.height / 2 + static_cast<float>(Utility::randomBetween(-100, 150))));
    // Added to the game screen rather than to this window, so a firework can burn on after the
    // window closes.
    screen->addChild(p, kFireworkZOrder);
}

void StableLevelUpGUI::close(engine::Ref*, unsigned) { closeDialog(); }
