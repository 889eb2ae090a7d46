#pragma once
// The widget set's base: an engine node with the properties a layout file sets, a render node
// that draws it (and carries whatever a host adds), and child widgets found by name.
#include "engine/labels/OwnedLabel.h"
#include "engine/labels/TextAlignment.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "widgets/LayoutParameter.h"
#include "widgets/UIPicture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}

namespace CustomExt {

// Where a picture named by a layout comes from.
enum TextureResType { UI_TEX_TYPE_LOCAL = 0, UI_TEX_TYPE_PLIST = 1 };
enum SizeType { SIZE_ABSOLUTE = 0, SIZE_PERCENT = 1 };
enum PositionType { POSITION_ABSOLUTE = 0, POSITION_PERCENT = 1 };

class UIWidget : public engine::Node {
public:
    static UIWidget* create();
    ~UIWidget() override;
    bool init() override;

    // Child widgets are node children of the widget, at their own z-order.
    virtual void addChildWidget(UIWidget* child);
    UIWidget* getWidgetParent() const;
    std::vector<UIWidget*> getChildWidgets() const;
    // Depth first through the child widgets, in child order; nullptr when none has the name.
    virtual UIWidget* getChildByName(const std::string& name);
    // Containers (layouts and everything built on them) anchor at (0, 0) by default.
    virtual bool isContainer() const { return false; }

    // Where the widget's picture or text is drawn; hosts add their nodes to it.
    engine::Node* getRenderer() const { return renderer_; }

    // The size a layout asks for; it is the content size unless the widget follows its content.
    virtual void setSize(const engine::Size& size);
    const engine::Size& getSize() const { return customSize_; }
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setSizeType(SizeType type) { sizeType_ = type; }
    SizeType getSizeType() const { return sizeType_; }
    void setSizePercent(const engine::Vec2& percent);
    const engine::Vec2& getSizePercent() const { return sizePercent_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionPercent(const engine::Vec2& percent);
    const engine::Vec2& getPositionPercent() const { return positionPercent_; }
    // Applies the percent size and position against the parent widget's size.
    void updateSizeAndPosition();

    void setActionTag(int tag) { actionTag_ = tag; }
    int getActionTag() const { return actionTag_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setLayoutParameter(LayoutParameter* parameter);
    LayoutParameter* getLayoutParameter() const { return layoutParameter_; }

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // The renderer takes the widget's colour and opacity; nothing below it does.
    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // The label the widget's text is painted through; nullptr before it first paints one.
    engine::LabelTTF* textLabel() const { return textLabel_.label(); }

    std::string typeName() const override { return "UIWidget"; }
    void describe(std::string& out) const override;

protected:
    // Makes renderer_; the default is an empty node.
    virtual void initRenderer();
    // Replaces the render node (kept under the widget at the bottom of its children).
    void setRenderer(engine::Node* node);
    // The natural size of what the widget draws, used while it ignores the asked size.
    virtual engine::Size getContentSizeOfRenderer() const;
    virtual void onSizeChanged();
    void updateContentSize();
    // A picture named by a layout; nullptr (with a log line) when it cannot be had.
    static UIPicture* loadSprite(const std::string& name, TextureResType type, const char* who);

    // One picture of a widget: what the layout named, the sprite drawn in the render node, and
    // whether it is stretched by these cap insets over the widget's box.
    struct PictureSlot {
        std::string file;
        TextureResType type = UI_TEX_TYPE_LOCAL;
        UIPicture* sprite = nullptr;
        bool stretched = false;
        engine::Rect capInsets;
    };
    // Replaces the slot's sprite; an empty name clears it. A picture that cannot be loaded is
    // logged and leaves the slot without a sprite. A new sprite stands at the centre of the
    // widget's box, stretched over it as the slot says.
    void loadPicture(PictureSlot& slot, const std::string& name, TextureResType type, int z, const char* who);
    // The slots' sprites at the centre of the widget's box again (and stretched over it), after
    // its size changed.
    void centrePictures(std::initializer_list<PictureSlot*> slots);
    // Turns the slots' stretching on or off, with these cap insets.
    void stretchPictures(std::initializer_list<PictureSlot*> slots, bool on, const engine::Rect& capInsets);
    static void describePicture(std::string& out, const char* key, const PictureSlot& slot);

    // A text the widget shows over its pictures, in a label of its own, centred on the widget's
    // box (an area of the look centred there).
    using TextLook = engine::TextLook;
    void paintText(engine::Painter& painter, const TextLook& look);

    engine::Node* renderer_ = nullptr;
    engine::Size customSize_;
    bool ignoreSize_ = false;
    SizeType sizeType_ = SIZE_ABSOLUTE;
    engine::Vec2 sizePercent_;
    PositionType positionType_ = POSITION_ABSOLUTE;
    engine::Vec2 positionPercent_;
    int actionTag_ = 0;
    bool touchEnabled_ = false;
    LayoutParameter* layoutParameter_ = nullptr;
    bool flipX_ = false, flipY_ = false;
    engine::OwnedLabel textLabel_;
};

} // namespace CustomExt
