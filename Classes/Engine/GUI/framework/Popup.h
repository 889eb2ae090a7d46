#pragma once
#include "engine/nodes/Node.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
class Layer;
}

namespace fr {

// A modal node over the current screen. While visible it takes every touch that no control
// ahead of it takes; a touch outside its rectangle hides it unless a subclass says otherwise.
class Popup : public engine::Node, public engine::TouchDelegate {
public:
    bool init() override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual void onTouchOutside();
    virtual bool isTouchInside(engine::Touch* touch);
    virtual void hide();
    virtual void show();
    // Re-registers the touch controls under `object` so they come before the popup.
    virtual void updateTouch(engine::Ref* object);

    void onEnter() override;
    void onExit() override;

    void setTouchRect(const engine::Rect& r) { touchRect = r; }
    const engine::Rect& getTouchRect() const { return touchRect; }
    std::string typeName() const override { return "fr::Popup"; }

protected:
    engine::Rect touchRect;
};

} // namespace fr
