/*
 * Draws the battle countdown's caption and time, and the line for the battle's theme. showStart
 * and showTime are pushed in from outside, while the getters ask the current battle manager's
 * countdown on each call. The texts are kept in members as well as in the labels, so they can be
 * read even when the layout is missing.
 */
#include "Game/GUIs/Battle/BattleTopCenterGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleCountdown.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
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
    // A second call keeps the layout already loaded instead of adding another.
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
    // Kept because showTime writes to it again and again; the other labels are looked up by name
    // when needed.
    timeLabel = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("label_Time"));
}

void BattleTopCenterGui::setLabel(const char* name, const std::string& text) {
    if (!root) return;
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(root->getChildByName(name))) label->setText(text);
}

void BattleTopCenterGui::showStart(int kind) {
    // Every kind other than scouting gets the END_AFTER caption.
    captionText = kind == BattleCountdown::KIND_SCOUTING ? "START_AFTER" : "END_AFTER";
    setLabel("label_Text", localizedText(captionText));
}

void BattleTopCenterGui::showTime(long long seconds) {
    // The text changes once a second; the ticks in between leave the label as it is.
    if (seconds == shownSeconds) return;
    // Starting from -1 lets a first value of 0 through the test above. The value is remembered
    // even without a label.
    shownSeconds = seconds;
    timeText = Utility::timeToShortString(static_cast<long>(seconds));
    if (timeLabel) timeLabel->setText(timeText);
}

namespace {
// Looked up afresh on each call and never stored, so no pointer outlives its battle manager.
const BattleCountdown* countdown() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    return battle ? &battle->getCountdown() : nullptr;
}
} // namespace

bool BattleTopCenterGui::isCounting() const { return countdown() && countdown()->isCounting(); }
int BattleTopCenterGui::getKind() const {
    // Without a battle manager the kind reads as scouting, so isCounting must be asked to tell the
    // two apart.
    return countdown() ? countdown()->getKind() : BattleCountdown::KIND_SCOUTING;
}
int BattleTopCenterGui::getLimit() const { return countdown() ? countdown()->getLimit() : 0; }
int BattleTopCenterGui::getStartTick() const { return countdown() ? countdown()->getStartTick() : 0; }

void BattleTopCenterGui::updateEffectTheme() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const int theme = battle ? battle->theme : 0;
    // The theme line belongs to the attack state only; in other states it is hidden even when a
    // theme is set.
    const bool shown = GameDataMgr::gameState == GameState::kAttack && theme > 0;
    // Set before the layout is checked, so getThemeText is right without one. The member hides the
    // function of the same name, hence the qualified call.
    themeText = BattleScreenParts::themeText(theme);
    if (!root) return;
    auto* label = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("label_Effect_Theme"));
    if (!label) return;
    label->setVisible(shown);
    if (theme > 0) label->setText(themeText);
}

bool BattleTopCenterGui::isThemeShown() const {
    const CustomExt::UIWidget* label = root ? root->getChildByName("label_Effect_Theme") : nullptr;
    // Only the label's own flag is tested, not its parents'.
    return label && label->isVisible();
}
