/*
 * Shows a two-line banner whose first line counts down a number of seconds and whose second line
 * can carry an expected time. init builds the labels, setTimeRemain stores the start on the
 * synchronised clock and schedules loop, and loop recomputes the time left on each call until it
 * reaches zero and unschedules itself.
 */
#include "Game/GUIs/Loading/MaintainGui.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

MaintainGui* MaintainGui::create() { return engine::create<MaintainGui>(); }

bool MaintainGui::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // Returns null when the label cannot be made, so the users of firstLine and secondLine test
    // them first.
    auto makeLine = [&](float y) {
        LabelBM* line = LabelBM::create("", FONT_TYPE_2, size.width, engine::TextHAlignment::CENTER);
        if (!line) return line;
        line->setColor(Utility::getColor(2));
        line->setPosition(engine::Vec2(size.width * 0.5f, y));
        addChild(line);
        return line;
    };
    firstLine = makeLine(size.height - BORDER_SIZE * 20);
    secondLine = makeLine(size.height - BORDER_SIZE * 25);
    startTime = 0;
    counting = false;
    prefix = localizedText("MAINTAIN");
    lastShown.clear();
    return true;
}

// With an empty text the second line is left as it is; only the first line is cleared here.
void MaintainGui::setTimeRemain(int seconds, const std::string& text) {
    remaining = seconds;
    startTime = static_cast<long long>(Utility::getCurTime());
    counter = 0;
    counting = true;
    if (firstLine) firstLine->setText("");
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(MaintainGui::loop), this, 0.01f, false);
    if (!text.empty() && secondLine) secondLine->setText(localizedText("EXPECTED_TIME") + text);
}

void MaintainGui::loop(float) {
    if (!counting) return;
    ++counter;
    // Seconds passed on the synchronised clock, not calls counted as thirtieths of a second.
    const long long left = remaining - (static_cast<long long>(Utility::getCurTime()) - startTime);
    if (left <= 0) {
        startTime = 0;
        counting = false;
        if (firstLine) firstLine->setText("");
        engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(MaintainGui::loop), this);
        return;
    }
    const std::string t = Utility::timeToShortString(static_cast<long>(left));
    // The loop runs far more often than the text changes, so the label is set only when the
    // formatted time differs from the last one.
    if (t != lastShown) {
        if (firstLine) firstLine->setText(prefix + t);
        lastShown = t;
    }
}
