#pragma once
// A clickable area, drawn by an Image or given as a rectangle over a node, whose reactions to
// touches are pluggable behaviours. The button owns its image and its behaviours.
#include "Engine/GUI/framework/control/FontType.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Touch;
} // namespace engine

class BaseBehavior;
class Image;
class LabelBM;

class BaseButton {
public:
    BaseButton() = default;
    // Takes the maker's reference on `image` (one made with new); its anchor goes to (0, 0).
    BaseButton(int id, Image* image);
    // A rectangle offset by the node's position (the node is not owned).
    BaseButton(int id, const engine::Rect& rect, engine::Node* node);
    virtual ~BaseButton();
    BaseButton(const BaseButton&) = delete;
    BaseButton& operator=(const BaseButton&) = delete;

    virtual void onTouched();
    virtual void onReleased();

    // The title: made on first use (centred, no wrap) as a child of the image.
    void setText(const std::string& text, FontType type, const engine::Vec2& point);
    void setPosText(float x, float y);
    bool containsTouchLocation(engine::Touch* touch) const;
    void setPosition(float x, float y);
    void setVisible(bool visible);
    void setVisible(bool visible, bool propagate);
    bool getVisible() const;
    void setEnable(bool flag);
    void setDisable() { setEnable(false); }
    bool isEnable() const;

    // The button owns the behaviour from here on.
    void addBehavior(BaseBehavior* behavior);
    BaseBehavior* getBehavior(int id) const;
    bool hasBehavior(int id) const { return getBehavior(id) != nullptr; }
    void updatePosOfBehavior();
    const std::vector<BaseBehavior*>& getBehaviors() const { return behaviors; }

    void addIcon(Image* icon, const engine::Vec2& point);
    void setParent(void* gui) { parent = gui; }
    void* getParent() const { return parent; }
    void clear() {}

    Image* getImage() const { return image; }
    LabelBM* getLabel() const { return label; }
    int getButtonId() const { return buttonId; }
    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    const engine::Rect& getTouchRect() const { return touchRect; }
    const engine::Vec2& getPosition() const { return position; }

protected:
    Image* image = nullptr;
    LabelBM* label = nullptr;
    int buttonId = 0;
    std::string name;
    engine::Rect touchRect;
    engine::Node* node = nullptr;
    engine::Vec2 position;
    std::vector<BaseBehavior*> behaviors;
    bool visible = true;
    bool enabled = true;
    void* parent = nullptr;
};
