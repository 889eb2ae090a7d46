/*
 * Shows the destruction percent and the stars won on a panel read from a layout file, and flies a
 * big star to its place there. The panel is built once in init; show resets it to zero before
 * updatePercent and showStar fill it. The flight reports its end to the battle manager, if there
 * is one. When the layout cannot be read, the numbers are still kept for the getters but nothing
 * is drawn for them.
 */
#include "Game/GUIs/Battle/BattleBottomRightGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "Engine/Utility/Utility.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"

#include <string>

namespace {
constexpr int kStars = 3;
constexpr float kStarRaise = 80.f;
constexpr int kSparkles = 3;
} // namespace

// Succeeds even when the layout cannot be read, since initGui only logs that.
bool BattleBottomRightGui::init() {
    if (!engine::Layer::init()) return false;
    initGui();
    return true;
}

void BattleBottomRightGui::initGui() {
    // A second call keeps the panel already built instead of stacking another on it.
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("BattleBottomRightGui: %s cannot be read", kLayoutFile);
        return;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    root->setSize(engine::Director::getInstance()->getVisibleSize());
    addChild(layer);
    if (auto* caption = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("labelText1")))
        caption->setText(localizedText("RESULT_LABEL"));
}

void BattleBottomRightGui::show() {
    setVisible(true);
    updatePercent(0);
    showStar(0);
}

void BattleBottomRightGui::hide() { setVisible(false); }

void BattleBottomRightGui::updatePercent(int percent) {
    // Stored before the root check, so getPercentShown answers without a panel too.
    percentShown = percent;
    if (!root) return;
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("labelPercent")))
        label->setText(std::to_string(percent) + "%");
}

void BattleBottomRightGui::showStar(int n) {
    starsShown = n;
    if (!root) return;
    // All three images are set each time, so a smaller n also hides stars: n = 1 shows the first
    // and hides the second and third.
    for (int i = 1; i <= kStars; ++i)
        if (CustomExt::UIWidget* star = root->getChildByName("imageStar" + std::to_string(i))) star->setVisible(i <= n);
}

// The star's position is added to that of bgImage: a background at (900, 100) and a star at (30,
// 40) give (930, 140). An image not found adds nothing to the sum.
engine::Vec2 BattleBottomRightGui::starPlace(int n) const {
    if (!root) return engine::Vec2(0, 0);
    engine::Vec2 place(0, 0);
    if (CustomExt::UIWidget* back = root->getChildByName("bgImage")) place = back->getPosition();
    if (CustomExt::UIWidget* star = root->getChildByName("imageStar" + std::to_string(n)))
        place = place + star->getPosition();
    return place;
}

void BattleBottomRightGui::playEffectStar(int n) {
    // A missing picture still flies (an empty sprite), so the star queue moves on.
    engine::Sprite* star = BattleScreenParts::spriteOrEmpty("big_star.png");
    if (!star) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    star->setPosition(engine::Vec2(size.width / 2, size.height / 2 + kStarRaise));
    star->setOpacity(0);
    addChild(star);
    // Each of the three sequences lasts 1.15 s: the flight takes 0.4 + 0.4 + 0.35, the scaling 0.2
    // + 0.2 + 0.4 + 0.35 and the turn 0.8 + 0.35. From 0.8 s on the star moves, shrinks and turns
    // together.
    auto* fly = engine::Sequence::create(
        {engine::FadeIn::create(0.4f), engine::DelayTime::create(0.4f), engine::MoveTo::create(0.35f, starPlace(n))});
    auto* scale = engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.5f), engine::ScaleTo::create(0.2f, 1.f),
                                            engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.35f, 0.3f)});
    auto* turn = engine::Sequence::create({engine::DelayTime::create(0.8f), engine::RotateBy::create(0.35f, -360.f)});
    // The three last equally long, so the flight's end is the whole effect's; the sprite goes by
    // its own action, never while its actions still run.
    star->runAction(
        engine::Sequence::create({engine::Spawn::create({fly, scale, turn}),
                                  engine::CallFuncN::create([this](engine::Node* node) { onEffectStarFinish(node); }),
                                  engine::RemoveSelf::create()}));
}

void BattleBottomRightGui::onEffectStarFinish(engine::Node* /*star*/) {
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->onEffectStarFinish();
}

// The sparkles become siblings of the target, so its position can be used directly; a target
// without a parent gets none.
void BattleBottomRightGui::scaleInFinish(engine::Node* /*node*/, engine::Node* target) {
    if (!target || !target->getParent()) return;
    const float scale = target->getScale();
    for (int i = 0; i < kSparkles; ++i) {
        engine::Sprite* sparkle = engine::Sprite::create("starmini.png");
        if (!sparkle) return;
        // Where each sparkle shows is only for the eye.
        const float dx = static_cast<float>(Utility::randomBetween(-10, 50)) * scale;
        // Offsets follow the target's scale: at 0.5 the sparkle lies between 20 below and 5 above
        // the target's position.
        const float dy = static_cast<float>(Utility::randomBetween(-40, 10)) * scale;
        sparkle->setPosition(target->getPosition() + engine::Vec2(dx, dy));
        target->getParent()->addChild(sparkle);
        sparkle->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(0.5f, 0.2f * scale), engine::FadeOut::create(0.5f)}),
             engine::RemoveSelf::create()}));
    }
}
