/*
 * Puts a centred label on a layer and runs rise, fade and removal on it as one action sequence.
 * The actions belong to the label, while the effect object only keeps a reference through which
 * the caller can reach it.
 */
#include "Engine/GUI/framework/effects/TextFlyEffect.h"

#include "Engine/GUI/framework/LayerMgr.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

TextFlyEffect* TextFlyEffect::create(const engine::Vec2& point, const std::string& text, int layerIndex) {
    fr::Layer* layer = layerMgr ? layerMgr->getLayerByIndex(layerIndex) : nullptr;
    if (layer == nullptr) {
        engine::log("TextFlyEffect: no layer %d for \"%s\"", layerIndex, text.c_str());
        return nullptr;
    }
    LabelBM* l = LabelBM::create(text, FONT_TYPE_2, -1.f, engine::TextHAlignment::CENTER);
    if (l == nullptr) return nullptr;
    auto* effect = new TextFlyEffect();
    effect->autorelease();
    // This reference outlasts the label's removal from the layer, so getLabel still returns an
    // object for as long as the effect lives.
    effect->label = l;
    l->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->addChild(l);
    l->setPosition(point);
    // The removal holds no reference on the effect: the label goes whether the effect is kept or not.
    l->runAction(engine::Sequence::create({engine::MoveBy::create(kRiseTime, engine::Vec2(0, kRise)),
                                           engine::FadeOut::create(kFadeTime),
                                           engine::CallFuncN::create([](engine::Node* n) { callBackFly(n); })}));
    return effect;
}

void TextFlyEffect::callBackFly(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// The member is typed as a plain node, so the header can do with a forward declaration of LabelBM.
// The cast holds because create stores nothing but a LabelBM there.
LabelBM* TextFlyEffect::getLabel() const { return static_cast<LabelBM*>(label.get()); }
