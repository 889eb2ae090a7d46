#pragma once
// A layer showing a window (the view size) onto a larger container that the finger drags and
// pinches. When painted it clips its content to the window (getViewRect) while clipping to bounds.
// Subclasses read and write the protected touch state directly.
#include "engine/nodes/Layer.h"

#include <vector>

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // Per frame, the speed a released drag keeps; a speed under kMinSpeed stops it.
    static constexpr float kDeceleration = 0.95f;
    static constexpr float kMinSpeed = 1.0f;
    // Seconds of an animated offset change and of a bounce back into bounds.
    static constexpr float kAnimationDuration = 0.15f;
    // Action tag of the animated content move.
    static constexpr int kScrollActionTag = 0x5C0001;

    static ScrollView* create();
    // A new plain node becomes the container when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // The window.
    virtual void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The window in world space, scaled by every ancestor.
    Rect getViewRect() const;
    void setClippingToBounds(bool clip) { clippingToBounds_ = clip; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    // Whether a node inside the container shows at least partly through the window.
    bool isNodeVisible(const Node* node) const;

    // The content.
    Node* getContainer() const { return container_; }
    // Replaces the container; the old one is removed with clean-up.
    void setContainer(Node* container);
    void setContainerSize(const Size& size);
    Size getContainerSize() const;
    // The container's position; without bounce it is kept within [minContainerOffset, maxContainerOffset].
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool b) { bounceable_ = b; }
    bool isBounceable() const { return bounceable_; }

    // Zoom keeps the point at the middle of the window where it was.
    virtual void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setMinScale(float s) { minScale_ = s; }
    void setMaxScale(float s) { maxScale_ = s; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    bool isZoomEnabled() const { return minScale_ != maxScale_; }

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Disabling also ends a drag and forgets the current touches.
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // Children go into the container, anchored at their bottom-left corner (0, 0).
    void addChild(Node* child, int zOrder, int tag) override;
    using Layer::addChild;

    // Puts the content back within bounds.
    void relocateContainer(bool animated);
    // One frame of the coasting after a released drag.
    void deaccelerateScrolling(float dt);

    // Clips the content to the window while clipping to bounds.
    void paintTree(Painter& painter) override;

    std::string typeName() const override { return "ScrollView"; }
    void describe(std::string& out) const override;

protected:
    void forgetTouches();
    void removeTouch(Touch* touch);
    bool hasTouch(const Touch* touch) const;
    Vec2 clampOffset(const Vec2& offset) const;
    void stoppedAnimatedScroll();
    void performedAnimatedScroll(float dt);

    Size viewSize_;
    Node* container_ = nullptr; // one reference held, also a child
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    // Last touch point in this view's space; the middle of two touches while zooming.
    Vec2 touchPoint_;
    // Touches inside the window now, in order of arrival (not retained).
    std::vector<Touch*> touches_;
    // Distance between two touches at the start of a pinch, in the container's space.
    float touchLength_ = 0.f;
    // The last move of a drag; what coasting continues with.
    Vec2 scrollDistance_;
    float minScale_ = 1.f;
    float maxScale_ = 1.f;
    ScrollViewDelegate* delegate_ = nullptr;
    bool animating_ = false;
};

} // namespace engine
