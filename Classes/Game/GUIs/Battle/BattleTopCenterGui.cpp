#include "Game/GUIs/Battle/BattleTopCenterGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"

bool BattleTopCenterGui::init() {
    if (!engine::Layer::init()) return false;
    initGui();
    return true;
}

void BattleTopCenterGui::initGui() {
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        // The countdown still runs; only its labels are missing.
        engine::log("BattleTopCenterGui: %s cannot be read", kLayoutFile);
        return;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    root->setSize(engine::Director::getInstance()->getVisibleSize());
    addChild(layer);
    timeLabel = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("label_Time"));
}

void BattleTopCenterGui::setLabel(const char* name, const std::string& text) {
    if (!root) return;
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(root->getChildByName(name))) label->setText(text);
}

void BattleTopCenterGui::start(int seconds, int countdownKind, const char* caption) {
    limit = seconds;
    kind = countdownKind;
    // Only a marker that a countdown runs: the remaining time is counted in battle ticks.
    const long now = Utility::getCurTime();
    startTime = now > 0 ? now : 1;
    const BattleMgr* battle = BattleMgr::getCurInstance();
    startTick = battle ? battle->getTick() : 0;
    captionText = caption;
    setLabel("label_Text", localizedText(caption));
}

void BattleTopCenterGui::startWait() { start(BattleMgr::kScoutingSeconds, KIND_SCOUTING, "START_AFTER"); }

void BattleTopCenterGui::startBattle() { start(BattleMgr::kFightSeconds, KIND_FIGHT, "END_AFTER"); }

void BattleTopCenterGui::loop() {
    if (startTime == 0) return;
    BattleMgr* battle = BattleMgr::getInstance();
    // Whole seconds by C++'s truncating division.
    long long remaining = static_cast<long long>(limit) -
                          (static_cast<long long>(battle->getTick()) - static_cast<long long>(startTick)) /
                              BattleMgr::kTicksPerSecond;
    if (remaining <= 0) {
        remaining = 0;
        const int ending = kind;
        // Stopped first: each countdown ends once, whatever the manager does next.
        reset();
        if (ending == KIND_SCOUTING)
            battle->startBattle();
        else
            battle->endTime();
    }
    // The text changes once a second; the ticks in between leave the label as it is.
    if (remaining == shownSeconds) return;
    shownSeconds = remaining;
    timeText = Utility::timeToShortString(static_cast<long>(remaining));
    if (timeLabel) timeLabel->setText(timeText);
}

void BattleTopCenterGui::reset() {
    kind = KIND_SCOUTING;
    startTime = 0;
    startTick = 0;
}

void BattleTopCenterGui::updateEffectTheme() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const int theme = battle ? battle->theme : 0;
    const bool shown = GameDataMgr::gameState == BattleScreenParts::kStateAttack && theme > 0;
    themeText = BattleScreenParts::themeText(theme);
    if (!root) return;
    auto* label = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("label_Effect_Theme"));
    if (!label) return;
    label->setVisible(shown);
    if (theme > 0) label->setText(themeText);
}

bool BattleTopCenterGui::isThemeShown() const {
    const CustomExt::UIWidget* label = root ? root->getChildByName("label_Effect_Theme") : nullptr;
    return label && label->isVisible();
}
