/*
 * Supplies the fallback behind LayoutNodeKit::current(), which gives callers the installed kit or
 * else plainKit. The methods are virtual, so a kit that overrides only some of them keeps the
 * plain behaviour for the rest. Pictures come from plainPicture, while the button calls answer
 * with null, false or no action.
 */
#include "Engine/GUI/LayoutNodeKit.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
LayoutNodeKit plainKit;
// Borrowed, not owned: whoever installs a kit must install another or nullptr before destroying
// it, or current() hands out a dangling pointer.
LayoutNodeKit* installedKit = nullptr;

engine::Node* plainPicture(const std::string& name, bool isFrame) {
    engine::Sprite* s = isFrame ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create(name);
    // A missing picture is only logged; the null still goes back to the caller, who must check it.
    if (!s) engine::log("layout picture missing: %s", name.c_str());
    return s;
}
} // namespace

LayoutNodeKit* LayoutNodeKit::current() { return installedKit ? installedKit : &plainKit; }

void LayoutNodeKit::install(LayoutNodeKit* kit) { installedKit = kit; }

void LayoutNodeKit::addSpriteFramesWithFile(const std::string& plist) {
    engine::log("layout sheet not loaded (no sprite-frame cache): %s", plist.c_str());
}

engine::Node* LayoutNodeKit::createScaleSprite(const std::string& file) { return plainPicture(file, false); }

engine::Node* LayoutNodeKit::createScaleSpriteWithFrameName(const std::string& frameName) {
    return plainPicture(frameName, true);
}

engine::Node* LayoutNodeKit::createScale9Sprite(const std::string& name, bool isFrame, const engine::Rect&) {
    // The cap insets are dropped, so the result is an ordinary sprite whose corners stretch with
    // the rest.
    return plainPicture(name, isFrame);
}

engine::Layer* LayoutNodeKit::createButton(engine::Node*) { return nullptr; }

engine::Layer* LayoutNodeKit::createButtonWithFrameName(const std::string&, const std::string&) { return nullptr; }

engine::Layer* LayoutNodeKit::asButton(engine::Node*) { return nullptr; }

bool LayoutNodeKit::isPushed(engine::Layer*) { return false; }

bool LayoutNodeKit::isTouchInside(engine::Layer*, engine::Touch*) { return false; }

bool LayoutNodeKit::getZoomOnTouchDown(engine::Layer*) { return false; }

void LayoutNodeKit::holdAnimation(engine::Layer*, float) {}

void LayoutNodeKit::addChildToBg(engine::Layer* button, engine::Node* node, int zOrder) {
    // The button may well be null here, since createButton of this kit returns none.
    if (button && node) button->addChild(node, zOrder);
}

void LayoutNodeKit::addTargetWithActionForControlEvents(engine::Layer*, engine::Ref*, engine::SEL_ControlHandler,
                                                        unsigned) {}
