/*
 * Keeps the scene tree: ownership and order of children, their transforms, colours and life on
 * stage, and the text dump. A parent holds one reference to each child, and the child points back
 * without owning. Entering and leaving the stage travel down the tree and resume or pause each
 * node's scheduled callbacks and actions, so work started off stage waits. Displayed colour and
 * opacity are stored results, pushed down again whenever a source value or a cascade switch
 * changes. Transforms are not stored but computed from position, anchor, scale and rotation at
 * each request.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/touch/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {
// One counter for all parents. It is raised before use, so the first arrival is 1 and a node never
// inserted keeps 0.
unsigned s_arrival = 0;
constexpr float kPi = 3.14159265358979323846f;
} // namespace

Node* Node::create() { return engine::create<Node>(); }

Node::Node() = default;

Node::~Node() {
    if (userObject_) userObject_->release();
    // A child may outlive its parent if someone else holds a reference, so its back pointer is
    // cleared before the parent's reference is dropped. No exit or cleanup callbacks run here.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
}

bool Node::init() { return true; }

Scheduler* Node::scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* Node::actionManager() { return Director::getInstance()->getActionManager(); }

// The short forms keep the child's own z-order and tag. Null is let through with placeholder
// values so that the full form reports it.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : -1); }
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        logAssert("Argument must be non-nil", __FUNCTION__, __LINE__);
        return;
    }
    // A node has one parent at a time; to move it, remove it from the old parent first. A refused
    // child is left unchanged.
    if (child->parent_) {
        logAssert("child already added. It can't be added again", __FUNCTION__, __LINE__);
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // The hook sees the child already in the list with its parent set, but before inherited
    // colours are applied and before it enters the stage.
    child->onAddedToParent();
    if (!child->cascadeOpacity_) child->displayedOpacity_ = child->opacity_;
    // The stored displayed values may stem from an earlier place in the tree, so a cascading
    // parent recomputes them now.
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    // A parent already on stage will not get another onEnter() for this child, so both entry steps
    // are run here.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->zOrder_ = z;
    child->arrival_ = ++s_arrival;
    placeChild(child);
}

// The list is kept ordered by (z-order, arrival) at all times; the newest arrival goes after every
// sibling of its z-order or below, so one search finds its place and nothing else moves in order.
void Node::placeChild(Node* child) {
    // Searches by the child's z-order, which must be set before the call. With siblings at 0, 0, 1
    // a new child at 0 lands third, before the 1.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                               [](int z, const Node* c) { return z < c->zOrder_; });
    children_.insert(at, child);
}

std::vector<Node*>::iterator Node::findChild(const Node* child) {
    // The list is ordered by z-order, and by arrival within one: only the child's z-order's run is
    // searched, from its newest end (what goes soonest is mostly what came last: shots, sparks).
    struct ByZ {
        // equal_range compares in both directions, node with number and number with node, hence
        // two overloads.
        bool operator()(const Node* c, int z) const { return c->zOrder_ < z; }
        bool operator()(int z, const Node* c) const { return z < c->zOrder_; }
    };
    const auto run = std::equal_range(children_.begin(), children_.end(), child->zOrder_, ByZ());
    for (auto it = run.second; it != run.first;)
        if (*--it == child) return it;
    return children_.end();
}

// The exit callbacks and cleanup run while the child is still in the list, and the release comes
// last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Looked up only now, since the callbacks above may have changed the list and made an earlier
    // iterator invalid.
    auto it = findChild(child);
    if (it != children_.end()) children_.erase(it);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    // A node that is not a child here is ignored without a message.
    if (findChild(child) == children_.end()) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* c = getChildByTag(tag);
    if (!c) {
        engine::log("removeChildByTag(tag = %d): child not found", tag);
        return;
    }
    removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Callbacks may change the child list, so the loop runs over a copy.
    std::vector<Node*> copy = children_;
    for (Node* c : copy) {
        // Our own reference keeps the child alive until the final loop, whatever its callbacks
        // release.
        c->retain();
        if (running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
    children_.clear();
    for (Node* c : copy) {
        c->release(); // the child list's reference
        c->release(); // ours from above
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    // Must come before the z-order changes: findChild() searches only the run of the child's
    // current z-order and would miss it under the new one.
    children_.erase(findChild(child));
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child behind its siblings of equal z-order in the list, so
    // it is drawn after them, even when the z-order stays the same.
    child->arrival_ = ++s_arrival;
    placeChild(child);
}

void Node::bringChildToFront(Node* child) {
    if (!child || child->parent_ != this || children_.back() == child) return;
    // The list is sorted, so its last entry has the highest z-order.
    const int top = children_.back()->zOrder_;
    // At the largest int, adding one would overflow. Keeping the same value still works, because
    // the new arrival goes last within its z-order.
    reorderChild(child, top == std::numeric_limits<int>::max() ? top : top + 1);
}

void Node::setZOrder(int z) {
    // With a parent the list has to be re-sorted, so the change goes through it; without one the
    // number is just stored for a later addChild().
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name, bool recursive) const {
    // Direct children are all checked before any subtree, so a direct child wins over a deeper
    // node of the same name under an earlier sibling.
    for (Node* c : children_)
        if (c->name_ == name) return c;
    if (recursive)
        for (Node* c : children_)
            if (Node* found = c->getChildByName(name, true)) return found;
    return nullptr;
}

void Node::setUserObject(Ref* object) {
    // Retain before release: setting the same object again must not drop its last reference in
    // between.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& a) { anchor_ = a; }
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}
void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Example: position (100,50), size (40,20), anchor (0.5,0.5), no scale or rotation. The anchor
// lies at (20,10), so the origin goes to (80,40). With the anchor ignored, the position first
// becomes (120,60) and the origin lands on (100,50).
AffineTransform Node::nodeToParentTransform() const {
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    // The minus sign turns clockwise degrees into the counter-clockwise radians that cos and sin
    // expect: 90 gives -pi/2, which sends the x axis to (0,-1).
    float rad = -rotation_ * kPi / 180.f; // clockwise degrees
    float c = std::cos(rad), s = std::sin(rad);
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // translate so that the anchor sits at the position
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Order matters: the node's own transform applies first, then each ancestor's outwards to the
    // root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

// In the parent's space, covering the node's own content size only; children that stick out are
// not counted.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& w) const { return worldToNodeTransform().apply(w); }
Vec2 Node::convertToWorldSpace(const Vec2& n) const { return nodeToWorldTransform().apply(n); }
// Measured from the anchor instead of the origin corner: with the anchor at (20,10), node point
// (25,10) becomes (5,0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& w) const { return convertToNodeSpace(w) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(const Vec2& n) const { return convertToWorldSpace(n + getAnchorPointInPoints()); }
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    // White is the neutral factor, used when there is no parent or the parent does not cascade.
    Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::white();
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it does not overflow a byte, and the division rounds
    // down: 200 under a parent at 100 gives 20000 / 255 = 78.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* c : children_) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parent.r / 255),
                              static_cast<uint8_t>(color_.g * parent.g / 255),
                              static_cast<uint8_t>(color_.b * parent.b / 255));
    if (cascadeColor_)
        for (Node* c : children_) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Switching off passes 255, the neutral factor, so children fall back to their own opacity at
    // once.
    for (Node* c : children_) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* c : children_) c->updateDisplayedColor(on ? displayedColor_ : Color3B::white());
}

void Node::onEnter() {
    // Set before the children are copied: a child added from a callback below is entered by
    // addChild() itself and, being absent from the copy, is not entered twice.
    running_ = true;
    std::vector<Node*> copy = children_;
    // The copy and the extra references let a callback remove any sibling without breaking the
    // loop.
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        // Skips a child that an earlier sibling's callback has taken away.
        if (c->parent_ == this) c->onEnter();
        c->release();
    }
    // Comes after the children, so they have all entered before this node's own callbacks and
    // actions resume.
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
        c->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
        c->release();
    }
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children leave, so a child added during their callbacks does not enter a
    // node that is going off stage.
    running_ = false;
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        if (c->parent_ == this) c->onExit();
        c->release();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) {
        logAssert("Argument must be non-nil", __FUNCTION__, __LINE__);
        return nullptr;
    }
    // Off stage the action is added paused, and onEnter() resumes it.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return actionManager()->getActionByTag(tag, this); }
unsigned Node::numberOfRunningActions() const {
    return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::update(float) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }
void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare this and does not itself keep the node alive.
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }
void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, Scheduler::kRepeatForever, 0.f); }
void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::kRepeatForever, 0.f);
}
void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}
// A repeat count of 0 means a single call, made after the delay.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }
void Node::unschedule(SEL_SCHEDULE selector) { scheduler()->unschedule(selector, this); }
void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }
bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler()->isScheduled(selector, const_cast<Node*>(this));
}
void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}
void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

void Node::visit() {
    // A hidden node hides its whole subtree, as its children are not visited either.
    if (!visible_) return;
    // Whatever draw() records goes into this node's own list. The list is closed before the
    // children are visited, so theirs stay separate.
    DrawPrimitives::beginNode(&drawn_);
    draw();
    DrawPrimitives::endNode();
    // By index: a draw that changes the child list must not leave the loop on a stale iterator.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit();
}

std::vector<DrawnPrimitive> Node::drawnPrimitives() const {
    // A node not visited in the latest pass, such as a hidden one, may still hold a list from an
    // earlier pass; comparing pass numbers keeps that out.
    if (!drawn_ || drawn_->pass != DrawPrimitives::currentPass()) return {};
    return drawn_->primitives;
}

namespace {
std::string fmt(float v) {
    char b[32];
    // %g gives up to six significant digits and drops trailing zeros, so 2.0 prints as 2 and 1.5
    // as 1.5.
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
} // namespace

// Appends to the text, each attribute with a leading space. Position and size are always written,
// the others only when they differ from the value tested here, which keeps dumps short.
void Node::describe(std::string& out) const {
    if (!name_.empty()) out += " name=\"" + name_ + "\"";
    if (tag_ != -1) out += " tag=" + std::to_string(tag_);
    if (zOrder_ != 0) out += " z=" + std::to_string(zOrder_);
    out += " pos=(" + fmt(position_.x) + "," + fmt(position_.y) + ")";
    out += " size=(" + fmt(contentSize_.width) + "," + fmt(contentSize_.height) + ")";
    if (anchor_.x != 0 || anchor_.y != 0) out += " anchor=(" + fmt(anchor_.x) + "," + fmt(anchor_.y) + ")";
    // Equal scales print as one number, scale=2; different ones as a pair, scale=(2,1).
    if (scaleX_ != 1 || scaleY_ != 1)
        out += scaleX_ == scaleY_ ? " scale=" + fmt(scaleX_) : " scale=(" + fmt(scaleX_) + "," + fmt(scaleY_) + ")";
    if (rotation_ != 0) out += " rot=" + fmt(rotation_);
    if (!visible_) out += " hidden";
    if (opacity_ != 255) out += " opacity=" + std::to_string(opacity_);
    if (color_ != Color3B::white())
        out += " color=(" + std::to_string(color_.r) + "," + std::to_string(color_.g) + "," + std::to_string(color_.b) +
               ")";
    if (!shaderKey_.empty()) out += " shader=" + shaderKey_;
    if (!(blend_ == BlendFunc()))
        out += " blend=(" + std::to_string(blend_.src) + "," + std::to_string(blend_.dst) + ")";
}

void Node::dump(std::string& out, int depth) const {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += typeName();
    describe(out);
    out += "\n";
    for (const DrawnPrimitive& p : drawnPrimitives()) {
        // Drawn primitives are indented like children, one level deeper than the node, and listed
        // before them.
        out.append(static_cast<size_t>(depth + 1) * 2, ' ');
        out += "draw " + p.describe() + "\n";
    }
    for (const Node* c : children_) c->dump(out, depth + 1);
}

} // namespace engine
