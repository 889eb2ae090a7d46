#pragma once
// One snow flake: a sprite on its view's batch node that falls, fades and goes back to the view
// for reuse.
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}
class FallingView;

class FallingItem : public engine::Ref {
public:
    // A flake of the frame FallingView::kFlakeFrame on the view's batch node; nullptr (with a log
    // line) when the frame cannot be had.
    static FallingItem* create(FallingView* view);
    ~FallingItem() override;

    // Fades in and starts falling from (startX, startY).
    virtual void paw();
    // Stops moving; after a pause and a fade-out, hide().
    virtual void finishFall();
    // Back to the view (nothing once the view is gone).
    virtual void hide();
    virtual void setVisible(bool visible);

    // Not held: the view holds its items and forgets itself in them when it goes.
    FallingView* view = nullptr;
    bool falling = false;
    float speed = 0, sway = 0, x = 0, startX = 0, startY = 0, endY = 0, y = 0, scale = 0;
    // Held; a child of the view's batch node.
    engine::Sprite* sprite = nullptr;

private:
    FallingItem() = default;
};
