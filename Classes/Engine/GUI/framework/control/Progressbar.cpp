/*
 * Draws a progress bar by clipping: the bar picture keeps its full size inside a scroll view on
 * the background, and the percentage sets how wide that view is. Both constructors run build()
 * first, because the later steps need the sprites and the clip view in place. The view's own touch
 * handling is switched off.
 */
#include "Engine/GUI/framework/control/Progressbar.h"

#include <algorithm>

using engine::ScrollView;
using engine::Size;
using engine::Vec2;

Progressbar::Progressbar(const std::string& barFile, const std::string& backgroundFile, double p) {
    CScaleSprite* background = CScaleSprite::create(backgroundFile);
    CScaleSprite* barSprite = CScaleSprite::create(barFile);
    build(barSprite, background);
    if (sprite) barWidth = static_cast<int>(sprite->getContentSize().width);
    setPercent(p);
    setFromLeft(false);
}

Progressbar::Progressbar(CScaleSprite* barSprite, CScaleSprite* background, double mx, double my, double p,
                         bool twoSided) {
    build(barSprite, background);
    marginX = mx;
    marginY = my;
    if (sprite) {
        // A background 200 wide with margin 10 gives 190, or 180 when the margin counts on both
        // sides.
        double w = sprite->getContentSize().width - mx;
        if (twoSided) w -= mx;
        barWidth = static_cast<int>(w);
    }
    setPercent(p);
    setFromLeft(false);
}

Progressbar::~Progressbar() = default;

void Progressbar::build(CScaleSprite* barSprite, CScaleSprite* background) {
    sprite = background;
    bar = barSprite;
    // Without a background nothing is attached and no clip view is made; the setters then only
    // store their values.
    if (!sprite) return;
    addChild(sprite);
    textureRect = sprite->getTextureRect();
    Size size = sprite->getContentSize();
    clipView = ScrollView::create(size);
    clipView->setTouchEnabled(false);
    clipView->setContainerSize(size);
    sprite->addChild(clipView);
    if (bar) clipView->addChild(bar);
}

void Progressbar::setPercent(double p) {
    // Clamped before it is stored, so 130 is kept as 100 and -5 as 0.
    p = std::max(0.0, std::min(100.0, p));
    percent = p;
    if (!sprite || !clipView) return;
    Size size = sprite->getContentSize();
    // The share of the bar's usable width, as a share of the whole background.
    double share = barWidth > 0 ? barWidth * p / 100.0 / barWidth : p / 100.0;
    // Only the width changes: a background 200 wide at 25 percent gets a view 50 wide at full
    // height.
    clipView->setViewSize(Size(static_cast<float>(size.width * share), size.height));
}

// Chooses the edge the bar is pinned to, marginX inside the background. With width 200 and marginX
// 10 the bar's left edge lies at 10, or its right edge at 190; the casts drop fractions so that it
// sits on whole units.
void Progressbar::setFromLeft(bool left) {
    fromLeft = left;
    if (!bar || !sprite) return;
    Size size = sprite->getContentSize();
    if (left) {
        bar->setAnchorPoint(Vec2(0, 0.5f));
        bar->setPosition(Vec2(static_cast<float>(static_cast<int>(marginX)),
                              static_cast<float>(static_cast<int>(marginY + size.height / 2))));
    } else {
        bar->setAnchorPoint(Vec2(1, 0.5f));
        bar->setPosition(Vec2(static_cast<float>(static_cast<int>(size.width - marginX)),
                              static_cast<float>(static_cast<int>(marginY + size.height / 2))));
    }
}
