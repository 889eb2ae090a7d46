/*
 * Converts between window coordinates and the design coordinates of the scene, and turns raw touch
 * input into Touch objects. updateScale derives the scale and viewport from the frame size, design
 * size and policy; the conversions rely on these, so a change of either size must refresh them.
 * Touch input passes through collect, which keeps one Touch per id from its begin to its end or
 * cancel, and then goes to the Director's dispatcher.
 */
#include "engine/base/GLView.h"

#include "engine/base/Director.h"
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& name) {
    auto* v = new GLView();
    v->name_ = name;
    v->autorelease();
    return v;
}

GLView::~GLView() {
    // Touches still down hold the reference from their creation, which the map owns.
    for (auto& kv : touches_) kv.second->release();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    if (designSize_.width == 0 || designSize_.height == 0) {
        viewport_ = Rect(0, 0, width, height);
        scaleX_ = scaleY_ = 1.f;
    } else {
        updateScale();
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
    // The larger scale fills the frame and crops the rest: a 400 x 200 design in a 900 x 600 frame
    // has scales 2.25 and 3, takes 3, and covers 1200 x 600.
    case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
    // The smaller scale fits everything in: the same sizes take 2.25 and cover 900 x 450, leaving
    // bars.
    case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        scaleX_ = scaleY_;
        // The free side of the design follows the frame: 400 x 250 in 1000 x 500 has scale 2 and
        // becomes 500 x 250. The fixed side is untouched, so repeated calls do not drift.
        designSize_.width = frameSize_.width / scaleX_;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        scaleY_ = scaleX_;
        designSize_.height = frameSize_.height / scaleY_;
        break;
    default: break;
    }
    float vw = designSize_.width * scaleX_, vh = designSize_.height * scaleY_;
    // Centres the scaled design. A cropped axis gets a negative origin: 1200 in a 900 wide frame
    // starts at -150.
    viewport_ = Rect((frameSize_.width - vw) / 2, (frameSize_.height - vh) / 2, vw, vh);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    if (designSize_.width > 0) return designSize_;
    return frameSize_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size vs = getVisibleSize();
        // The visible part is centred in the design: 300 of 400 units visible puts the left edge
        // at 50.
        return Vec2((designSize_.width - vs.width) / 2, (designSize_.height - vs.height) / 2);
    }
    return Vec2();
}

Vec2 GLView::toGL(float x, float y) const {
    // Window y grows downwards and design y upwards, hence the flip. With scale 2.25 and a
    // viewport at (0, 75) in a 900 x 600 frame, (450, 300) becomes (200, 100). Points in the bars
    // are not clamped and fall outside the design.
    return Vec2((x - viewport_.origin.x) / scaleX_, (frameSize_.height - y - viewport_.origin.y) / scaleY_);
}

Vec2 GLView::toWindow(const Vec2& gl) const {
    return Vec2(gl.x * scaleX_ + viewport_.origin.x, frameSize_.height - (gl.y * scaleY_ + viewport_.origin.y));
}

std::vector<Touch*> GLView::collect(const std::vector<int>& ids, const std::vector<float>& xs,
                                    const std::vector<float>& ys, bool create, bool finish) {
    std::vector<Touch*> out;
    // The three lists run in parallel, so entries beyond the shortest one are ignored.
    size_t n = std::min({ids.size(), xs.size(), ys.size()});
    for (size_t i = 0; i < n; ++i) {
        auto it = touches_.find(ids[i]);
        Touch* t = nullptr;
        if (it == touches_.end()) {
            if (!create) continue; // a move or end of a touch we never saw begin
            t = new Touch(ids[i]);
            touches_[ids[i]] = t;
        } else {
            if (create) continue; // already down
            t = it->second;
        }
        t->setTouchInfo(toGL(xs[i], ys[i]), Vec2(xs[i], ys[i]));
        out.push_back(t);
    }
    if (finish)
        for (Touch* t : out) {
            // The map's reference passes to the autorelease pool, and the id is free again before
            // the dispatcher hears of the end.
            touches_.erase(t->getID());
            t->autorelease(); // alive until the end of the frame
        }
    return out;
}

void GLView::handleTouchesBegin(const std::vector<int>& ids, const std::vector<float>& xs,
                                const std::vector<float>& ys) {
    auto t = collect(ids, xs, ys, true, false);
    Director::getInstance()->getTouchDispatcher()->touchesBegan(t);
}
void GLView::handleTouchesMove(const std::vector<int>& ids, const std::vector<float>& xs,
                               const std::vector<float>& ys) {
    auto t = collect(ids, xs, ys, false, false);
    Director::getInstance()->getTouchDispatcher()->touchesMoved(t);
}
void GLView::handleTouchesEnd(const std::vector<int>& ids, const std::vector<float>& xs, const std::vector<float>& ys) {
    auto t = collect(ids, xs, ys, false, true);
    Director::getInstance()->getTouchDispatcher()->touchesEnded(t);
}
void GLView::handleTouchesCancel(const std::vector<int>& ids, const std::vector<float>& xs,
                                 const std::vector<float>& ys) {
    auto t = collect(ids, xs, ys, false, true);
    Director::getInstance()->getTouchDispatcher()->touchesCancelled(t);
}

} // namespace engine
