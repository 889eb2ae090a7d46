#pragma once
// Scene-graph node. Headless: keeps all state, draws nothing; the director can dump it as text.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Painter;
struct DrawnPrimitive;
class Scheduler;
class ActionManager;
class Touch;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Children, ordered by z-order and then by order of arrival.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void reorderChild(Node* child, int zOrder);
    // Draws the child above all its siblings: one z-order above the highest.
    void bringChildToFront(Node* child);
    Node* getChildByTag(int tag) const;
    // Depth-first search by name.
    Node* getChildByName(const std::string& name, bool recursive = false) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setParent(Node* parent) { parent_ = parent; }

    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    virtual void setZOrder(int z);
    int getZOrder() const { return zOrder_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // Geometry.
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    // The x scale; meaningful when both are the same.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible with every ancestor visible.
    bool isVisibleInTree() const;

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Colour and opacity; cascading passes them down to children that take them.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setOpacityModifyRGB(bool on) { opacityModifyRGB_ = on; }
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Shader program by cache key ("" = default), and blending.
    virtual void setShaderProgramKey(const std::string& key) { shaderKey_ = key; }
    const std::string& getShaderProgramKey() const { return shaderKey_; }
    // Depth of the node's vertices; with the depth test on, larger is drawn in front.
    void setVertexZ(float z) { vertexZ_ = z; }
    float getVertexZ() const { return vertexZ_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Life on stage.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Told each time the node becomes a child, on the stage or not.
    virtual void onAddedToParent() {}
    // Stops actions and scheduled callbacks, recursively.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned numberOfRunningActions() const;

    // Scheduling on the director's scheduler, with this node as the target.
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    bool isScheduled(SEL_SCHEDULE selector) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing: the director visits the running scene once a frame; a visible node's draw()
    // records its primitives (engine/draw/DrawPrimitives.h), then its children are visited.
    virtual void visit();
    virtual void draw() {}
    // What draw() recorded in the latest pass; empty when it drew nothing then.
    std::vector<DrawnPrimitive> drawnPrimitives() const;

    // Painting, only when a picture of the scene is asked for (a screenshot, a window's frame):
    // children below zero first, then the node's own paint() and the primitives its draw()
    // recorded in the latest pass, then the other children. A node that clips overrides
    // paintTree; one that shows something overrides paint.
    virtual void paintTree(Painter& painter);
    virtual void paint(Painter& painter);

    // Dump support: the class name and extra attributes of this node.
    virtual std::string typeName() const { return "Node"; }
    virtual void describe(std::string& out) const;
    void dump(std::string& out, int depth) const;

    static Scheduler* scheduler();
    static ActionManager* actionManager();

protected:
    void insertChild(Node* child, int z);
    void placeChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    // Where the child is in the list; end() when it is not a child.
    std::vector<Node*>::iterator findChild(const Node* child);

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int tag_ = -1;
    std::string name_;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f;
    float vertexZ_ = 0.f;
    bool visible_ = true;

    Color3B color_, displayedColor_;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = false, cascadeColor_ = false, opacityModifyRGB_ = false;
    std::string shaderKey_;
    BlendFunc blend_;

    bool running_ = false;

private:
    std::unique_ptr<DrawList> drawn_;
};

} // namespace engine
