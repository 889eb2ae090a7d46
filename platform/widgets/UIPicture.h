#pragma once
// A picture of a widget: a sprite the widget may stretch by its nine parts over its box, or cut
// to a rectangle, as its look asks. Dumps see a plain sprite.
#include "engine/nodes/Sprite.h"

#include <string>

namespace CustomExt {

class UIPicture : public engine::Sprite {
public:
    // nullptr (logged as a sprite logs it) when the picture cannot be had.
    static UIPicture* create(const std::string& filename);
    static UIPicture* createWithSpriteFrameName(const std::string& frameName);

    // Stretched by `capInsets` (see engine::paintNineParts) over `box`, the rectangle (0, 0,
    // box) of the node holding the picture, instead of drawn at its own size.
    void setStretch(const engine::Rect& capInsets, const engine::Size& box);
    void clearStretch() { stretched_ = false; }
    bool isStretched() const { return stretched_; }
    // Shows only what falls in `rect`, a rectangle of the node holding the picture.
    void setClip(const engine::Rect& rect);
    void clearClip() { clipped_ = false; }
    bool isClipped() const { return clipped_; }

    void paint(engine::Painter& painter) override;

private:
    bool stretched_ = false;
    engine::Rect capInsets_;
    engine::Size box_;
    bool clipped_ = false;
    engine::Rect clip_;
};

} // namespace CustomExt
