/*
 * Decides whether a touch drags the content or taps a button inside it. ccTouchBegan notes the
 * touch and the container's position and sets up sendTouchBegin, at once or after pressDelay.
 * ccTouchMoved drags or zooms, and drops the pending press once the container has moved;
 * ccTouchEnded and ccTouchCancelled make a last pass over the buttons. A pass runs from
 * sendTouchToChildren through sendTouch to doTouch, which calls the button's touch methods
 * directly. The two sides meet in scrollAllowed: pressing a button clears it and stops the drag,
 * unless scrollWhilePressed is set.
 */
#include "Engine/GUI/ORVOGUIScollView.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kWidgetLayerZ = 1000;
constexpr int kInnerButtonPriority = 1;
// A finger that moved less than 7/160 of an inch has not started a drag.
constexpr float kDragThresholdInches = 0.04375f;
constexpr int kMovedPoints = 6;

// Each axis is judged alone and its difference is cut to a whole number first, so 6.9 points
// counts as 6 and is not a move, while 7 is.
bool movedMoreThan(const engine::Vec2& a, const engine::Vec2& b) {
    return std::abs(static_cast<int>(a.x - b.x)) > kMovedPoints || std::abs(static_cast<int>(a.y - b.y)) > kMovedPoints;
}
} // namespace

ORVOGUIScollView* ORVOGUIScollView::create() {
    auto* v = new ORVOGUIScollView();
    if (v->init()) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

ORVOGUIScollView::~ORVOGUIScollView() {
    if (trackedTouch) trackedTouch->release();
    if (widgetLayer) widgetLayer->release();
}

bool ORVOGUIScollView::init() {
    if (!engine::ScrollView::init()) return false;
    hostWidget = nullptr;
    // Needs container_, so it runs after the base init.
    newWidgetLayer();
    setTouchMode(engine::TouchMode::OneByOne);
    setAnchorPoint(engine::Vec2(0, 0));
    pressDelay = 1.0f;
    scrollWhilePressed = false;
    beginFunc = moveFunc = endFunc = Callback();
    // A bounce of 0 switches off the limit on that axis in applyBounceLimits.
    bounceX = bounceY = 0.f;
    return true;
}

// Drops the view's reference to the old layer but does not take that layer out of the container;
// removeAllChildren does so before calling here.
void ORVOGUIScollView::newWidgetLayer() {
    if (widgetLayer) widgetLayer->release();
    widgetLayer = CustomExt::UILayer::create();
    widgetLayer->retain();
    widgetLayer->setTouchEnabled(false);
    container_->addChild(widgetLayer, kWidgetLayerZ);
}

void ORVOGUIScollView::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, true);
}

void ORVOGUIScollView::setTouchEnabled(bool enabled) { engine::ScrollView::setTouchEnabled(enabled); }

void ORVOGUIScollView::addChildORVO(engine::Node* node) {
    if (!node) return;
    // The anchor is read before the base addChild and put back after it, so the node keeps its own
    // whatever the base does to it.
    engine::Vec2 anchor = node->getAnchorPoint();
    engine::ScrollView::addChild(node, node->getZOrder(), node->getTag());
    node->setAnchorPoint(anchor);
    if (auto* button = dynamic_cast<fr::Button*>(node)) button->setTouchPriority(kInnerButtonPriority);
}

void ORVOGUIScollView::addChildWidget(CustomExt::UIWidget* widget) {
    if (!widget) return;
    // The extra reference carries the widget over the moment when it has no parent.
    widget->retain();
    widget->removeFromParentAndCleanup(false);
    widgetLayer->addWidget(widget);
    widget->release();
    if (auto* host = dynamic_cast<ORVOGUIObject*>(widget)) {
        if (auto* button = dynamic_cast<fr::Button*>(host->hostedNode)) button->setTouchPriority(kInnerButtonPriority);
    }
}

void ORVOGUIScollView::addChildWidget(engine::Node* node, const std::string& name) {
    if (!node) return;
    ORVOGUIObject* host = ORVOGUIObject::create();
    host->setName(name);
    host->setHostedNode(node);
    // The host takes over the node's position before the node is set to zero inside it, so the
    // node stays where it was. Swapping these two lines would put the host at the origin.
    host->setPosition(node->getPosition());
    node->setPosition(engine::Vec2(0, 0));
    node->retain();
    node->removeFromParentAndCleanup(false);
    host->getRenderer()->addChild(node);
    node->release();
    widgetLayer->addWidget(host);
    if (auto* button = dynamic_cast<fr::Button*>(node)) button->setTouchPriority(kInnerButtonPriority);
}

CustomExt::UIWidget* ORVOGUIScollView::getChildByName(const std::string& name) const {
    if (CustomExt::UIWidget* found = widgetLayer->getWidgetByName(name)) return found;
    // The host looks in this view's widget layer again and then among its own layout children, so
    // the search does not come back here.
    if (hostWidget) return hostWidget->getChildByName(name);
    return nullptr;
}

void ORVOGUIScollView::removeAllChildren() {
    // The order matters: a layer made before this call would be removed along with the old
    // content.
    container_->removeAllChildren();
    newWidgetLayer();
}

void ORVOGUIScollView::setInnerContainerSize(const engine::Size& size) {
    // The content is never made smaller than the view: with a 300x400 view, a 200x900 request
    // gives 300x900. The view size is read now, so setSize has to come first.
    container_->setContentSize(
        engine::Size(std::max(size.width, viewSize_.width), std::max(size.height, viewSize_.height)));
}

engine::Size ORVOGUIScollView::getInnerContainerSize() const { return container_->getContentSize(); }

engine::Node* ORVOGUIScollView::getInnerContainer() const { return container_; }

engine::Size ORVOGUIScollView::getSize() const { return viewSize_; }

void ORVOGUIScollView::setSize(const engine::Size& size) { setViewSize(size); }

bool ORVOGUIScollView::hasVisibleParents() const {
    // Starts at the parent, so the view's own visibility is left to the caller; a view without a
    // parent passes.
    for (engine::Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void ORVOGUIScollView::setTouchBeginFunc(engine::Ref* target, engine::SEL_CallFuncO function) {
    beginFunc = {target, function};
}

void ORVOGUIScollView::setTouchMoveFunc(engine::Ref* target, engine::SEL_CallFuncO function) {
    moveFunc = {target, function};
}

void ORVOGUIScollView::setTouchEndFunc(engine::Ref* target, engine::SEL_CallFuncO function) {
    endFunc = {target, function};
}

void ORVOGUIScollView::setTrackedTouch(engine::Touch* touch) {
    // Retain comes before release so that tracking the same touch twice cannot free it.
    if (touch) touch->retain();
    if (trackedTouch) trackedTouch->release();
    trackedTouch = touch;
}

bool ORVOGUIScollView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible() || !isTouchEnabled() || !hasVisibleParents()) return false;
    if (!engine::ScrollView::ccTouchBegan(touch, event)) return false;
    tracking = true;
    beginFunc(touch);
    setTrackedTouch(touch);
    startContainerPosition = container_->getPosition();
    containerMoved = false;
    scrollAllowed = true;
    // With a delay of 0 or less the buttons see the press inside this very call, after the
    // tracking state above is set.
    if (pressDelay > 0)
        scheduleOnce(schedule_selector(ORVOGUIScollView::sendTouchBegin), pressDelay);
    else
        sendTouchBegin(0);
    return true;
}

void ORVOGUIScollView::sendTouchBegin(float) {
    // scheduleOnce may not be the caller, so any pending call is dropped here as well.
    unschedule(schedule_selector(ORVOGUIScollView::sendTouchBegin));
    if (trackedTouch) sendTouchToChildren(trackedTouch, kTouchBegin);
}

void ORVOGUIScollView::sendTouchToChildren(engine::Touch* touch, int kind) {
    handledThisPass_.clear();
    // A button may change the content while it runs its handlers.
    std::vector<engine::Node*> children = children_;
    // The copied list and these references keep the direct children valid while button handlers
    // add or remove content.
    for (engine::Node* c : children) c->retain();
    for (engine::Node* c : children) sendTouch(c, touch, kind);
    for (engine::Node* c : children) c->release();
    handledThisPass_.clear();
}

// Walks the tree depth first: the hosted button, then the object itself if it is a button, then
// its children. A button with touch switched off is skipped, but its children are still visited.
void ORVOGUIScollView::sendTouch(engine::Node* object, engine::Touch* touch, int kind) {
    if (!object) return;
    if (auto* host = dynamic_cast<ORVOGUIObject*>(object)) {
        auto* button = dynamic_cast<fr::Button*>(host->hostedNode);
        if (button && button->isTouchEnabled()) doTouch(button, touch, kind);
    }
    auto* self = dynamic_cast<fr::Button*>(object);
    if (self && self->isTouchEnabled()) doTouch(self, touch, kind);
    std::vector<engine::Node*> children = object->getChildren();
    for (engine::Node* c : children) {
        if (!c) break;
        sendTouch(c, touch, kind);
    }
}

void ORVOGUIScollView::doTouch(fr::Button* button, engine::Touch* touch, int kind) {
    // A handler run earlier in the pass may have taken the view off the stage; the remaining
    // buttons then get nothing.
    if (!isRunning() || !button || !touch) return;
    // A button reached through both its host and its node is handled once per pass.
    if (!handledThisPass_.insert(button).second) return;
    if (kind == kTouchCancel) {
        if (button->isPushed()) button->ccTouchCancelled(touch, nullptr);
        return;
    }
    // Runs for an end as well as a begin. A tap shorter than pressDelay finds the button not yet
    // pushed, so it is pressed here and released just below, in one pass.
    if (button->isTouchInside(touch) && !button->isPushed()) {
        button->ccTouchBegan(touch, nullptr);
        if (!scrollWhilePressed) scrollAllowed = false;
    }
    if (kind == kTouchEnd && button->isPushed()) {
        button->ccTouchEnded(touch, nullptr);
        if (button->getZoomOnTouchDown()) button->HoldAnimation(0.15f);
        scrollAllowed = true;
    }
}

// Keeps an axis between viewSize - inner - bounce and bounce. With a view height of 400, content
// of 1000 and bounceY 50, y stays within -650..50.
void ORVOGUIScollView::applyBounceLimits(float& x, float& y) const {
    const engine::Size inner = container_->getContentSize();
    if (bounceY != 0) {
        if (y >= bounceY) y = bounceY;
        float low = viewSize_.height - inner.height - bounceY;
        if (y < low) y = low;
    }
    if (bounceX != 0) {
        if (x >= bounceX) x = bounceX;
        float low = viewSize_.width - inner.width - bounceX;
        if (x < low) x = low;
    }
}

void ORVOGUIScollView::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    moveFunc(touch);
    // A move with no accepted begin before it only turns tracking on and scrolls nothing.
    if (!tracking) {
        tracking = true;
        return;
    }
    // While a pressed button holds scrolling, the move ends here and containerMoved stays as it
    // is, so the release can still count as a tap.
    if (!scrollAllowed || !isVisible()) return;
    if (std::find(touches_.begin(), touches_.end(), trackedTouch) != touches_.end()) {
        if (touches_.size() == 1 && dragging_) {
            engine::Vec2 newPoint = convertTouchToNodeSpace(touches_[0]);
            engine::Vec2 move = newPoint - touchPoint_;
            // A locked direction measures only its own axis, so a sideways slip cannot start a
            // vertical drag.
            float distance = direction_ == Direction::VERTICAL     ? move.y
                             : direction_ == Direction::HORIZONTAL ? move.x
                                                                   : move.length();
            if (!touchMoved_) {
                float scale = 1.f;
                int dpi = 160;
                if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
                    scale = (view->getScaleX() + view->getScaleY()) / 2;
                    if (view->getDPI() > 0) dpi = view->getDPI();
                }
                // At 160 dpi and scale 1, 6 points make 0.0375 inch and are ignored, while 8 make
                // 0.05 and start the drag. touchPoint_ is not updated on this return, so slow
                // small steps add up until they pass the threshold.
                if (std::fabs(distance * scale / static_cast<float>(dpi)) < kDragThresholdInches) return;
                // The distance used up by the threshold is thrown away, so the content does not
                // jump when the drag starts.
                move = engine::Vec2();
            }
            // Updated even when the finger is outside the view, so coming back in does not scroll
            // by the whole distance travelled outside.
            touchPoint_ = newPoint;
            touchMoved_ = true;
            if (getViewRect().containsPoint(convertToWorldSpace(newPoint))) {
                if (direction_ == Direction::VERTICAL)
                    move.x = 0;
                else if (direction_ == Direction::HORIZONTAL)
                    move.y = 0;
                float x = container_->getPositionX() + move.x;
                float y = container_->getPositionY() + move.y;
                applyBounceLimits(x, y);
                scrollDistance_ = move;
                setContentOffset(engine::Vec2(x, y), false);
            }
        } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0.f) {
            // Measured in the container's own space, where the distance shrinks as the zoom grows.
            // With touchLength_ 100, a len of 150 takes zoom 1 to 1.5; the same fingers then
            // measure 100 and the zoom holds.
            float len = container_->convertTouchToNodeSpace(touches_[0])
                            .distance(container_->convertTouchToNodeSpace(touches_[1]));
            setZoomScale(getZoomScale() * len / touchLength_);
        }
    }
    // containerMoved stays set until the next begin, so dragging away and back to the start is
    // still not a tap.
    if (movedMoreThan(container_->getPosition(), startContainerPosition)) {
        containerMoved = true;
        unschedule(schedule_selector(ORVOGUIScollView::sendTouchBegin));
    }
    tracking = true;
}

void ORVOGUIScollView::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    endFunc(touch);
    if (!tracking) return;
    engine::ScrollView::ccTouchEnded(touch, event);
    unschedule(schedule_selector(ORVOGUIScollView::sendTouchBegin));
    // Read after the base has handled the end, so a shift made there counts against the tap too.
    engine::Vec2 pos = container_->getPosition();
    bool tap = !containerMoved && !movedMoreThan(pos, startContainerPosition);
    // A button handler may drop the last outside reference to this view; keep holds it until the
    // members below have been used.
    engine::RefPtr<ORVOGUIScollView> keep(this);
    sendTouchToChildren(touch, tap ? kTouchEnd : kTouchCancel);
    if (touch == trackedTouch) setTrackedTouch(nullptr);
}

// A cancelled touch must not press anything later: the pending press is dropped and every
// pushed button is cancelled.
void ORVOGUIScollView::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::ScrollView::ccTouchCancelled(touch, event);
    unschedule(schedule_selector(ORVOGUIScollView::sendTouchBegin));
    engine::RefPtr<ORVOGUIScollView> keep(this);
    sendTouchToChildren(touch, kTouchCancel);
    if (touch == trackedTouch) setTrackedTouch(nullptr);
}
