#pragma once
// What the layout reader and the game's scroll view ask of the game's own node classes: sprite
// sheets, pictures, scale-nine pictures and buttons. The game installs the kit built on its
// sprite-frame cache, picture and button classes; until one is installed the plain kit makes
// engine sprites, loads no sheets and makes no buttons (a layout button then hosts no node).
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/Types.h"

#include <string>

class LayoutNodeKit {
public:
    virtual ~LayoutNodeKit() = default;

    // The installed kit, or the plain one.
    static LayoutNodeKit* current();
    // Not owned; nullptr puts the plain kit back.
    static void install(LayoutNodeKit* kit);

    // Loads a sheet once and keeps it for good (keep flag set, reload flag clear).
    virtual void addSpriteFramesWithFile(const std::string& plist);
    // A picture from a file or from a sprite frame; nullptr when it cannot be had.
    virtual engine::Node* createScaleSprite(const std::string& file);
    virtual engine::Node* createScaleSpriteWithFrameName(const std::string& frameName);
    virtual engine::Node* createScale9Sprite(const std::string& name, bool isFrame, const engine::Rect& capInsets);

    // A push button over a background node, at touch priority 0; nullptr without a button class.
    virtual engine::Layer* createButton(engine::Node* background);
    // A button from a sprite frame with a title.
    virtual engine::Layer* createButtonWithFrameName(const std::string& title, const std::string& frameName);
    // The node as a push button, or nullptr.
    virtual engine::Layer* asButton(engine::Node* node);
    virtual bool isPushed(engine::Layer* button);
    virtual bool isTouchInside(engine::Layer* button, engine::Touch* touch);
    virtual bool getZoomOnTouchDown(engine::Layer* button);
    virtual void holdAnimation(engine::Layer* button, float duration);
    virtual void addChildToBg(engine::Layer* button, engine::Node* node, int zOrder);
    virtual void addTargetWithActionForControlEvents(engine::Layer* button, engine::Ref* target,
                                                     engine::SEL_ControlHandler action, unsigned events);
};
