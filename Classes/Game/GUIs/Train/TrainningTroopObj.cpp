/*
 * Builds one cell of a training queue: a button carrying a count label and a cancel mark. Both
 * factories copy their record into the item and pass a button to one shared build step, which also
 * fixes the item's size; placing the item in the strip reads that size, so it needs a built item.
 */
#include "Game/GUIs/Train/TrainningTroopObj.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "widgets/UIWidget.h"

namespace {
constexpr float kCountWidth = 2.f;

fr::Button* slotButton(const std::string& frame) {
    // A frame that gives no button falls back to the battle screens' replacement; build() still
    // tests the result for null.
    if (fr::Button* b = fr::Button::createWithFrameName("", frame)) return b;
    return BattleScreenParts::buttonOrBox(frame);
}
} // namespace

TrainningTroopObj* TrainningTroopObj::create(const TroopStruct& troop) {
    auto* item = new TrainningTroopObj();
    item->troop = troop;
    // The item is not in the autorelease pool yet, so a failed step must delete it directly;
    // autorelease() comes after both steps succeed.
    if (!item->init() || !item->build(slotButton(kSlotFrame), kTroopIconFolder + troop.type + ".png", troop.count)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

TrainningTroopObj* TrainningTroopObj::create(const DataSpell& spell) {
    auto* item = new TrainningTroopObj();
    item->spell = spell;
    // The spell's own small picture is the button.
    if (!item->init() || !item->build(slotButton(kSpellIconFolder + spell.type + ".png"), "", spell.count)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool TrainningTroopObj::build(fr::Button* made, const std::string& picture, int count) {
    if (!made) return false;
    button = made;
    const engine::Size size = button->getContentSize();
    const float border = static_cast<float>(BORDER_SIZE);
    setContentSize(size);
    button->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->setDefaultTouchPriority(0);
    addChild(button);
    if (!picture.empty()) {
        engine::Sprite* icon = BattleScreenParts::spriteOrEmpty(picture);
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        button->addChild(icon);
    }
    label = LabelBM::create("x" + std::to_string(count), FONT_TYPE_2, kCountWidth, engine::TextHAlignment::CENTER);
    if (label) {
        const engine::Size l = label->getContentSize();
        label->setPosition(engine::Vec2(border + l.width / 2, size.height - l.height / 2));
        button->addChild(label, 1);
    }
    engine::Sprite* cancel = BattleScreenParts::spriteOrEmpty(kCancelMark);
    cancel->setPosition(engine::Vec2(size.width - border, size.height - border));
    button->addChild(cancel, 1);
    return true;
}

void TrainningTroopObj::setNum(int n) {
    if (label) label->setString("x" + std::to_string(n));
}

void TrainningTroopObj::addTargetWithActionForControlEvents(engine::Ref* target, engine::SEL_ControlHandler action,
                                                            unsigned events) {
    if (button) button->addTargetWithActionForControlEvents(target, action, events);
}

void TrainningTroopObj::placeInStrip(CustomExt::UIWidget* root, CustomExt::UIWidget* queue, int position,
                                     float border) {
    const float w = getContentSize().width;
    const engine::Size node = queue->getSize();
    float x = 0;
    if (position == 0) {
        CustomExt::UIWidget* bg = layout_widgets::find(root, "training_bar_bg");
        // x is the centre of the item throughout; the last step turns it into the left edge.
        x = node.width * 0.5f + (bg ? bg->getPosition().x : 0.f);
    } else {
        CustomExt::UIWidget* strip = layout_widgets::find(root, "panel_queue");
        const float p = static_cast<float>(position);
        // Centres run leftwards from the strip's right end. With a strip of 400, w = 60 and border
        // = 5, position 1 gives 400 - 30 - 0 = 370 and position 2 gives 400 - 90 - 10 = 300, so
        // neighbours stand w + 2 * border apart.
        x = (strip ? strip->getSize().width : node.width) - (p - 0.5f) * w - 2 * (p - 1) * border;
    }
    // The item's own anchor is its bottom left.
    setPosition(engine::Vec2(x - w * 0.5f, node.height * 0.5f - getContentSize().height * 0.5f));
}
