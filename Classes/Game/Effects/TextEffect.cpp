/*
 * Builds a label in the colour of its kind, hangs the node on a map or given parent and lets an
 * action sequence on the label drive the rest. The sequence ends in done(), which takes the node
 * off its parent, so the maker has nothing to clean up.
 */
#include "Game/Effects/TextEffect.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {

// Kinds and the entries of the shared colour table their texts take.
struct KindColor {
    int type;
    int colorIndex;
};
// Kind 21 takes colour entry 4; a kind not listed here, such as 20, falls back to kWhite.
const KindColor kKindColors[] = {{21, 4}, {22, 3}, {23, 10}, {24, 5}, {25, 6}, {28, 11}};
constexpr int kWhite = 1;

} // namespace

engine::Color3B TextEffect::colorOf(int type) {
    for (const KindColor& k : kKindColors)
        if (k.type == type) return Utility::getColor(k.colorIndex);
    return Utility::getColor(kWhite);
}

void TextEffect::create(const std::string& text, int type, int x, int y, engine::Node* parent) {
    if (!parent) parent = MapMgr::getInstance()->getCityMap();
    if (!parent) {
        engine::log("TextEffect: no map for \"%s\"", text.c_str());
        release();
        return;
    }
    label = LabelBM::create(text, FONT_TYPE_4, -1.f, engine::TextHAlignment::CENTER);
    if (!label) {
        release();
        return;
    }
    label->setColor(colorOf(type));
    addChild(label);
    parent->addChild(this, kZOrder);
    setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    // Must follow addChild(): before it, the maker's reference may be the only one.
    release(); // the parent holds the node now
    const float scale = static_cast<float>(MapMgr::scale);
    // At scale 1 the text climbs 160 units, sinks back 15 and fades out at 145, after 1.3 seconds
    // in all.
    label->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.5f, engine::Vec2(0, kRise * scale)),
        engine::MoveBy::create(0.3f, engine::Vec2(0, -kDrop * scale)),
        engine::FadeOut::create(0.5f),
        engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&TextEffect::done)),
    }));
}

void TextEffect::done() {
    // The label runs the action that calls this: it goes at the end of the frame.
    label->retain();
    label->autorelease();
    label = nullptr;
    removeAllChildrenWithCleanup(true);
    // Comes last because it may drop the final reference to this node, so no member may be used
    // after it.
    removeFromParentAndCleanup(true);
}
