/*
 * Scrolls and zooms a container node behind a fixed window by changing the container's position
 * and scale. One touch drags through setContentOffset, and two touches pinch through setZoomScale,
 * which ends in setContentOffset as well. Releasing a moved drag starts a per-frame coast, and
 * relocateContainer then brings the content back into range with a tagged move action. The touch
 * list, dragging_ and touchMoved_ decide which of these paths runs. The delegate hears of position
 * changes from the direct moves, the coast and the animation callbacks.
 */
#include "engine/nodes/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace engine {

ScrollView* ScrollView::create() {
    auto* v = new ScrollView();
    if (v->init()) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* v = new ScrollView();
    if (v->initWithViewSize(viewSize, container)) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

ScrollView::~ScrollView() {
    // Drops only the view's own reference; the one held through the child list is separate.
    if (container_) container_->release();
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    touches_.clear();
    delegate_ = nullptr;
    bounceable_ = true;
    clippingToBounds_ = true;
    direction_ = Direction::BOTH;
    touchLength_ = 0.f;
    // Equal limits switch zooming off: setZoomScale clamps every request to 1 until a wider range
    // is set.
    minScale_ = maxScale_ = 1.f;
    return true;
}

// Null and the current container are ignored, so once one is set it can be replaced but not taken
// away.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) {
        Layer::removeChild(container_, true);
        container_->release();
    }
    container_ = container;
    container_->retain();
    container_->ignoreAnchorPointForPosition(false);
    // With the anchor at 0,0 the container's position is its lower-left corner, which lets the
    // position serve directly as the content offset.
    container_->setAnchorPoint(Vec2(0, 0));
    container_->setPosition(Vec2(0, 0));
    Layer::addChild(container_, 0, container_->getTag());
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    Node::setContentSize(size);
}

void ScrollView::setContainerSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

Size ScrollView::getContainerSize() const { return container_ ? container_->getContentSize() : Size(); }

// Multiplies this view's scale by that of each ancestor. A 200 wide window at scale 0.5 under a
// parent at scale 2 is 200 wide in the world. With a total scale of -1 and an origin at x 300, the
// rectangle becomes x 100, width 200.
Rect ScrollView::getViewRect() const {
    Vec2 origin = convertToWorldSpace(Vec2(0, 0));
    float sx = scaleX_, sy = scaleY_;
    for (const Node* p = parent_; p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    // A negative scale flips the window; keep the rectangle's size positive.
    if (sx < 0) {
        origin.x += viewSize_.width * sx;
        sx = -sx;
    }
    if (sy < 0) {
        origin.y += viewSize_.height * sy;
        sy = -sy;
    }
    return Rect(origin.x, origin.y, viewSize_.width * sx, viewSize_.height * sy);
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node || !container_) return false;
    Vec2 offset = getContentOffset();
    float scale = getZoomScale();
    // The window in the container's own space, so `node` should be a direct child of the container
    // for its bounding box to be comparable. An offset of -100 at scale 2 with a 200 wide window
    // gives x from 50 to 150.
    Rect view(-offset.x / scale, -offset.y / scale, viewSize_.width / scale, viewSize_.height / scale);
    return view.intersectsRect(node->boundingBox());
}

// The offset at which the far edges of the content meet those of the window. A 200 wide window
// over 500 wide content gives -300; at scale 2 it gives -800. Content smaller than the window
// gives a positive value, which callers have to allow for.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2();
    const Size& c = container_->getContentSize();
    return Vec2(viewSize_.width - c.width * container_->getScaleX(),
                viewSize_.height - c.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

// With a range of -300 to 0, an offset of -350 becomes -300 and 20 becomes 0. For content 150 wide
// in a 200 wide window lo is 50, so both limits turn into 0 and the result is 0.
Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // A container smaller than the window sits at the top-left edge of the range.
    float x = std::max(std::min(offset.x, hi.x), std::min(lo.x, hi.x));
    float y = std::max(std::min(offset.y, hi.y), std::min(lo.y, hi.y));
    return Vec2(x, y);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

// The animated path goes to the given offset without clamping it, so callers that want the bounds
// kept clamp first, as relocateContainer does.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    // A bounceable view may be pulled out of range here; relocateContainer brings it back later.
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (!container_) return;
    // Two moves at once would fight over the position, so the earlier one is stopped by its tag.
    // Its closing callback is then skipped too, and the new sequence's callback ends the per-frame
    // reports.
    container_->stopActionByTag(kScrollActionTag);
    auto* seq =
        Sequence::create({MoveTo::create(duration, offset), CallFunc::create([this] { stoppedAnimatedScroll(); })});
    seq->setTag(kScrollActionTag);
    container_->runAction(seq);
    // Keeps the report from being scheduled again when a new move replaces a running one.
    if (!animating_) {
        animating_ = true;
        schedule(schedule_selector(ScrollView::performedAnimatedScroll));
    }
}

// Runs each frame of an animated move, since MoveTo changes the position without passing through
// setContentOffset and the delegate would otherwise hear nothing. A drag ends these reports.
void ScrollView::performedAnimatedScroll(float) {
    if (dragging_) {
        unschedule(schedule_selector(ScrollView::performedAnimatedScroll));
        animating_ = false;
        return;
    }
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stoppedAnimatedScroll() {
    unschedule(schedule_selector(ScrollView::performedAnimatedScroll));
    animating_ = false;
    // One last report, so the delegate also sees the final position.
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

float ScrollView::getZoomScale() const { return container_ ? container_->getScaleX() : 1.f; }

void ScrollView::setZoomScale(float scale) {
    if (!container_) return;
    // Clamped before the comparison below, so a pinch that pushes on past a limit returns early
    // without any delegate calls.
    scale = std::max(minScale_, std::min(maxScale_, scale));
    if (container_->getScaleX() == scale) return;
    // The point under the middle of the window (or of the pinch) stays put.
    Vec2 center = touchLength_ == 0.f ? Vec2(viewSize_.width * 0.5f, viewSize_.height * 0.5f) : touchPoint_;
    // Remembers which content point lies under the centre, then measures how far the new scale
    // moved it. For a 200 wide window at offset 0 going from scale 1 to 2, the point at 100 moves
    // to 200, so the shift is -100 and becomes the new offset.
    Vec2 oldCenter = container_->convertToNodeSpace(convertToWorldSpace(center));
    container_->setScale(scale);
    Vec2 newCenter = convertToNodeSpace(container_->convertToWorldSpace(oldCenter));
    Vec2 shift = center - newCenter;
    if (delegate_) delegate_->scrollViewDidZoom(this);
    // Going through setContentOffset clamps the result when bouncing is off, and sends a scroll
    // notice after the zoom notice.
    setContentOffset(container_->getPosition() + shift);
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (!animated || !container_) {
        setZoomScale(scale);
        return;
    }
    // Steps the zoom over the animation time, one step per frame.
    float from = getZoomScale();
    // Shared state that outlives this call, so that the elapsed time adds up from one callback to
    // the next.
    auto elapsed = std::make_shared<float>(0.f);
    scheduler()->schedule(
        [this, from, scale, elapsed](float dt) {
            *elapsed += dt;
            // Capped at 1 so a long frame cannot overshoot. Going from 1 to 2, after 0.075 of the
            // 0.15 seconds t is 0.5 and the scale 1.5. The step that reaches 1 unschedules itself.
            float t = std::min(1.f, *elapsed / kAnimationDuration);
            setZoomScale(from + (scale - from) * t);
            if (t >= 1.f) scheduler()->unschedule("zoom", this);
        },
        this, 0.f, Scheduler::kRepeatForever, 0.f, false, "zoom");
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) forgetTouches();
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, false);
}

void ScrollView::forgetTouches() {
    dragging_ = false;
    touchMoved_ = false;
    touches_.clear();
}

bool ScrollView::hasTouch(const Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void ScrollView::removeTouch(Touch* touch) {
    // Keeps the order of the remaining touches; a touch that is not listed changes nothing.
    touches_.erase(std::remove(touches_.begin(), touches_.end(), touch), touches_.end());
}

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !container_) return false;
    Rect frame = getViewRect();
    // At most two fingers, none added once a drag is under way, and only inside the window.
    if (touches_.size() > 2 || touchMoved_ || !frame.containsPoint(touch->getLocation())) return false;
    if (!hasTouch(touch)) touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertTouchToNodeSpace(touch);
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2();
        // Zero marks that no pinch is active, which makes setZoomScale use the middle of the
        // window.
        touchLength_ = 0.f;
    } else if (touches_.size() == 2) {
        Vec2 a = convertTouchToNodeSpace(touches_[0]);
        Vec2 b = convertTouchToNodeSpace(touches_[1]);
        touchPoint_ = Vec2((a.x + b.x) / 2, (a.y + b.y) / 2);
        touchLength_ =
            container_->convertTouchToNodeSpace(touches_[0]).distance(container_->convertTouchToNodeSpace(touches_[1]));
        // A second finger turns the drag into a pinch: ccTouchMoved picks its branch by this flag
        // and the number of touches.
        dragging_ = false;
    }
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !hasTouch(touch)) return;
    if (touches_.size() == 1 && dragging_) {
        touchMoved_ = true;
        Rect frame = getViewRect();
        Vec2 newPoint = convertTouchToNodeSpace(touches_[0]);
        Vec2 move = newPoint - touchPoint_;
        // Updated even when the finger is outside the window and the move is dropped below, so the
        // content does not jump when the finger comes back in.
        touchPoint_ = newPoint;
        if (!frame.containsPoint(convertToWorldSpace(newPoint))) return;
        switch (direction_) {
        case Direction::VERTICAL: move.x = 0; break;
        case Direction::HORIZONTAL: move.y = 0; break;
        case Direction::NONE: move = Vec2(); break;
        case Direction::BOTH: break;
        }
        // Stored after the direction filter, so coasting stays on the same axis as the drag.
        scrollDistance_ = move;
        setContentOffset(container_->getPosition() + move);
    } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0.f) {
        float len =
            container_->convertTouchToNodeSpace(touches_[0]).distance(container_->convertTouchToNodeSpace(touches_[1]));
        // Both lengths are in container space, where len shrinks as the scale grows, and
        // multiplying by the current scale cancels that. Fingers 100 apart at scale 1 that spread
        // to 150 give 1.5; at 180 len is 180 / 1.5 = 120, and 1.5 * 120 / 100 gives 1.8.
        setZoomScale(getZoomScale() * len / touchLength_);
    }
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) {
    if (!isVisible() || !hasTouch(touch)) return;
    // Has to be tested before the touch is removed and touchMoved_ is cleared. A tap without
    // movement starts no coasting.
    if (touches_.size() == 1 && touchMoved_) schedule(schedule_selector(ScrollView::deaccelerateScrolling));
    removeTouch(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

// Forgets the touch as ccTouchEnded does, but starts no coasting.
void ScrollView::ccTouchCancelled(Touch* touch, Event*) {
    if (!isVisible() || !hasTouch(touch)) return;
    removeTouch(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

void ScrollView::deaccelerateScrolling(float) {
    // A new drag takes over from the coast at once.
    if (dragging_ || !container_) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        return;
    }
    Vec2 pos = container_->getPosition() + scrollDistance_;
    container_->setPosition(bounceable_ ? pos : clampOffset(pos));
    if (delegate_) delegate_->scrollViewDidScroll(this);
    // The speed is a distance per frame: 20 becomes 19, then 18.05, and falls below the stopping
    // speed of 1 after 59 frames.
    scrollDistance_ = scrollDistance_ * kDeceleration;
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 p = container_->getPosition();
    // Uses the same limits as clampOffset, including the collapsed range for small content. Only a
    // bounceable view can be outside here, since otherwise the position was just clamped.
    bool outside = p.x > hi.x || p.y > hi.y || p.x < std::min(lo.x, hi.x) || p.y < std::min(lo.y, hi.y);
    if ((std::fabs(scrollDistance_.x) <= kMinSpeed && std::fabs(scrollDistance_.y) <= kMinSpeed) || outside) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

void ScrollView::relocateContainer(bool animated) {
    if (!container_) return;
    Vec2 old = container_->getPosition();
    Vec2 target = clampOffset(old);
    // The axis that does not scroll keeps its position, even if that lies outside the range.
    if (direction_ == Direction::VERTICAL) target.x = old.x;
    if (direction_ == Direction::HORIZONTAL) target.y = old.y;
    // Content already in range starts no animation and sends no notice.
    if (target != old) setContentOffset(target, animated);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        Layer::addChild(child, zOrder, tag); // reports the missing child
        return;
    }
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(Vec2(0, 0));
    // The container itself must become a child of this view, as must anything added while there is
    // no container; the rest goes into the container and scrolls with it.
    if (container_ && child != container_)
        container_->addChild(child, zOrder, tag);
    else
        Layer::addChild(child, zOrder, tag);
}

void ScrollView::describe(std::string& out) const {
    Layer::describe(out);
    char buf[128];
    Vec2 o = getContentOffset();
    std::snprintf(buf, sizeof buf, " view=%gx%g offset=%g,%g", viewSize_.width, viewSize_.height, o.x, o.y);
    out += buf;
}

} // namespace engine
